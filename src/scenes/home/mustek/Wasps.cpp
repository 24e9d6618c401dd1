/*
 * Sends wasps out of the nest and keeps them circling while enough of them fly. Labels in the
 * clips drive it: some ask for a number of wasps, one lets a wasp choose between another round and
 * going home, and one marks its return. The number in flight is copied to the state at each
 * change, so that the constructor can send them out again.
 */
#include "scenes/home/mustek/Wasps.h"

#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::mustek {

namespace {

/// The fewest wasps that keep each other flying.
constexpr int kSwarm = 3;
constexpr double kChanceOfGoingHome = 0.15;
/// So many buzz at full volume.
constexpr double kLoudestSwarm = 6;

// A wasp's frames.
constexpr int kInside = 1;
constexpr int kLoopStart = 3;

void buzz(double volume) {
    sounds().playSoundVariation("Mustek/Hovada01v", 8, volume);
}

} // namespace

Wasps::Wasps(ScriptedScene& scene, Ref<Container> swarm) : Feature(scene), mSwarm(std::move(swarm)) {
    for (const int count : {1, 2, 3, 4, 6})
        onLabel("Vosy" + std::to_string(count), [this, count] { startVosy(count); });
    onLabel("Vosa", [this](TimelineMovie& wasp) { circleAgainPerhaps(wasp); });
    onLabel("VosaPryc", [this](TimelineMovie& wasp) { comeHome(wasp); });

    if (!states().Mustek.lavka && states().Mustek.vosy > 0)
        stir(states().Mustek.vosy);
}

void Wasps::startVosy(int count) {
    // Two wasps asked for with none out become three, which gives 3 / 6 = 0.5.
    buzz(stir(count) / kLoudestSwarm);
}

void Wasps::startVosa() {
    // If the wasp drawn is already out, nothing flies and nothing is heard.
    if (sendOut(rng().below(mSwarm->numChildren())))
        buzz(rng().between(0.1, 0.4));
    states().Mustek.vosy = mOut;
}

int Wasps::stir(int count) {
    // One more goes along when fewer than three are flying, which helps a small group to reach the
    // number that keeps circling.
    if (mOut < kSwarm)
        ++count;
    for (int index = mSwarm->numChildren() - 1, sent = 0; index >= 0 && sent < count; --index)
        if (sendOut(index))
            ++sent;
    states().Mustek.vosy = mOut;
    return count;
}

// Only a wasp at rest inside is sent, so none is counted twice in mOut.
bool Wasps::sendOut(int index) {
    const auto wasp = mSwarm->childAt(index).cast<TimelineMovie>();
    if (wasp->currentFrame() != kInside)
        return false;
    wasp->gotoAndPlay("Vylet");
    wasp->speedUp(30, 1.5, 20);
    ++mOut;
    return true;
}

void Wasps::circleAgainPerhaps(TimelineMovie& wasp) const {
    // Without the jump back the clip simply plays on past the loop.
    if (states().Mustek.lavka || mOut < kSwarm || rng().chance(kChanceOfGoingHome))
        return;
    wasp.gotoAndPlay(kLoopStart);
    const double peakFps = rng().between(25, 45);
    wasp.speedUp(peakFps, rng().between(1, 2), 25);
}

void Wasps::comeHome(TimelineMovie& wasp) {
    wasp.gotoAndStop(kInside);
    states().Mustek.vosy = --mOut;
}

} // namespace q3::mustek
