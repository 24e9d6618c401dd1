#include "scenes/termite/brambory/Tubers.h"

#include "game/core/camera/Camera.h"
#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/brambory/Bee.h"
#include "scenes/termite/brambory/Layout.h"
#include "state/States.h"

#include <fmt/format.h>

namespace q3::brambory {

namespace {

constexpr std::string_view kGrabSound = "Brambory/BramChyt01v";
constexpr std::string_view kLetters = "ABCDEFGH";
// The walk hotspots that the gate shuts off, on his side of it and on the other.
constexpr std::string_view kCaveWalkHotspots[] = {"P0", "P1", "P2", "P3"};
constexpr std::string_view kCorridorWalkHotspots[] = {"P3", "P4", "P5", "P6", "P7"};

/// What a tuber's clip reports on arriving: its letter and the height reached.
constexpr std::string_view kArrivals[] = {"A1", "A2", "B1", "B2", "B3", "C1", "C2", "C3", "D1", "D2",
                                          "D3", "E1", "E2", "F1", "F2", "F3", "G1", "G2", "H1", "H2"};

Names tuberHotspots() {
    Names names{};
    names.list.clear();
    for (const std::string_view name : TuberPuzzle::hotspots())
        names.list.emplace_back(name);
    return names;
}

std::string clipName(char tuber, int from, int to) {
    return fmt::format("Hliza{}{}{}", tuber, from, to);
}

/// The clip that shows a tuber standing at its height: one that moves it on from there. H only ever goes
/// down from the top, and only rises from its middle height.
std::string standingClip(char tuber, int height) {
    if (tuber == 'H')
        return height == 1 ? clipName(tuber, 1, 3) : clipName(tuber, height, height - 1);
    if (height == 1)
        return clipName(tuber, 1, 2);
    if (height == TuberPuzzle::lowest(tuber))
        return clipName(tuber, height, height - 1);
    return clipName(tuber, height, height + 1);
}

/// Where he is, or where he is going: a standing gnome has no goal of his own.
bool gnomeInCave() {
    return inCave(gnome().isWalking() ? gnome().WPToId() : gnome().WPCurrentId());
}

void setEnabled(std::span<const std::string_view> hotspots, bool enabled) {
    for (const std::string_view name : hotspots)
        enabled ? sensors().enableSensor(name) : sensors().disableSensor(name);
}

/// Shows the clip of that name, or keeps it if the holder shows it already.
TimelineMovie& replaceHlizaAnim(ClipSlot& holder, const std::string& name) {
    return holder.shows(name) ? holder.clip() : holder.show(name);
}

} // namespace

Tubers::Tubers(ScriptedScene& scene, const Holders& holders, Bee& bee)
    : Feature(scene), mHolders(holders), mBee(bee), mPuzzle(states().Brambory),
      mHold(scene, tuberHotspots(),
            {.grab = [this] { grab(); },
             .move = [this](const Touch& touch) { drag(touch); },
             .letGo = [this] { letGo(); }}) {
    for (const std::string_view label : kArrivals)
        onLabel(label, [this, label](TimelineMovie& clip) { arrived(label, clip); });
    onLabel("H3", [this] {
        holder('H').show(clipName('H', 3, 2));
        states().Brambory.H = 3;
    });
}

void Tubers::showHeights() {
    for (const char tuber : kLetters) {
        TimelineMovie& clip = replaceHlizaAnim(holder(tuber), standingClip(tuber, mPuzzle.height(tuber)));
        // H stays up while the bee is still in the cave, which needs it up to leave.
        if (tuber == 'H' && mPuzzle.height('H') == 1 && states().Brambory.cmelak < 6)
            clip.stop();
    }
}

void Tubers::initHlizySensors() {
    for (const std::string_view name : TuberPuzzle::hotspots()) {
        const char tuber = name[0];
        if (mPuzzle.height(tuber) == name[1] - '0' && !moving(tuber))
            sensors().enableSensor(name);
    }
}

void Tubers::disableHotspots() {
    setEnabled(TuberPuzzle::hotspots(), false);
}

void Tubers::lowerH() {
    holder('H').show(clipName('H', 1, 3));
    states().Brambory.H = 3;
}

void Tubers::grab() {
    sounds().playSoundVariation(kGrabSound, 1);
    mTaha = mHold.hotspot();
    camera().disableZoomImmediate();
}

void Tubers::drag(const Touch& touch) {
    if (mTaha.empty() || touch.position.y <= touch.previousPosition.y)
        return;
    // The gate cannot close on him while he is on his way through it.
    if (mTaha == "A1" && gnome().isWalking() && gnome().WPToId() == kCaveMouth)
        return;
    const std::vector<TuberStep> steps = mPuzzle.pull(mTaha, [this](char tuber) { return moving(tuber); });
    if (steps.empty())
        return;
    for (const TuberStep& step : steps)
        make(step);
    sensors().disableSensor(mTaha);
    mTaha.clear();
}

void Tubers::letGo() {
    mTaha.clear();
    if (!mBee.escaping())
        camera().setZoomEnabled(true);
}

void Tubers::make(const TuberStep& step) {
    if (TuberPuzzle::hasHotspot(step.tuber, step.from))
        sensors().disableSensor(fmt::format("{}{}", step.tuber, step.from));
    const bool rising = step.to < step.from;
    if (step.tuber == 'A')
        rising ? scene().setWalkHotspotsEnabled(true) : closeCorridor();
    if (step.tuber == 'H' && step.to == 1)
        mBee.escape();
    replaceHlizaAnim(holder(step.tuber), clipName(step.tuber, step.from, step.to)).play();
}

void Tubers::arrived(std::string_view label, TimelineMovie& clip) {
    clip.stop();
    if (gnomeInCave() && TuberPuzzle::hasHotspot(label[0], label[1] - '0'))
        sensors().enableSensor(label);
}

void Tubers::closeCorridor() {
    if (gnome().isStandingAt(kCaveMouth))
        gnome().onSensorPressed(kInsideCave, Order::Forced);
    if (gnome().WPToId() > kCaveMouth)
        setEnabled(kCaveWalkHotspots, false);
    else
        setEnabled(kCorridorWalkHotspots, false);
}

bool Tubers::moving(char tuber) const {
    const ClipSlot& slot = holder(tuber);
    return !slot.empty() && slot.clip().isPlaying();
}

ClipSlot& Tubers::holder(char tuber) const {
    return *mHolders.at(kLetters.find(tuber));
}

} // namespace q3::brambory
