/*
 * Takes the gnome through going to bed, sleeping and getting up, as a chain of clips whose labels
 * call the next step. goToBed() leads to lieDown(), which puts out the light and starts the dream;
 * getUp() leads to stand(), which brings him back. The flag `spi` in the game state holds from
 * goToBed() until he is woken by a touch, the lamp or the end of the dream.
 */
#include "scenes/home/domek/Bed.h"

#include "game/core/Screen.h"
#include "scenes/home/domek/House.h"
#include "scenes/home/domek/Layout.h"
#include "scenes/home/domek/Light.h"
#include "scenes/home/domek/Soundtrack.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::domek {

namespace {

constexpr Point kClipOrigin{415, 84};
constexpr double kMusicFadeSeconds = 4;

} // namespace

Bed::Bed(ScriptedScene& scene, House& house, Light& light, Dream& dream)
    : Feature(scene), mHouse(house), mLight(light), mDream(dream) {
    onEnter({"P19", "P20"}, [] { sensors().enableSensors({"Zarovka", "Postel"}); });
    onLeave({"P19", "P20"}, [] { sensors().disableSensors({"Zarovka", "Postel"}); });
    onRelease("Postel", [this] { onTouched(); });
    onAction("Postel", [this] { goToBed(); });
    // The light has been switched by now.
    onPress("Zarovka", [this] {
        if (states().Domek.sviti)
            wake();
    });

    onLabel("VPosteli", [this] { lieDown(); });
    // Covers a flag that was cleared without wake(): he gets up when the clip reaches this label.
    onLabel("Spi", [this] {
        if (!states().Domek.spi)
            getUp();
    });
    onLabel("ZPostele", [this] { stand(); });
    dream.onEnded.set(scope(), [this] { wake(); });
}

// Tests and clears the flag in one step, so a second call does nothing and he cannot start getting
// up twice.
void Bed::wake() {
    if (std::exchange(states().Domek.spi, false))
        getUp();
}

void Bed::onTouched() {
    if (gnome().cannotAct())
        return;
    if (gnome().atPosition() != kBedside)
        return gnome().walkToAndDo(kBedside, "Postel");
    // Off while a clip moves him in or out of bed; lieDown() and stand() turn it on again.
    sensors().disableSensor("Postel");
    if (states().Domek.spi) {
        wake();
    } else if (gnome().poseDirection() == kRight) {
        // He gets in facing left. The action is registered for the bedside again and leads to
        // goToBed() through onAction.
        gnome().turn();
        gnome().addOnWPAction(kBedside, "Postel");
    } else {
        goToBed();
    }
}

void Bed::goToBed() {
    // Repeated here because a walk that ends at the bed comes straight to this method, not through
    // the same line in onTouched().
    sensors().disableSensor("Postel");
    states().Domek.spi = true;
    gnome().hide();
    // The duvet's own picture makes way for the clip until stand() puts it back.
    mLight.hideDuvet();
    showClip("SkretDoPostele");

    // Closer than the usual view of the house by 0.3, scaled for the screen. Zooming is locked so
    // that the view holds until getUp() releases it.
    const double zoom = houseZoom(camera()) + 0.3 * global().screen().scaleByDPIinPercent();
    camera().setZoomEnabled(false);
    camera().focusTo({0.5336299366798265, 0.7, zoom});
    camera().setFocusAC2(2, 3);
}

void Bed::lieDown() {
    // toggle() flips the light, so it is called only when the light is on; otherwise lying down in
    // the dark would switch it on.
    if (states().Domek.sviti)
        mLight.toggle();
    showClip("SkretSpi");
    mDream.fallAsleep();
    if (music().currentMusic())
        music().volumeMusic(0, kMusicFadeSeconds);
    sensors().enableSensor("Postel");
}

void Bed::getUp() {
    showClip("SkretZPostele");
    camera().setZoomEnabled(true);
    // Sends the camera back to the usual zoom of the house, undoing the closer view from
    // goToBed().
    camera().spring.focusZoom = houseZoom(camera());
    if (music().currentMusic())
        music().volumeMusic(Soundtrack::kIndoorMusic, kMusicFadeSeconds);
    // Reached for every way of waking, including the dream's own end. By then `spi` is false, so a
    // wake() caused by this call would have no effect.
    mDream.interrupt();
}

void Bed::stand() {
    mHouse.gnomeClip().clear();
    mLight.showDuvet();
    sensors().enableSensor("Postel");
    gnome().setPoseDirection(kRight);
    gnome().show();
    // His mood depends on the dream: a jump for joy if it was dreamt, otherwise nevi(), the answer
    // he also gives about the stool.
    if (mDream.wasDreamt())
        gnome().radost(Skritek::RADOST_VYSKOK);
    else
        gnome().nevi();
    music().volumeMusic(Soundtrack::kIndoorMusic, kMusicFadeSeconds);
}

void Bed::showClip(std::string_view name) {
    mHouse.gnomeClip().show(name, {kClipOrigin});
}

} // namespace q3::domek
