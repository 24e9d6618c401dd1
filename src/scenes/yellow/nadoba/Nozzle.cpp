/*
 * Lets a finger draw the nozzle down and let go, or tug a seated one off. Pulling steps the clip
 * in the back holder by the finger's height, and the frame reached on release decides between
 * springing back and snapping on, which nasazenySosak saves. The clips then play by themselves,
 * and labels turn the fitting hotspot on again. Whatever shows a new clip calls clear() first,
 * which also resets mDriven, so mDriven may be set only afterwards.
 */
#include "scenes/yellow/nadoba/Nozzle.h"

#include "assets/timeline/TimelineMovie.h"
#include "engine/input/TouchEvent.h"
#include "game/core/camera/Camera.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/nadoba/Layout.h"
#include "scenes/yellow/nadoba/Steam.h"
#include "state/States.h"

#include <algorithm>
#include <cmath>

namespace q3::nadoba {

namespace {

constexpr Point kHolder{1049, 351};
constexpr std::string_view kPullClip = "NasadaTahani";
/// A move of the finger further down than this in one step pulls the seated nozzle off.
constexpr double kTug = 10;

} // namespace

Nozzle::Nozzle(ScriptedScene& scene, Container& middle)
    : Feature(scene), mMiddle(middle), mBack(make<ClipSlot>(Placement{atPump(kHolder)})),
      mFront(make<ClipSlot>(Placement{atPump(kHolder)})) {
    onTouch("NasadaDole", [this](TouchEvent& event) { onPull(event); });
    onTouch("NasadaNahore", [this](TouchEvent& event) { onRemoval(event); });
    // mDriven stays false here, so the next grab() loads the pull clip afresh.
    onLabel("NasadaDole", [this] {
        clear();
        mBack->show(kPullClip);
        sensors().enableSensor("NasadaDole");
    });
    onLabel("Nasada", [] { sensors().enableSensor("NasadaDole"); });
    onLabel("NasadaNahore", [this] { showSeated(); });
}

void Nozzle::start() {
    if (record().nasazenySosak)
        return showSeated();
    mBack->show(kPullClip);
    mDriven = true;
    sensors().enableSensor("NasadaDole");
}

void Nozzle::onPull(const TouchEvent& event) {
    const DisplayObject& spot = event.currentTarget();
    if (event.find(spot, TouchPhase::Began))
        grab();
    if (const Touch* moved = event.find(spot, TouchPhase::Moved); moved && mPulling)
        pull(*moved);
    if (event.find(spot, TouchPhase::Ended) && mPulling)
        letGo();
}

void Nozzle::grab() {
    mPulling = true;
    mCameraHold.replace(camera().hold(scope()));
    if (mDriven)
        return;
    clear();
    mBack->show(kPullClip);
    mDriven = true;
}

void Nozzle::pull(const Touch& touch) {
    if (!mDriven)
        return;
    TimelineMovie& clip = mBack->clip();
    // One unit of height is one frame: y 716 gives frame 30 and y 781 frame 95. Above 687 it stays
    // at 1, and from 824 down at 138.
    const int frame =
        std::clamp(static_cast<int>(std::lround(touch.locationIn(mMiddle).y - kPullTop)), 1, kPullFrames);
    // Sounds only on the step that crosses the limit, such as from frame 90 to 100, and again if
    // the finger goes back and crosses once more.
    if (frame > kLongestSpringBack && clip.currentFrame() <= kLongestSpringBack)
        sounds().playSound("Nadoba/KropitkoNatah01");
    clip.gotoAndStop(frame);
}

void Nozzle::letGo() {
    if (mDriven) {
        // Read before clear() empties the holder. Frames 1 to 29 give the short spring, 30 to 95
        // the long one, and from 96 on it snaps on.
        const int frame = mBack->clip().currentFrame();
        clear();
        if (frame < kShortPull) {
            mBack->show("NasadaBrnk1");
        } else if (frame <= kLongestSpringBack) {
            mBack->show("NasadaBrnk2");
        } else {
            mBack->show("NasadaBrnk3a");
            mFront->show("NasadaBrnk3b");
            record().nasazenySosak = true;
        }
    }
    // Stays off while the clip plays, until a label turns it on.
    sensors().disableSensor("NasadaDole");
    mPulling = false;
    mCameraHold.cancel();
}

void Nozzle::onRemoval(const TouchEvent& event) {
    const DisplayObject& spot = event.currentTarget();
    if (event.find(spot, TouchPhase::Began)) {
        mRemoving = true;
        mCameraHold.replace(camera().hold(scope()));
    }
    if (const Touch* moved = event.find(spot, TouchPhase::Moved); moved && mRemoving)
        takeOff(*moved);
    if (event.find(spot, TouchPhase::Ended)) {
        mRemoving = false;
        mCameraHold.cancel();
    }
}

void Nozzle::takeOff(const Touch& touch) {
    // Measures one step, not the whole way: many slow steps of 10 do nothing, a single one of 11
    // takes it off.
    if (touch.movementIn(scene()).y <= kTug)
        return;
    // Keeps later moves of the same touch from taking it off twice; the camera is held until the
    // finger lifts.
    mRemoving = false;
    feature<Steam>().nozzleRemoved();
    record().nasazenySosak = false;
    mBack->clip().play();
    mFront->clip().play();
    sensors().disableSensor("NasadaNahore");
}

void Nozzle::showSeated() {
    clear();
    mBack->show("NasadaSundaniA");
    mFront->show("NasadaSundaniB");
    sensors().enableSensor("NasadaNahore");
}

void Nozzle::clear() {
    mBack->clear();
    mFront->clear();
    mDriven = false;
}

} // namespace q3::nadoba
