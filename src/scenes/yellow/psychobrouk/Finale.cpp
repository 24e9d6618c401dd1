/*
 * Plays the closing show of the trance: music, a flight out of the beetle, and a carousel that
 * passes through a start, a loop and an end clip. A single flag asks the carousel to stop, and it
 * is read only when a loop label comes, so timer, music and dropped item can all raise it at any
 * moment. The second half turns the dropped item into a spirit and back, hiding the item meanwhile
 * and keeping the gnome disabled until the spirit has gone. Hotspots given up at the start return
 * by whichever ending finds the gnome on the antenna platform.
 */
#include "scenes/yellow/psychobrouk/Finale.h"

#include "assets/timeline/TimelineMovie.h"
#include "engine/audio/SoundChannel.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/psychobrouk/Antennae.h"
#include "scenes/yellow/psychobrouk/Beetle.h"
#include "scenes/yellow/psychobrouk/Layout.h"
#include "scenes/yellow/psychobrouk/Scenery.h"
#include "state/States.h"

#include <algorithm>

namespace q3::psychobrouk {

namespace {

constexpr Point kCarouselAt{776, 188};
constexpr double kSlowFps = 12;
constexpr double kLoopFps = 24;
constexpr double kAmbienceOutSeconds = 6;
// The ambience starts to return at 53 seconds, one second before the carousel is asked to stop,
// and takes 20 seconds to reach full level.
constexpr double kAmbienceBackMs = 53000;
constexpr double kAmbienceBackSeconds = 20;
constexpr double kCarouselEndMs = 54000;
constexpr double kBadgeDelayMs = 2700;
constexpr Point kBadgeAt{950, 540};
constexpr double kFinaleOutSeconds = 3;
constexpr double kAtmosphereBackSeconds = 4;

// The Jing-Jang's spirit: where it is drawn in its trail, and where the trail flies.
constexpr Point kJingSpiritAt{450, 360};
constexpr Point kJingFlightEnd{510, 180};
constexpr double kJingFlightSeconds = 1.5;
constexpr Shot kJingView{0, 0, 0.1};
constexpr double kCalmSpring = 0.4;

auto& record() {
    return states().Psychobrouk;
}

} // namespace

Finale::Finale(ScriptedScene& scene, Scenery& scenery, Beetle& beetle)
    : Feature(scene), mScenery(scenery), mBeetle(beetle), mFlight(scene) {
    sends("KolotocKonci");
    onLabel("JingInv", [this] { jingArrived(); });
    onLabel("JingJangVyletEnd", [this] {
        mFlight.remove();
        gnome().setEnabled(true);
        mKolotocKonec = false;
    });
    onLabel("KolotocStart", [this] {
        sounds().playSoundVariation("Psychobrouk/SkretWow01v", 3);
        mCarousel->show("KolotocLoop", {kCarouselAt}).setFps(kLoopFps);
    });
    onLabel("KolotocLoop", [this] { carouselLooped(); });
    onLabel("KolotocEnd", [this] { carouselEnded(); });
    onLabel("KolotocKonci", [this] { endCarousel(); });
    onMusicEnd([this](std::string_view name) {
        if (name == kFinale)
            musicEnded();
    });

    onPickUp(Items::jing, [] { atmoLoops().playAtmoLoop(kJingLoop, 1, 1); });
    onDrop(Items::jing, [this](const Drop& drop) { return callJing(drop); });
    onLabel("JingInv2", [this] { jingReturns(); });
    onLabel("JingEnd", [this] { jingGone(); });

    // The timers call into this feature and the scene, so they must not outlive it. The item is
    // taken away at once with its tweens, and the music is faded only if it is still the finale's.
    onDispose([this] {
        mAmbience.cancel();
        mCarouselEnd.cancel();
        mBadge.cancel();
        mCarousel->clear();
        if (const Ref<Item> item = inventory().getItem(Items::jing)) {
            item->removeTweens();
            inventory().removeItem(Items::jing, Motion::AtOnce);
        }
        if (music().currentMusicName() == kFinale)
            music().stopMusic(kFinaleOutSeconds);
    });
}

Finale::~Finale() = default;

SpiritTrail& Finale::spirits() const {
    return feature<SpiritTrail>();
}

// The flight has a trail of its own, while the called spirit uses the scene's shared one. The
// mushroom's spirit is shown in that shared trail too, so it also counts here.
bool Finale::spiritShown() const {
    return mFlight.shown() || spirits().shown();
}

void Finale::start() {
    music().playMusic(kFinale);
    atmoLoops().volumeAtmoLoop(kPsychoAmbience, 0, kAmbienceOutSeconds);
    fletna().setGlow(false);
    fadeAmbienceBackAfter(kAmbienceBackMs);
    // The label leads to endCarousel, which only raises the flag; the carousel goes on to its next
    // loop label.
    mCarouselEnd.replace(afterMs(kCarouselEndMs, [this] { scene().onAnimLabel(nullptr, "KolotocKonci"); }));
    auto& antennae = feature<Antennae>();
    antennae.setHotspotsEnabled(false);
    antennae.setAllTrance("NeonChveni2");
    antennae.burst(180, 10, 25);
    antennae.setCount(Antennae::kFinaleCount);
    scene().ripples().removeKruh(kPsychoRipple);
    mFlight.show(*mScenery.middle(), "JingJangVylet",
                 {.spirit = {{308, 876}}, .trail = {{398, -86}}, .upScale = 1, .fps = kSlowFps});
    sensors().disableSensor("Brouk");
    camera().focusTo(kBeetleWide);
    camera().setFocusAC2(0.5, 1);
}

void Finale::resume() {
    mKolotocKonec = false;
    startCarousel();
    fletna().setGlow(false);
    feature<Antennae>().setHotspotsEnabled(false);
    sensors().disableSensor("Brouk");
    feature<Antennae>().setCount(Antennae::kFinaleCount);
    mBeetle.updateKrovkyAnim();
    atmoLoops().volumeAtmoLoop(kPsychoAmbience, 0);
    double leftMs = kAmbienceBackMs;
    // The wait is what is left of the music, held between 0 and 53000 ms. With a length of 100000,
    // a position of 60000 leaves 40000, while a position of 10000 leaves 90000 and is cut to
    // 53000. With no music playing the full 53000 stands.
    if (const Ref<SoundChannel> playing = music().currentMusic()) {
        const double length = assets().getSoundByName(kFinale)->length();
        leftMs = std::clamp(length - playing->position(), 0.0, kAmbienceBackMs);
    }
    fadeAmbienceBackAfter(leftMs);
}

void Finale::fadeAmbienceBackAfter(double ms) {
    mAmbience.replace(
        afterMs(ms, [] { atmoLoops().volumeAtmoLoop(kPsychoAmbience, 1, kAmbienceBackSeconds); }));
}

/// The first time the Jing-Jang comes out, it is his: granted and saved at once, only the badge comes later.
void Finale::jingArrived() {
    if (!record().dostalJing) {
        record().dostalJing = true;
        inventory().addItem(Items::jing);
        global().grantAchievement("Jing");
        mBadge.replace(afterMs(kBadgeDelayMs, [this] {
            global().showAchievementBadge("Jing", *mScenery.middle(), kBadgeAt, kBadgeAt);
        }));
    }
    // A carousel already turning is left alone, along with a stop already asked for; only a new
    // one starts with the flag lowered.
    if (!carouselRuns()) {
        mKolotocKonec = false;
        startCarousel();
    }
}

void Finale::startCarousel() {
    mScenery.middle()->addChild(mCarousel);
    mCarousel->show("KolotocStart", {kCarouselAt}).setFps(kSlowFps);
}

void Finale::carouselLooped() {
    if (mKolotocKonec)
        mCarousel->show("KolotocEnd", {kCarouselAt}).setFps(kSlowFps);
}

void Finale::carouselEnded() {
    // Emptying the slot makes carouselRuns() false, which is what lets the antenna platform switch
    // its hotspots on again when the gnome next comes there.
    mCarousel->clear();
    auto& antennae = feature<Antennae>();
    antennae.setCount(0);
    if (!record().dostalJing)
        fletna().setGlow();
    antennae.setAllTrance("NeonBrnk");
    mBeetle.fadeWingsOut(2);
    mBeetle.replaceKrovkyAnim("PsychoKrovky2");
    // With a spirit in view the hotspots stay off here, and jingReturns brings them back for the
    // called one. The beetle itself can be pressed again only until the Jing-Jang has been won.
    if (!spiritShown() && onAntennaPlatform(gnome().WPCurrentId())) {
        antennae.setHotspotsEnabled(true);
        if (!record().dostalJing)
            sensors().enableSensor("Brouk");
    }
}

void Finale::musicEnded() {
    if (carouselRuns())
        mKolotocKonec = true;
    atmoLoops().playAtmoLoop(kAtmosphere, 1, kAtmosphereBackSeconds);
}

bool Finale::callJing(const Drop& drop) {
    // Refusing while the gnome is disabled or a spirit is shown keeps a second drop from
    // restarting the shared trail.
    if (!gnome().enabled() || spiritShown())
        return false;
    mBeetle.softenWings(0.5, 4, 0.4);
    atmoLoops().stopAtmoLoop(kJingLoop, 1);
    music().stopMusic(6);
    Container& middle = *mScenery.middle();
    // The trail is shifted so that the spirit appears where the item was dropped. A drop at {800,
    // 500} puts the trail at {350, 140}, and the spirit's {450, 360} inside it comes to {800,
    // 500}. The flight then ends with the trail at {510, 180}, which is the spirit at {960, 540}.
    const Point at = middle.globalToLocal(drop.item.localToGlobal({}));
    spirits().show(middle, "DuchJing",
                   {.spirit = {kJingSpiritAt}, .trail = {at - kJingSpiritAt}, .upScale = 1, .fps = kSlowFps});
    endCarousel();
    feature<Antennae>().setHotspotsEnabled(false);
    gnome().setEnabled(false);
    animate(spirits().trail(), kJingFlightSeconds).position(kJingFlightEnd).ease(Ease::InOut);
    camera().setZoomEnabled(false);
    camera().focusTo(kJingView);
    // Hidden, not removed: jingReturns looks the same item up in the inventory to bring it back.
    drop.item.setVisible(false);
    return true;
}

void Finale::jingReturns() {
    music().volumeMusic(1, 3);
    mBeetle.softenWings(2, 3, 1);
    if (const Ref<Item> item = inventory().getItem(Items::jing)) {
        item->setVisible(true);
        item->setAlpha(0);
        animate(*item, 0.3).alpha(1);
        const Afterglow& trail = spirits().trail();
        // The reverse of the shift in callJing: the trail's place plus the spirit's place within
        // it, turned into global coordinates, so the item sets out from where the spirit is.
        const Point from = mScenery.middle()->localToGlobal(trail.position() + kJingSpiritAt);
        inventory().releaseItem(Items::jing, from);
    }
    gnome().setEnabled(false);
    if (onAntennaPlatform(gnome().WPCurrentId()))
        feature<Antennae>().setHotspotsEnabled(true);
}

void Finale::jingGone() {
    // The trail goes first, so that spiritShown() no longer refuses a new call once the gnome is
    // enabled.
    spirits().remove();
    camera().setFocusAC(kCalmSpring);
    gnome().setEnabled(true);
    camera().setZoomEnabled(true);
    camera().spring.focusZoom = 0;
    inventory().show(Motion::Animated, Showing::Forced);
}

} // namespace q3::psychobrouk
