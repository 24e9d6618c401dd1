/*
 * Drives the plume, burst and loop of both leaks from one table row and one state per leak. On
 * entry resume() picks the leaks from the record; during play setBlowing() turns them on and off,
 * and both switch on through start(). While a leak's following flag is set, follow() fits the
 * loop's volume to the gnome's distance on the frame callback.
 */
#include "scenes/yellow/spodek2/SteamLeaks.h"

#include "effects/Textures.h"
#include "effects/emitters/Smoke3.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/spodek2/Layout.h"
#include "state/States.h"

#include <cmath>

namespace q3::spodek2 {

namespace {

struct LeakRow {
    Point at;
    Plume plume;
    /// Where the sound comes from, and the distance within which it is at full level.
    Point source;
    double near;
    double fades;
    std::string_view loop;
    std::string_view bursts;
    std::string_view name;
};

constexpr int kParticles = 70;
constexpr double kRate = 70;
constexpr double kFadeSeconds = 0.5;
constexpr double kFollowSeconds = 0.2;

// Indexed by SteamLeaks::Leak, so the rows must stay in the order of that enum: the pipe, then the
// trunk.
const LeakRow kRows[] = {
    {{529, 337},
     {100, 150, -20, 30, 0.3, 1.5, 0.02, 0.01},
     {540, 336},
     221,
     1299,
     "Spodek2/ParaUnik01",
     "Spodek2/ParaUnik01v",
     "ParaTrubka"},
    {{1363, 385},
     {140, 145, 25, 20, 0.3, 1.1, 0.02, 0.01},
     {1426, 426},
     121,
     1199,
     "Spodek2/ParaUnik04",
     "Spodek2/ParaUnik04v",
     "ParaChobot"},
};

// The two cases ask for different places of the elbow, so at most one leak blows by the record.
bool blowsByRecord(SteamLeaks::Leak leak) {
    const auto& record = states().Spodek2;
    if (leak == SteamLeaks::Pipe)
        return record.trubka == Carried || record.trubka == AtVessel;
    return record.chobot && record.trubka == AtTub;
}

} // namespace

SteamLeaks::SteamLeaks(ScriptedScene& scene) : Feature(scene) {
    for (const Leak leak : {Pipe, Trunk}) {
        const LeakRow& row = kRows[leak];
        State& state = mLeaks[leak];
        state.plume = make<Smoke3>(kParticles, effectTexture("Spodek2/Spodek2Main/Smoke0"), row.plume);
        state.plume->setName(row.name);
        state.plume->setPosition(row.at);
        state.plume->setRate(kRate);
        state.plume->setEnabled(false);
        state.plume->setVisible(false);
    }
    // The louder one first.
    onFrame([this] {
        follow(Trunk);
        follow(Pipe);
    });
    onDispose([this] {
        for (const State& state : mLeaks)
            sounds().stopChannel(state.burst);
    });
}

SteamLeaks::~SteamLeaks() = default;

Smoke3& SteamLeaks::plume(Leak leak) const {
    return *mLeaks[leak].plume;
}

std::string_view SteamLeaks::loop(Leak leak) {
    return kRows[leak].loop;
}

// Falls in a straight line with distance. For the pipe (near 221, fades 1299) it is 1 at distance
// 221, 0.5 at 870.5 and 0 at 1520; right at the source it is about 1.17.
double SteamLeaks::loudness(Leak leak) const {
    const LeakRow& row = kRows[leak];
    return 1 - (gnome().getDistance(row.source.x, row.source.y) - row.near) / row.fades;
}

bool SteamLeaks::following(Leak leak) const {
    return mLeaks[leak].following;
}

void SteamLeaks::resume() {
    for (const Leak leak : {Pipe, Trunk})
        if (blowsByRecord(leak))
            start(leak);
}

void SteamLeaks::setBlowing(Leak leak, bool blowing) {
    State& state = mLeaks[leak];
    if (!blowing) {
        state.following = false;
        state.plume->setEnabled(false);
        // The exchange empties the handle, so disposal does not stop this burst a second time.
        sounds().stopChannel(std::exchange(state.burst, nullptr), kFadeSeconds);
        atmoLoops().stopAtmoLoop(loop(leak), kFadeSeconds);
        return;
    }
    start(leak);
    state.burst = sounds().playSoundVariation(kRows[leak].bursts, 1, loudness(leak));
}

void SteamLeaks::start(Leak leak) {
    State& state = mLeaks[leak];
    state.following = true;
    state.plume->setEnabled(true);
    atmoLoops().playAtmoLoop(loop(leak), loudness(leak), kFadeSeconds);
}

// A leak whose plume is off stays silent even with `follow` true, since follow() must not touch a
// loop that was stopped.
void SteamLeaks::setFollowing(bool follow) {
    for (State& state : mLeaks)
        state.following = follow && state.plume->enabled();
}

void SteamLeaks::follow(Leak leak) {
    State& state = mLeaks[leak];
    if (!state.following)
        return;
    // The global volume is part of the compared value, so a change of it reaches the loop even
    // while the gnome stands still.
    const double volume = sounds().globalVolume() * loudness(leak);
    if (volume == state.volume)
        return;
    atmoLoops().volumeAtmoLoop(loop(leak), volume, kFollowSeconds);
    state.volume = volume;
}

} // namespace q3::spodek2
