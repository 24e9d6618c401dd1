/*
 * Adds three mosquito animations to the middle layer and speeds them up for short bursts. A
 * countdown picks one at random and then starts itself again, while a press stirs all of them and
 * leaves the countdown running.
 */
#include "scenes/yellow/spodek1/Mosquitoes.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Kit.h"

namespace q3::spodek1 {

namespace {

constexpr std::pair<std::string_view, Point> kMosquitoes[] = {
    {"Komar1", {741.85, 395.7}}, {"Komar2", {906.95, 406.65}}, {"Komar3", {1053.8, 313.95}}};

constexpr double kPeak = 50;
constexpr double kRate = 30;
constexpr double kLeastPause = 2;
constexpr double kPauseSpread = 3;

} // namespace

Mosquitoes::Mosquitoes(ScriptedScene& scene, Container& middle) : Feature(scene) {
    for (const auto& [name, at] : kMosquitoes)
        mMosquitoes.push_back(scene.addAnimation(middle, name, at).cast<TimelineMovie>());
    onAnyPress([this](std::string_view, const Touch&) {
        // Each draws its own number, so they don't move in step.
        for (const auto& mosquito : mMosquitoes)
            mosquito->speedUp(kPeak, 1 + rng().next(), kRate);
    });
    dartLater();
}

Mosquitoes::~Mosquitoes() = default;

void Mosquitoes::dartLater() {
    // A draw of 0.5 gives a pause of 3.5.
    mNextDart.start(scope(), kLeastPause + kPauseSpread * rng().next());
}

void Mosquitoes::dart() {
    mMosquitoes.at(rng().below(static_cast<int>(mMosquitoes.size())))
        ->speedUp(kPeak, 1 + 2 * rng().next(), kRate);
    dartLater();
}

} // namespace q3::spodek1
