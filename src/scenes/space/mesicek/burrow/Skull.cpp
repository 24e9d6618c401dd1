/*
 * Runs the key's part of the puzzle from three flags of the saved state: psycho, prsoOvevreny and
 * klic. A touch on the breast is answered by the first flag still missing: a refusal, the opening
 * of the skull, a wish for the key, or else another turn of it. Labels of the lock clip carry the
 * key on from being pushed in to the tremor. resume() sets the clips to match the flags, so it
 * needs mLock placed and the scenery built.
 */
#include "scenes/space/mesicek/burrow/Skull.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/mesicek/Layout.h"
#include "scenes/space/mesicek/burrow/Scenery.h"
#include "scenes/space/mesicek/burrow/Tremor.h"
#include "state/States.h"

namespace q3::mesicek {

namespace {

constexpr BubbleClip kKeyBubble{"BublinaKlic", {512, 512, {216, 470}}};
constexpr Point kBubbleOffset{0, -20};
constexpr Shot kTurningView{-0.11832740213523131, -0.078125, 0.48};
constexpr int kEmptyLock = 1;

} // namespace

Skull::Skull(ScriptedScene& scene, Container& layer) : Feature(scene), mLayer(layer), mBubble(scene) {
    onPlaced("Lebka", [this](TimelineMovie& lock) { mLock = lock; });
    onPress("Prso", [this] { onBreastTouched(); });
    onLabel("LebkaOtevrena", [](TimelineMovie& skull) {
        skull.stop();
        // Set once the skull is fully open, so a key dropped during the opening is still given
        // back.
        states().Mesicek.prsoOvevreny = true;
        sensors().enableSensor("Prso");
    });
    onLabel("BublinaPraska", [] { SpeechBubble::burst(); });
    onLabel("BublinaKlicComplete", [this] {
        mBubble.remove();
        // The key may have gone in while the bubble was up, and then the hotspot must stay off
        // until "KlicVyjel".
        if (mLock->currentFrame() == kEmptyLock)
            sensors().enableSensor("Prso");
    });
    addKey();
}

Skull::~Skull() = default;

void Skull::resume() {
    if (!states().Mesicek.prsoOvevreny)
        return;
    feature<Scenery>().skull().gotoAndStop("LebkaOtevrena");
    if (!states().Mesicek.klic)
        return;
    if (cameFrom(kFromBentTail)) {
        // It is live again once the key has slid out.
        sensors().disableSensor("Prso");
        mLock->gotoAndPlay("KlicVyjizdi");
    } else {
        mLock->gotoAndStop("KlicOtaceni");
    }
}

void Skull::onBreastTouched() {
    sounds().playSound("Mesicek/PrsoTuk01");
    const auto& record = states().Mesicek;
    if (!record.psycho) {
        gnome().nevi();
    } else if (!record.prsoOvevreny) {
        feature<Scenery>().skull().play();
    } else if (!record.klic) {
        wishForKey();
    } else {
        turnKey();
        standBack(kTurningView);
        camera().setFocusAC(3);
    }
}

void Skull::wishForKey() {
    // The bubble is placed once, at the gnome's present position, so a walking gnome would leave
    // it behind.
    if (mBubble.shown() || gnome().isWalking())
        return;
    mBubble.show(kKeyBubble, mLayer, gnome().getPosition(mLayer) + kBubbleOffset);
    SpeechBubble::ask();
    gnome().noIdle = true;
}

/// It is pushed in (zasunuty), turns (otaceni), sinks home (zajel) and later slides out again (vyjel).
void Skull::addKey() {
    onDrop(Items::klic, [this](const Drop& drop) { return offerKey(drop); });
    onLabel("KlicZasunuty", [this] { turnKey(); });
    onLabel("KlicZajel", [this] {
        mLock->stop();
        feature<Tremor>().start();
    });
    onLabel("KlicVyjel", [this] {
        mLock->stop();
        sensors().enableSensor("Prso");
    });
}

// A drop that misses the breast returns false. One on the closed breast returns true, though the
// key is given back.
bool Skull::offerKey(const Drop& drop) {
    if (!drop.on("Prso")) {
        gnome().ne();
        return false;
    }
    if (!states().Mesicek.prsoOvevreny) {
        gnome().nevi();
        drop.giveBack();
        return true;
    }
    mLock->play();
    // Recorded before the clip has run, so an entry after leaving midway finds the key in the
    // lock.
    states().Mesicek.klic = true;
    inventory().removeItem(Items::klic, Motion::AtOnce);
    standBack(kBurrowView);
    return true;
}

void Skull::turnKey() {
    // Another touch would restart the turn, so the hotspot stays off until the key has slid out.
    sensors().disableSensor("Prso");
    mLock->gotoAndPlay("KlicOtaceni");
}

void Skull::standBack(const Shot& view) {
    gnome().setForceRun(true);
    gnome().onSensorPressed(kBeforeBeetle, Order::Forced);
    gnome().requirePoseDirection = kLeft;
    // Disabled after the walk order. The chimney's exits ignore taps while he is disabled.
    gnome().setEnabled(false);
    camera().setZoomEnabled(false);
    camera().focusTo(view);
}

} // namespace q3::mesicek
