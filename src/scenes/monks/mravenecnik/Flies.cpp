/*
 * Keeps a swarm of flies that perch, take off and land by chance, or all fly up when scared. Two
 * containers run in parallel: the child at an index in one is the perched fly, the child at the
 * same index in the other is its flight. A perched clip's visibility tells whether that fly is
 * sitting.
 */
#include "scenes/monks/mravenecnik/Flies.h"

#include "scenes/kit/Kit.h"

#include <algorithm>

namespace q3::mravenecnik {

namespace {

constexpr int kFlies = 10;
constexpr int kLanded = 1;
constexpr int kLongFlight = 2;
constexpr int kShortFlight = 3;
constexpr double kTakeOffChance = 0.2;
constexpr double kLandingChance = 0.8;
constexpr int kVariants = 3;

} // namespace

Flies::Flies(ScriptedScene& scene) : Feature(scene) {
    onPlaced("MuchyStat", [this](Container& flies) { mPerched = flies; });
    onPlaced("MuchyLet", [this](Container& flies) { mFlying = flies; });
    // A perched fly's own clip sends it, so the fly is the sender or holds it.
    onLabel("MStat", [this](DisplayObject& sender) {
        const int index = indexOf(&sender, mPerched.get());
        // One time in five the fly takes off; otherwise it sits on until its clip sends the label
        // again.
        if (index < 0 || !rng().chance(kTakeOffChance))
            return;
        // Stopped as well as hidden, so that it sends no more labels while its flight is running.
        perched(index)->stopAll();
        perched(index)->setVisible(false);
        flying(index)->jumpToFrame(kShortFlight);
    });
    onLabel("MLet", [this](DisplayObject& sender) {
        const int index = indexOf(&sender, mFlying.get());
        if (index < 0 || !rng().chance(kLandingChance))
            return;
        flying(index)->jumpToFrame(kLanded);
        perched(index)->setVisible(true);
        perched(index)->gotoAndPlay(1);
    });
}

Flies::~Flies() = default;

void Flies::scare(double silence) {
    if (!mPerched || !mFlying)
        return;
    int longFlights = 0;
    int shortFlights = 0;
    for (int index = 0; index < kFlies; ++index) {
        TimelineMovie* fly = perched(index);
        // A hidden fly is already in the air and is neither restarted nor counted.
        if (!fly || !fly->visible())
            continue;
        fly->stopAll();
        fly->setVisible(false);
        TimelineMovie* flight = flying(index);
        const int frame = rng().chance(0.5) ? kLongFlight : kShortFlight;
        if (!flight || flight->currentFrame() == frame)
            continue;
        flight->jumpToFrame(frame);
        ++(frame == kLongFlight ? longFlights : shortFlights);
    }
    buzz("Mravenecnik/MouchyVyplaseniLong01v", longFlights, silence, mLastLong);
    buzz("Mravenecnik/MouchyVyplaseni01v", shortFlights, silence, mLastShort);
}

/// Never the same variant twice running.
void Flies::buzz(std::string_view family, int count, double silence, int& last) {
    if (count == 0)
        return;
    int variant = last;
    // Draws until the variant differs from the last one, which needs at least two variants to end.
    while (variant == last)
        variant = rng().below(kVariants);
    last = variant;
    // More flies are louder: one gives 0.7 of the given volume, two 0.9, three or more the whole
    // of it.
    sounds().playSound(fmt::format("{}{}", family, variant), silence * std::min(1.0, 0.5 + count / 5.0));
}

int Flies::indexOf(const DisplayObject* clip, const Container* holder) const {
    if (!holder)
        return -1;
    // Climbs from the sender to the ancestor that hangs directly in the holder. A clip from
    // elsewhere, or a child past the tenth, gives -1.
    for (const DisplayObject* object = clip; object; object = object->parent())
        if (object->parent() == holder) {
            const int index = holder->childIndex(*object);
            return index < kFlies ? index : -1;
        }
    return -1;
}

TimelineMovie* Flies::perched(int index) const {
    // The holder must be placed before this is called. The result is null for a child that is no
    // TimelineMovie.
    return dynamic_cast<TimelineMovie*>(mPerched->childAt(index).get());
}

TimelineMovie* Flies::flying(int index) const {
    return dynamic_cast<TimelineMovie*>(mFlying->childAt(index).get());
}

} // namespace q3::mravenecnik
