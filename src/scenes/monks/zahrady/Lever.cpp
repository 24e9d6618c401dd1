/*
 * Turns a downward drag on the lever into a single pull, which sets the pumpoval flag in the
 * game's state; spend clears it again. The clip's frame shows the stage, and labels in the clip
 * bring the lever up and make it touchable once more. After loading, resume rebuilds both the
 * frame and the hotspot from the flag and the gnome's waypoint.
 */
#include "scenes/monks/zahrady/Lever.h"

#include "assets/timeline/TimelineMovie.h"
#include "engine/input/TouchEvent.h"
#include "scenes/kit/Kit.h"
#include "scenes/monks/zahrady/Layout.h"
#include "state/States.h"

namespace q3::zahrady {

namespace {

constexpr std::string_view kLever = "Paka";
constexpr int kUp = 1;
constexpr int kPulled = 2;
constexpr int kPumped = 3;
constexpr int kSpent = 4;

bool atLever(int waypoint) {
    return waypoint >= kLeverFirst && waypoint <= kOrganTop;
}

} // namespace

Lever::Lever(ScriptedScene& scene) : Feature(scene) {
    onPlaced(kLever, [this](TimelineMovie& clip) { mClip = clip; });
    onPress(kLever, [this](const Touch& touch) {
        mHeld = true;
        mLastY = touch.position.y;
        // Zoom stays off until the touch ends, even after the pull, so the same drag doesn't move
        // the camera.
        camera().disableZoomImmediate();
    });
    // A finger that moves down on it pulls it; the end of the touch lets it go, wherever it is.
    onTouch(kLever, [this](TouchEvent& event) {
        for (const Touch& touch : event.touches()) {
            if (touch.phase == TouchPhase::Moved && mHeld) {
                // Each move is compared with the last one, not with the press: from 300 up to 290
                // does nothing, but then 291 pulls.
                if (touch.position.y > mLastY)
                    pull();
                mLastY = touch.position.y;
            } else if (touch.phase == TouchPhase::Ended) {
                mHeld = false;
                camera().setZoomEnabled(true);
            }
        }
    });
    onLabel("Pumpa2", [this] { mClip->jumpToFrame(kUp); });
    onLabel("PakaEn", [] {
        // He may have walked off by the time this label comes.
        if (atLever(gnome().WPCurrentId()))
            sensors().enableSensor(kLever);
    });
    onEnter("P37", [this] { enableUnlessPumped(); });
    onLeave("P37", [this] {
        if (gnome().poseDirection() < 0)
            enableUnlessPumped();
        else
            sensors().disableSensor(kLever);
    });
}

void Lever::resume() const {
    const int at = gnome().WPCurrentId();
    // Starts at 37, one before atLever's range, to match what entering P37 does.
    if (at >= kOrganLast && at <= kOrganTop && !states().Zahrady.pumpoval)
        sensors().enableSensor(kLever);
    if (states().Zahrady.pumpoval)
        mClip->jumpToFrame(kPumped);
}

void Lever::spend() const {
    mClip->jumpToFrame(kSpent);
    states().Zahrady.pumpoval = false;
}

void Lever::pull() {
    states().Zahrady.pumpoval = true;
    mClip->jumpToFrame(kPulled);
    sensors().disableSensor(kLever);
    // Ends the hold, so further moves of the same finger can't pull twice.
    mHeld = false;
}

void Lever::enableUnlessPumped() const {
    if (!states().Zahrady.pumpoval)
        sensors().enableSensor(kLever);
}

} // namespace q3::zahrady
