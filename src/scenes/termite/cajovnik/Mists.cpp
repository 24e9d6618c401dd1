/*
 * Carries two copies of one fog picture leftward on every frame and, once both have passed the
 * left limit, sets them down again on the right with new heights and opacities.
 */
#include "scenes/termite/cajovnik/Mists.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/Placement.h"

#include <algorithm>

namespace q3::cajovnik {

namespace {

/// Units a second, leftward.
constexpr std::array kSpeeds = {60.0, 80.0};
constexpr double kGone = -600;
constexpr double kLeastAlpha = 0.15;
constexpr double kAlphaSpread = 0.15;

// Draws afresh at each call, from 0.15 up to just under 0.3.
double alpha() {
    return kLeastAlpha + kAlphaSpread * rng().next();
}

} // namespace

Mists::Mists(ScriptedScene& scene, Container& layer, std::string_view image) : Feature(scene) {
    const double firstX = 1920 * rng().next();
    mBanks[0] = addImage(layer, image, {.at = {firstX, 250 + 150 * rng().next()}, .alpha = alpha()});
    // The second is the first turned upside down, a little behind it.
    mBanks[1] = addImage(layer, image,
                         {.at = {firstX + 600 + 300 * rng().next(), 450 + 150 * rng().next()},
                          .scale = {-1, -1},
                          .alpha = alpha()});
    onFrame([this](double seconds) { drift(seconds); });
}

void Mists::drift(double seconds) {
    for (std::size_t bank = 0; bank < mBanks.size(); ++bank)
        mBanks[bank]->setX(mBanks[bank]->x() - kSpeeds[bank] * seconds);
    if (std::ranges::all_of(mBanks, [](const Ref<DisplayObject>& bank) { return bank->x() < kGone; }))
        comeBack();
}

void Mists::comeBack() {
    // From 1980 the first bank needs 2580 / 60 = 43 seconds to pass -600; the second needs 41 to
    // 45, depending on its draw, so either may be the last to go.
    mBanks[0]->setPosition(1980, 200 + 150 * rng().next());
    mBanks[1]->setPosition(2680 + 300 * rng().next(), 450 + 150 * rng().next());
    for (const Ref<DisplayObject>& bank : mBanks)
        bank->setAlpha(alpha());
}

} // namespace q3::cajovnik
