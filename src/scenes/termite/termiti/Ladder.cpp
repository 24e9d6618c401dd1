/*
 * Takes the ladder through up, lowering, down and rising, by clip labels and timers in turn. A
 * downward pull starts it lowering; ZebrikDown opens the path across and starts the wait; when
 * that runs out the clip rises and the path is shut, and ZebrikUp gives the handle back. The
 * clip's frame is the state that letGo() reads, and dcZebrik holds the one pending timer.
 */
#include "scenes/termite/termiti/Ladder.h"

#include "assets/timeline/TimelineMovie.h"
#include "game/core/camera/Camera.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/termiti/Jaw.h"
#include "scenes/termite/termiti/Layout.h"

namespace q3::termiti {

namespace {

constexpr Point kClipAt{1023, 368};
constexpr Hotspot kHandle{"Zebrik", {1083, 390, 122, 52}};
constexpr int kUp = 1;
constexpr int kLowering = 2;
constexpr int kRising = 3;
constexpr double kStaysDownSeconds = 5;
constexpr double kRetrySeconds = 1;
constexpr std::string_view kGrabSound = "Termiti/TlamaMalaUchop02";

} // namespace

Ladder::Ladder(ScriptedScene& scene) : Feature(scene) {
    onPlaced("ZebrikKlap", [this](DisplayObject& flap) {
        animZebrikKlap = Ref<TimelineMovie>(dynamic_cast<TimelineMovie*>(&flap));
        sensors().enableSensor(kHandle.name);
    });
    onLabel("ZebrikDown", [this](DisplayObject& clip) { down(clip); });
    onLabel("ZebrikUp", [this] { up(); });
    onEnter("Klap", [this] { playFlap(); });
    mHold.emplace(scene, kHandle.name,
                  HoldHandlers{.grab =
                                   [this](const Touch& touch) {
                                       camera().disableZoomImmediate();
                                       sounds().playSound(kGrabSound);
                                       playFlap();
                                       mLastY = touch.position.y;
                                   },
                               .move = [this](const Touch& touch) { pull(touch); },
                               .letGo = [this] { letGo(); }});
}

void Ladder::build(Container& mound) {
    animZebrik = scene().addAnimation(mound, "Zebrik", kClipAt).as<TimelineMovie>();
    animZebrik->gotoAndStop(kUp);
    scene().addHotspot(mound, kHandle);
}

// Only a finger that moves down pulls it.
void Ladder::pull(const Touch& touch) {
    const double y = touch.position.y;
    // The first move is measured against the y noted at the grab, and y grows downwards: 400 then
    // 403 pulls, 400 then 398 does not.
    const bool down = mLastY && y > *mLastY;
    mLastY = y;
    if (!down)
        return;
    animZebrikKlap = nullptr;
    // The frame has to change before the hold ends, because letGo() reads it to decide whether the
    // handle is turned off.
    animZebrik->gotoAndStop(kLowering);
    mHold->release();
}

void Ladder::letGo() {
    mLastY.reset();
    if (animZebrik->currentFrame() > kUp)
        sensors().disableSensor(kHandle.name);
    else
        sensors().enableSensor(kHandle.name);
    // A hand still on the jaw keeps the zoom; its own release gives it back.
    if (!feature<Jaw>().held())
        camera().setZoomEnabled(true);
}

void Ladder::down(DisplayObject& clip) {
    if (auto* movie = dynamic_cast<TimelineMovie*>(&clip))
        movie->stop();
    dcZebrik.replace(after(kStaysDownSeconds, [this] { onZebrikUp(); }));
    setOtherPath(true);
}

// Not while he is on it or on his way to it.
void Ladder::onZebrikUp() {
    const int goal = gnome().WPToId();
    // A negative positionId() together with such a goal puts the rise off by a second, as often as
    // needed; at 0 or more it goes ahead.
    if ((goal == kLadderHead || goal == kLadderFoot) && gnome().positionId() < 0) {
        dcZebrik.replace(after(kRetrySeconds, [this] { onZebrikUp(); }));
        return;
    }
    animZebrik->gotoAndStop(kRising);
    dcZebrik.cancel();
    setOtherPath(false);
}

void Ladder::up() {
    animZebrik->gotoAndStop(kUp);
    sensors().enableSensor(kHandle.name);
}

void Ladder::playFlap() const {
    if (animZebrikKlap)
        animZebrikKlap->play();
}

// The path switched is the one he is not on, judged at the time of the call. If he crosses from
// the lower to the upper path while the ladder is down, lowering has opened the upper one and
// rising shuts the lower one behind him. In the front area the range stays 0 to -1 and nothing is
// switched.
void Ladder::setOtherPath(bool enabled) {
    int first = 0;
    int last = -1;
    if (gnome().WPCurrentId() < kUpperEdge) {
        first = kUpperEdge;
        last = kUpperLast;
    } else if (gnome().WPToId() < kFrontFirst) {
        first = kLowerEdge;
        last = kLowerLast;
    }
    for (int waypoint = first; waypoint <= last; ++waypoint)
        enabled ? sensors().enableSensor(waypointName(waypoint))
                : sensors().disableSensor(waypointName(waypoint));
}

} // namespace q3::termiti
