/*
 * Gives the garden's small animals their chance behaviour. Placements store the clips, and labels
 * sent at the end of a movement draw the next frame at random, so each animal keeps itself going.
 * Only the owl reacts to the player.
 */
#include "scenes/monks/mravenecnik/Critters.h"

#include "scenes/kit/Kit.h"

namespace q3::mravenecnik {

namespace {

constexpr int kMantisFrames = 600;
constexpr int kOwlLiving = 1;
constexpr int kOwlHiding = 2;

/// One frame of `count` from `first` on.
int anyOf(int first, int count) {
    // anyOf(2, 4) gives a frame from 2 to 5.
    return first + rng().below(count);
}

} // namespace

Critters::Critters(ScriptedScene& scene) : Feature(scene) {
    // Random starting points keep the two mantises out of step. The draw may be 0, which is raised
    // to 1, the first frame.
    onPlaced({"Kudlanka1", "Kudlanka2"},
             [](TimelineMovie& mantis) { mantis.gotoAndPlay(std::max(1, rng().below(kMantisFrames))); });
    onPlaced("Ptacek", [this](TimelineMovie& bird) { mBird = bird; });
    onLabel("Ptacek", [this] {
        if (mBird)
            mBird->jumpToFrame(anyOf(1, 2));
    });
    addNuthatch();
    addOwl();
}

Critters::~Critters() = default;

void Critters::addNuthatch() {
    onPlaced("BrhlikBack", [this](TimelineMovie& clip) { mNuthatchBack = clip; });
    onPlaced("BrhlikFront", [this](TimelineMovie& clip) { mNuthatchFront = clip; });
    onLabel("Brhlik", [this] {
        if (!mNuthatchBack || !mNuthatchFront)
            return;
        // One time in five the turn passes to the back clip while the front rests on frame 1;
        // otherwise the front draws another of its frames 2 to 5.
        if (rng().chance(0.2)) {
            mNuthatchFront->jumpToFrame(1);
            mNuthatchBack->jumpToFrame(anyOf(1, 2));
        } else {
            mNuthatchFront->jumpToFrame(anyOf(2, 4));
        }
    });
    onLabel("BackL", [this] {
        if (mNuthatchBack)
            mNuthatchBack->jumpToFrame(anyOf(3, 2));
    });
    onLabel("BackR", [this] {
        if (!mNuthatchBack || !mNuthatchFront)
            return;
        // The reverse handover: mostly the front clip takes over again, with the back parked on
        // frame 5.
        if (rng().chance(0.8)) {
            mNuthatchBack->jumpToFrame(5);
            mNuthatchFront->jumpToFrame(anyOf(2, 4));
        } else {
            mNuthatchBack->jumpToFrame(anyOf(1, 2));
        }
    });
}

void Critters::addOwl() {
    onPlaced("Sycek", [this](TimelineMovie& owl) { mOwl = owl; });
    onLabel("SycekOn", [] { sensors().enableSensor("Sycek"); });
    onLabel("SycekOff", [] { sensors().disableSensor("Sycek"); });
    onLabel("Sycek", [this] {
        if (mOwl)
            mOwl->jumpToFrame(kOwlLiving);
    });
    onRelease("Sycek", [this] {
        if (mOwl)
            mOwl->jumpToFrame(kOwlHiding);
        // Once hidden it takes no second touch until the label SycekOn opens the sensor again.
        sensors().disableSensor("Sycek");
    });
}

} // namespace q3::mravenecnik
