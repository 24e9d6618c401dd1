/*
 * Three bird clips carry their whole state in their current frame: below kFlushed a bird can be in
 * the nest, and certain later frames are waiting points on the droppings or the branch. Touches
 * and timeline labels push a waiting bird on by one frame, and its clip then plays the flight and
 * sends further labels, which may disturb the others. No separate record of where a bird sits is
 * kept, so the frame numbers here must match the clips.
 */
#include "scenes/monks/mravenecnik/Swallows.h"

#include "engine/core/Log.h"
#include "scenes/kit/Kit.h"
#include "scenes/monks/mravenecnik/Flies.h"
#include "state/States.h"

#include <algorithm>

namespace q3::mravenecnik {

namespace {

constexpr int kFlushed = 3;
constexpr double kNestLeft = 50;
constexpr double kNestRight = 100;
constexpr double kScareVolume = 0.5;

// One generation is the parent, two the grandparent. The result is null when the chain of parents
// ends early or the ancestor is not a TimelineMovie, so callers test it.
TimelineMovie* parentClip(DisplayObject* sender, int generations) {
    DisplayObject* clip = sender;
    for (int step = 0; step < generations && clip; ++step)
        clip = clip->parent();
    return dynamic_cast<TimelineMovie*>(clip);
}

} // namespace

Swallows::Swallows(ScriptedScene& scene) : Feature(scene) {
    onPlaced({"Vlastovka1", "Vlastovka2", "Vlastovka3"},
             [this](TimelineMovie& swallow) { mSwallows.at(swallow.name().back() - '1') = swallow; });
    onRelease("Bobky", [this] {
        const auto& record = states().Mravenecnik;
        if (!record.nuseZem && record.nuse == 0 && rng().next() > 0.5)
            gnome().nevi();
        scareFromDroppings();
    });
    // Also the worn basket, whose hotspot stays on while he wears it.
    onRelease("Nuse", [this] { scareFromDroppings(); });
    onRelease("Vlastovky", [this](const Touch& touch) {
        // The touch is turned into the hotspot's own coordinates. The hotspot is 150 wide, so the
        // limits 50 and 100 split it into thirds.
        const ISensor& nest = hotspot("Vlastovky");
        tapNest(nest.globalToLocal(touch.position).x);
    });
    onRelease("Vetev", [this] {
        leaveBranch();
        sensors().disableSensor("Vetev");
    });
    onLabel("NaBobky", [this] {
        moveOnIf(2, {4});
        moveOnIf(3, {6, 8});
        feature<Flies>().scare(kScareVolume);
    });
    onLabel("NaVetev", [this] { leaveBranch(); });
    onLabel("Vetev", [](DisplayObject& sender) {
        if (TimelineMovie* clip = parentClip(&sender, 1))
            clip->nextFrame();
        sensors().enableSensor("Vetev");
    });
    onLabel("ZVetve", [] { sensors().disableSensor("Vetev"); });
    onLabel("Hnizdo", [](DisplayObject& sender) {
        if (TimelineMovie* clip = parentClip(&sender, 1))
            clip->jumpToFrame(1);
    });
    onLabel("sndKvik",
            [] { sounds().playSoundVariation("Mravenecnik/VlastKvik01v", 12, 0.6 + 0.4 * rng().next()); });
    onLabel("Vyplas", [this] {
        // Birds below kFlushed are sent off first. None of the lists below holds frame 3, so a
        // bird just flushed is not moved a second time. Those lists join the droppings frames and
        // the branch frames of each bird.
        for (int number = 1; number <= 3; ++number) {
            if (TimelineMovie* clip = swallow(number); clip && clip->currentFrame() < kFlushed)
                clip->jumpToFrame(kFlushed);
        }
        moveOnIf(1, {4, 6, 8});
        moveOnIf(2, {4, 6});
        moveOnIf(3, {4, 6, 8});
    });
    addIdleLabels();
}

Swallows::~Swallows() = default;

void Swallows::scareFromDroppings(bool touched) {
    moveOnIf(1, {4, 6});
    moveOnIf(2, {4});
    moveOnIf(3, {6, 8});
    feature<Flies>().scare(touched ? 1 : kScareVolume);
}

// Numbers run from 1 to 3. A bird that is not placed is logged and comes back as null.
TimelineMovie* Swallows::swallow(int number) const {
    TimelineMovie* clip = mSwallows.at(number - 1).get();
    if (!clip)
        log("swallow {} is not placed", number);
    return clip;
}

bool Swallows::inNest(int number) const {
    const TimelineMovie* clip = swallow(number);
    return clip && clip->currentFrame() < kFlushed && clip->numChildren() > 0 && clip->childAt(0)->visible();
}

bool Swallows::shows(int number, std::initializer_list<int> frames) const {
    const TimelineMovie* clip = swallow(number);
    return clip && std::ranges::find(frames, clip->currentFrame()) != frames.end();
}

// A missing bird never matches in shows(), so the second lookup needs no test of its own.
void Swallows::moveOnIf(int number, std::initializer_list<int> frames) const {
    if (shows(number, frames))
        swallow(number)->nextFrame();
}

// Has no null test: call it only for a bird that inNest() has just confirmed, as tapNest() does.
void Swallows::flush(int number) const {
    swallow(number)->jumpToFrame(kFlushed);
}

/// The left of the nest is the third swallow's, the right the first's, the middle the second's.
void Swallows::tapNest(double x) const {
    // At most one bird leaves for each tap. At x = 30 the third is tried and then the second, but
    // not the first; exactly 50 or 100 counts as the middle, where all three are tried.
    const auto first = [this](std::initializer_list<int> order) {
        for (const int number : order)
            if (inNest(number))
                return flush(number);
    };
    if (x < kNestLeft)
        first({3, 2});
    else if (x > kNestRight)
        first({1, 2});
    else
        first({2, 1, 3});
}

void Swallows::leaveBranch() const {
    moveOnIf(1, {8});
    moveOnIf(2, {6});
    moveOnIf(3, {4});
}

/// The small moves of any clip that sends them: its parent and grandparent clips go on.
void Swallows::addIdleLabels() {
    onLabel("Stat", [](DisplayObject& sender) {
        if (rng().next() < 0.3) {
            if (TimelineMovie* grandparent = parentClip(&sender, 2))
                grandparent->nextFrame();
        } else if (TimelineMovie* parent = parentClip(&sender, 1)) {
            // A draw of 0.6 gives 1 + 2, so frame 3; draws below 1 give frames 1 to 4.
            parent->jumpToFrame(1 + static_cast<int>(rng().next() * 4));
        }
    });
    onLabel("StatB", [](DisplayObject& sender) {
        const double r = rng().next();
        if (r < 0.2) {
            if (TimelineMovie* grandparent = parentClip(&sender, 2))
                grandparent->nextFrame();
        } else if (TimelineMovie* parent = parentClip(&sender, 1)) {
            // The first draw splits three ways: below 0.2 the grandparent moves on, up to 0.5 the
            // parent goes to frame 1, and above that to one of frames 2 to 5. That last choice
            // needs a fresh draw, since r is at least 0.5 there and would reach only frames 4 and
            // 5.
            parent->jumpToFrame(r < 0.5 ? 1 : 2 + static_cast<int>(rng().next() * 4));
        }
    });
    onLabel("Next", [](DisplayObject& sender) {
        if (TimelineMovie* parent = parentClip(&sender, 1))
            parent->nextFrame();
    });
    onLabel({"Kuk", "NextR"}, [](DisplayObject& sender) {
        if (TimelineMovie* parent = parentClip(&sender, 1); parent && rng().next() < 0.3)
            parent->nextFrame();
    });
    onLabel("Prev", [](DisplayObject& sender) {
        if (TimelineMovie* parent = parentClip(&sender, 1))
            parent->prevFrame();
    });
}

} // namespace q3::mravenecnik
