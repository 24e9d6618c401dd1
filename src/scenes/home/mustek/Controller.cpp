/*
 * Chooses from the saved record what using the controller does: refusing once it is taken, opening
 * the close-up until the footbridge is down, and then tearing it off if the inventor has been
 * spoken to. Tearing it off swaps gnome and stool for one clip, whose label OdnasiOvladadlo starts
 * the fade to the cave.
 */
#include "scenes/home/mustek/Controller.h"

#include "game/core/Screen.h"
#include "scenes/home/mustek/CloseUp.h"
#include "scenes/home/mustek/Scenery.h"
#include "scenes/home/mustek/Soundtrack.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::mustek {

Controller::Controller(ScriptedScene& scene, const Scenery& scenery)
    : Feature(scene), mStoolShadow(scenery.stoolShadow), mStool(scenery.stool), mParts(scenery.controller) {
    // A finished sestavilUfo implies that the controller is gone, so the flag is set before it is
    // read below.
    if (states().Prasivka.sestavilUfo)
        states().Mustek.vzalOvladac = true;
    if (states().Mustek.vzalOvladac)
        takeFromStool();

    onEnter("P2", [] { sensors().enableSensor("Ovladac"); });
    onLeave("P2", [this] {
        sensors().disableSensor("Ovladac");
        feature<CloseUp>().hideOvladac();
    });
    onRelease("Ovladac", [this] { use(); });
    onLabel("OdnasiOvladadlo", [this](TimelineMovie& clip) { carryAway(clip); });
}

void Controller::use() {
    if (states().Mustek.vzalOvladac)
        gnome().ne();
    else if (!states().Mustek.lavka)
        feature<CloseUp>().showOvladac();
    else if (states().Konstrukter.mluvil)
        tearOff();
    else
        gnome().nevi();
}

/// The clip has its own gnome, stool and controller.
void Controller::tearOff() {
    const auto clip = make<ClipSlot>(Placement{{650.6, 470}});
    // The stool's shadow serves as the depth mark for the clip, and is hidden only afterwards.
    insertBelow(*mStoolShadow, clip);
    clip->show("SkretRveOvladadlo");
    gnome().hide();
    mStoolShadow->setVisible(false);
    mStool->setVisible(false);
    takeFromStool();

    camera().setZoomEnabled(false);
    watchHimGo();
    camera().setFocusAC2(2, 3);
}

void Controller::carryAway(TimelineMovie& clip) {
    clip.setFps(20);
    global().zatmeni(Fade::ToBlack, 1.2, "Konstrukter", "Ovladac");
    Soundtrack::leaveForCave();
    // Only the carried flag is set here, which is already enough for hasAllComponents.
    states().Konstrukter.neseOvladac = true;
    gnome().playSoundKroky();
    watchHimGo();
}

void Controller::takeFromStool() {
    sensors().disableSensor("Ovladac");
    for (const auto& part : mParts)
        part->setVisible(false);
}

void Controller::watchHimGo() const {
    // A scale of 1 gives a zoom of 1, and a scale of 0.5 gives 0.75.
    const double zoom = 0.5 + 0.5 * global().screen().scaleByDPIinPercent();
    camera().focusTo({0.8349805907801658, 0.7593173438729917, zoom});
}

} // namespace q3::mustek
