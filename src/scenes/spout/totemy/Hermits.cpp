/*
 * Connects the pair of hermits to the scene: presses and clip labels are passed on to the pair,
 * and the label of their meeting also awards a badge. The handlers use the pair and its layer
 * without a check, so build() must have run before any of them fires.
 */
#include "scenes/spout/totemy/Hermits.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/Poustevnici.h"

#include <algorithm>

namespace q3::totemy {

namespace {

constexpr double kBadgeLeft = 200;
constexpr double kBadgeRight = 1700;
constexpr Point kBadgeFromHermit{30, 0};
constexpr double kBadgeRise = 150;

} // namespace

Hermits::Hermits(ScriptedScene& scene) : Feature(scene) {
    onPress("PoustevnikA", [this] { mPair->onPressedA(); });
    onPress("PoustevnikB", [this] { mPair->onPressedB(); });
    onLabel("KukA", [this] { mPair->playA(); });
    onLabel("KukAB", [this](DisplayObject& look) {
        met(look);
        mPair->playA();
    });
    onLabel("KukB", [this] { mPair->playB(); });
    onLabel("StopA", [this](TimelineMovie& look) { mPair->onLabel(look, "StopA"); });
}

void Hermits::build(Container& layer) {
    mLayer = layer;
    mPair = make<spout::Poustevnici>(
        [this](Container& clip, std::string_view name, const Rect& area) -> ISensor& {
            return scene().addHotspot(clip, {name, area});
        });
    layer.addChild(mPair);
}

/// The badge rises from beside the pair, and stays within the ground's width.
void Hermits::met(const DisplayObject& look) {
    const Container* hermit = look.parent();
    const Point at = hermit ? hermit->position() : Point{};
    const Point from = at + kBadgeFromHermit;
    // Only the target's x is clamped, to 200 to 1700. A hermit at x 1690 starts the badge at 1720,
    // and it drifts back to 1700 while it rises 150.
    const Point to{std::min(kBadgeRight, std::max(kBadgeLeft, from.x)), at.y - kBadgeRise};
    global().addAchievement("Poustevnik", *mLayer, from, to);
}

} // namespace q3::totemy
