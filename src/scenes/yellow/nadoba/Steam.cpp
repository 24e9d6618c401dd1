/*
 * Shows one of two steam plumes and sets the volume of the hiss by the gnome's distance. Whether
 * steam leaks is read once, at construction; if not, no plume is made and no hiss starts. The
 * plumes must be added before start, which picks one by the state of the nozzle. From then on a
 * frame handler follows the gnome until stop clears mLeaks.
 */
#include "scenes/yellow/nadoba/Steam.h"

#include "effects/Textures.h"
#include "effects/emitters/Smoke3.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/nadoba/Layout.h"
#include "state/States.h"

namespace q3::nadoba {

namespace {

struct PlumeRow {
    Plume shape;
    double rate;
    Point overWater;
    double alpha;
};

constexpr int kParticles = 70;
constexpr PlumeRow kStrong{{10, 50, 115, 120, 0.3, 1.1, 0.02, 0.01}, 70, {1135, 454}, 0.65};
constexpr PlumeRow kWeak{{30, 70, 105, 120, 1.4, 1.8, 0.015, 0.01}, 50, {1150, 544}, 0.22};
/// The foot of the spout, from which the hiss is measured.
constexpr Point kSpoutFoot{1150, 921};

Ref<Smoke3> addPlume(Container& layer, const PlumeRow& row) {
    auto plume = layer.emplaceChild<Smoke3>(kParticles, effectTexture("Nadoba/NadobaMain/Smoke0"), row.shape);
    plume->setRate(row.rate);
    plume->setPosition(atPump(row.overWater));
    plume->setAlpha(row.alpha);
    return plume;
}

} // namespace

Steam::Steam(ScriptedScene& scene)
    : Feature(scene), mLeaks(!states().Spodek2.chobot), mNozzle(record().nasazenySosak) {
    onLabel("ParaNasada", [this] { nozzleSeated(); });
    onFrame([this] { followGnome(); });
    onDispose([this] {
        discard(mStrong);
        discard(mWeak);
    });
}

// Smoke3 is merely declared in the header; here its type is complete when the Ref members are
// destroyed.
Steam::~Steam() = default;

void Steam::addStrongPlume(Container& layer) {
    // Without a leak the Ref stays null, which showPlume checks for.
    if (mLeaks)
        mStrong = addPlume(layer, kStrong);
}

void Steam::addWeakPlume(Container& layer) {
    if (mLeaks)
        mWeak = addPlume(layer, kWeak);
}

void Steam::start() {
    if (!mLeaks)
        return;
    showPlume();
    atmoLoops().playAtmoLoop(kSteamHiss, para1Volume());
}

void Steam::nozzleSeated() {
    mNozzle = true;
    showPlume();
}

void Steam::nozzleRemoved() {
    mNozzle = false;
    showPlume();
}

void Steam::showPlume() {
    // The nozzle can be seated or removed with no plumes there, so this may have nothing to
    // switch.
    if (!mStrong || !mWeak)
        return;
    mWeak->setEnabled(mNozzle);
    mStrong->setEnabled(!mNozzle);
}

double Steam::para1Volume() {
    const Skritek& him = gnome();
    // A hidden gnome has no distance to give, so Hiss gets an empty value and settles the volume
    // without it.
    const auto distance =
        him.visible() ? std::optional(him.getDistance(kSpoutFoot.x, kSpoutFoot.y)) : std::nullopt;
    return mHiss.volume(distance, mNozzle);
}

/// The loop's volume call leaves the global volume out, so it is put in here.
void Steam::followGnome() {
    if (!mLeaks)
        return;
    const double volume = sounds().globalVolume() * para1Volume();
    // The loop is touched only when the volume changes. mPrevVolume starts at -1, which no real
    // volume equals, so the first frame sets it.
    if (volume == mPrevVolume)
        return;
    atmoLoops().volumeAtmoLoop(kSteamHiss, volume);
    mPrevVolume = volume;
}

} // namespace q3::nadoba
