/*
 * Shows the platform through one clip slot and takes the gnome in and out of the pipe. The
 * platform's picture sits in a holder that is handed from clip to clip, and the gnome becomes its
 * child when he stands there. Going in runs from the tap through a walk and a camera move to
 * labels that hide him and start the fade to the next scene.
 */
#include "scenes/yellow/spodek1/Platform.h"

#include "scenes/kit/Kit.h"
#include "scenes/yellow/spodek1/Layout.h"
#include "state/States.h"

namespace q3::spodek1 {

namespace {

constexpr Point kPlatformPicture{1213, 577};
constexpr std::string_view kAtRest = "Plosina";
constexpr Shot kPipeShot{-1, 0, 0.7};

} // namespace

Platform::Platform(ScriptedScene& scene, Container& middle) : Feature(scene), mMiddle(middle) {
    addImage(*mHolder, "Spodek1/Spodek1Main/Plosina", {kPlatformPicture});
    assets().overrideTimelineObject("PlosinaHolder", mHolder);

    onRelease("Roura", [this] { goToPipe(); });
    onAction("DoRoury", [this] { enterPipe(); });
    onLabel("MuzeDoRoury", [this] {
        // The label counts once per request: enterPipe sets the flag, and without it nothing
        // happens.
        if (!std::exchange(mWantsIntoPipe, false))
            return;
        gnome().hide();
        show("DoRoury");
    });
    onLabel("VRoure", [this](DisplayObject& sender) { leaveThroughPipe(sender); });

    onLabel("SkretZRouryPlosina", [this](DisplayObject& sender) {
        show("ZRouryPlosina");
        mHolder->addChild(Ref<DisplayObject>(&sender));
    });
    onLabel("SkretZRoury", [this](DisplayObject& sender) {
        sender.removeAndDispose();
        standOn(kOutOfPipe);
        gnome().setDirection(kLeft);
        gnome().radost(Skritek::RADOST_HOPSA);
    });
    onLabel("PlosinaStoji", [this] {
        show(kAtRest);
        // He may have reached liana 6 while the platform was still moving, when his landing there
        // left this hotspot closed.
        if (states().Spodek1.skretLiana == kLianaCount)
            sensors().enableSensor("Plosina");
    });
}

void Platform::addClipSlot(Container& middle) {
    middle.addChild(mSlot);
    show(kAtRest);
}

TimelineMovie& Platform::show(std::string_view clip) {
    // The new clip takes the holder only while it has no parent.
    mHolder->removeFromParent();
    TimelineMovie& shown = mSlot->show(clip);
    // The slot takes the clip's name, which tells which clip is up.
    mSlot->setName(clip);
    return shown;
}

void Platform::comeOutOfPipe(const DisplayObject& tunnelCover) {
    const auto clip = assets().getMovie("ZRourySkret");
    sendLabelsToScene(*clip);
    insertBelow(tunnelCover, clip);
}

void Platform::standOn(int waypoint) {
    mHolder->addChild(Ref<Skritek>(&gnome()));
    gnome().moveToWaypoint(waypoint);
    gnome().show();
    for (const std::string_view name : kPlatformHotspots)
        sensors().enableSensor(name);
}

/// Only while he takes orders.
void Platform::goToPipe() {
    if (!gnome().enabled())
        return;
    actAt(kAtPipe, "DoRoury");
    touchFeedback().displayTouchCursor(Cursor::Right);
}

void Platform::enterPipe() {
    mWantsIntoPipe = true;
    gnome().setEnabled(false);
    gnome().noIdle = true;
    gnome().ano();
    camera().setZoomEnabled(false);
    camera().focusTo(kPipeShot);
}

void Platform::leaveThroughPipe(DisplayObject& sender) {
    // The holder comes out before the clip is disposed of, so that the resting clip can take it
    // over.
    mHolder->removeFromParent();
    sender.removeAndDispose();
    show(kAtRest);
    global().zatmeni(Fade::ToBlack, 0.5, "Zelvak", "Spodek1");
    atmoLoops().stopAtmoLoop(kAtmosphere, 0.4);
    music().stopMusic(5);
}

} // namespace q3::spodek1
