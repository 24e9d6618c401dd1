/*
 * Moves the owl and its reflection through one numbered set of states, where each perch owns four
 * resting frames and its flights have frames of their own. Level labels make it fidget or fly, and
 * a perch's label on landing puts it at rest there and enables that hotspot. Flying off, by chance
 * or by touch, disables the hotspot again, so it can be touched only while perched.
 */
#include "scenes/monks/jezero/Owl.h"

#include "engine/core/Log.h"
#include "scenes/kit/Kit.h"
#include "scenes/monks/jezero/Monks.h"
#include "scenes/monks/jezero/OwlFidget.h"
#include "scenes/monks/jezero/Scenery.h"
#include "state/States.h"

namespace q3::jezero {

namespace {

/// Each perch has four states, one per level of unrest, and two flights that leave it.
struct Perch {
    std::string_view hotspot;
    int first;
    int flight;
};
// The resting frames are 2 to 5, 6 to 9 and 10 to 13, and must not overlap, since perchOf finds
// the perch from the frame alone.
constexpr Perch kPerches[] = {{"Sova1", 2, 14}, {"Sova2", 6, 16}, {"Sova3", 10, 18}};
constexpr int kLevels = 4;
constexpr int kFlights = 5;
constexpr int kTouchesForAchievement = 3;
constexpr Point kBadgeFrom{950, 1620};
constexpr Point kBadgeTo{950, 1560};

const Perch* perchOf(int state) {
    for (const Perch& perch : kPerches)
        if (state >= perch.first && state < perch.first + kLevels)
            return &perch;
    // Frames in flight, from 14 up, belong to no perch.
    return nullptr;
}

} // namespace

Owl::Owl(ScriptedScene& scene, Scenery& scenery) : Feature(scene), mScenery(scenery) {
    onPlaced("SovaB", [this](TimelineMovie& reflection) { mReflection = reflection; });
    onPlaced("Sova", [this](TimelineMovie& owl) {
        mOwl = owl;
        // The reflection must already be placed, because changeSovaState moves both clips or
        // neither.
        changeSovaState(kPerches[0].flight + rng().below(kFlights));
    });
    for (int level = 0; level < kLevels; ++level)
        onLabel(fmt::format("SovaL{}", level), [this, level] { fidget(level); });
    for (const Perch& perch : kPerches)
        onLabel(perch.hotspot, [this, perch] {
            changeSovaState(perch.first);
            sensors().enableSensor(perch.hotspot);
        });
    onLabel("sndHouk2", [] {
        if (rng().chance(0.5))
            sounds().playSoundVariation("Jezero/S/SovaHouk02v", 5, assets().getSoundGroupVolumeByName("S"));
    });
    for (const Perch& perch : kPerches)
        onRelease(perch.hotspot, [this] { touched(); });
}

void Owl::changeSovaState(int frame) {
    if (!mOwl || !mReflection)
        return log("The owl is not here for state {}", frame);
    mOwl->jumpToFrame(frame);
    mReflection->jumpToFrame(frame);
}

void Owl::fidget(int level) {
    if (!mOwl)
        return;
    const bool bubble = feature<Monks>().bubbleShown();
    // The step is relative to the current frame: on the second perch, level 1 is frame 7, and a
    // step of 2 leads to frame 9, its level 3.
    if (const std::optional<int> step = OwlFidget::next(level, rng().next(), bubble))
        changeSovaState(mOwl->currentFrame() + *step);
    else
        sovaLet();
}

void Owl::sovaLet() {
    // In flight or without a clip there is no perch to leave, and the call does nothing.
    const Perch* perch = mOwl ? perchOf(mOwl->currentFrame()) : nullptr;
    if (!perch)
        return;
    sensors().disableSensor(perch->hotspot);
    changeSovaState(perch->flight + rng().below(2));
}

void Owl::touched() {
    sounds().playSoundVariation("Jezero/S/SovaHouk03v", 2);
    // Tested for equality after counting, so the fourth and later touches do not award it again.
    if (++states().Jezero.sova == kTouchesForAchievement)
        global().addAchievement("Sova", mScenery.stage(), kBadgeFrom, kBadgeTo);
    sovaLet();
}

} // namespace q3::jezero
