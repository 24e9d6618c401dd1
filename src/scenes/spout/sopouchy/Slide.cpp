/*
 * Takes the gnome into the spout and back out of it, with a clip standing in for him each time. A
 * tap becomes a waypoint action, which walks him to the mouth if need be and then jumps. The clips
 * steer the rest through their labels, which change their depth in the layer, remove them and
 * bring the gnome back.
 */
#include "scenes/spout/sopouchy/Slide.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/sopouchy/Layout.h"
#include "state/States.h"

namespace q3::sopouchy {

namespace {

constexpr Hotspot kMouthHotspots[] = {
    {"P8", {394, 369, 151, 182}, Cursor::Walk, Disabled},
    {"Sopouch", {398, 382, 94, 97}, Cursor::Left},
};

constexpr double kFadeSeconds = 1.5;
constexpr double kAtmosphereFadeSeconds = 2;
/// Inside the chimney, behind its rim.
constexpr int kChimneyIndex = 1;
constexpr Placement kClimbing{{474, 421.95}, {-0.62, 0.62}};
constexpr double kClimbFps = 20;

} // namespace

Slide::Slide(ScriptedScene& scene) : Feature(scene) {
    // While the totem stands he only shrugs the tap off with nevi(). `this->` is needed because
    // the constructor's parameter `scene` hides the method.
    onRelease("Sopouch", [this] {
        if (!states().Sopouchy.totemDole) {
            gnome().nevi();
            return;
        }
        touchFeedback().displayTouchCursor(Cursor::Left);
        this->scene().onWPAction(gnome().positionId(), "Sopouch");
    });
    // Runs again on arrival: the first call from elsewhere sends him to the mouth with the same
    // action, and the second finds him standing there and jumps.
    onAction("Sopouch", [this](int waypoint) {
        if (waypoint == kMouth && gnome().isStandingAt(kMouth))
            jump();
        else
            gnome().walkToAndDo(kMouth, "Sopouch");
    });
    onEnter("P8", [] { sensors().enableSensor("Sopouch"); });
    onLeave("P8", [] { sensors().disableSensor("Sopouch"); });
    onLabel("onZatmeni", [this] {
        if (cameFrom("TotemyJeskyne"))
            climbOut();
    });
    onLabel("Komin",
            [this](DisplayObject& clip) { mLayer->addChildAt(Ref<DisplayObject>(clip), kChimneyIndex); });
    onLabel("ZKominu", [this](DisplayObject& clip) {
        mLayer->addChildAt(Ref<DisplayObject>(clip), mLayer->childIndex(gnome()));
    });
    onLabel("Skocil", [](DisplayObject& clip) { clip.removeAndDispose(); });
    onLabel("Vylezl", [](DisplayObject& clip) {
        clip.removeAndDispose();
        gnome().moveToWaypoint(kMouth, -1, kRight);
        gnome().addIdleAction("Opras");
        gnome().show();
    });
}

// The gnome must be a child of this layer by the time a clip is placed, as his child index gives
// its depth.
void Slide::build(Container& layer) {
    mLayer = layer;
    scene().addHotspots(layer, kMouthHotspots);
    if (states().Sopouchy.totemDole)
        sensors().enableSensor("P8");
}

void Slide::jump() {
    Ref<TimelineMovie> clip = assets().getMovie("Q3Skace");
    // The clip takes the gnome's own depth, so whatever covered him covers it as well.
    mLayer->addChildAt(clip, mLayer->childIndex(gnome()));
    sendLabelsToScene(*clip);
    clip->gotoAndPlay(1);
    gnome().hide();
    global().zatmeni(Fade::ToBlack, kFadeSeconds, "TotemyJeskyne", "Sopouchy");
    atmoLoops().stopAllAtmoLoop(kAtmosphereFadeSeconds);
}

// The gnome was hidden on arrival from the cave and stays so until the clip's "Vylezl" label puts
// him at the mouth.
void Slide::climbOut() {
    Ref<TimelineMovie> clip = assets().getMovie("Q3Vyliza");
    kClimbing.applyTo(*clip);
    clip->setFps(kClimbFps);
    mLayer->addChildAt(clip, kChimneyIndex);
    sendLabelsToScene(*clip);
    clip->gotoAndPlay(1);
}

} // namespace q3::sopouchy
