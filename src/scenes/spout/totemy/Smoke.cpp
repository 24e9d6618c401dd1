/*
 * Builds the smoke emitters of the ground's five layers from a table of vents, sizes and opacity.
 * Both entry points use the same builder and differ only in where the emitter goes: on top of a
 * layer, or directly above the platform within its parent.
 */
#include "scenes/spout/totemy/Smoke.h"

#include "effects/Textures.h"
#include "effects/emitters/Smoke5.h"
#include "scenes/kit/Placement.h"

#include <array>
#include <span>

namespace q3::totemy {

namespace {

constexpr int kParticles = 60;

constexpr Point kVents1[] = {{219, 992}, {1404, 1000}, {1773, 803}};
constexpr Point kVents2[] = {{244, 856}, {1070, 834}, {1860, 908}, {403, 753},
                             {458, 769}, {512, 774},  {564, 766},  {620, 761}};
constexpr Point kVents3[] = {{128, 588}, {316, 624}, {408, 598}, {1730, 474}};
constexpr Point kVents4[] = {{256, 470}, {1044, 518}, {1483, 402}, {1804, 528}};
constexpr Point kVents5[] = {{550, 564}, {804, 530}, {1398, 452}, {1634, 484}};

struct SmokeRow {
    // Views one of the vent arrays above, which last as long as the program, so the rows need no
    // copies.
    std::span<const Point> vents;
    double lowScale;
    double highScale;
    double alpha;
};

/// By layer, from 1.
const std::array<SmokeRow, 5> kRows{{
    {kVents1, 0.5, 3, 1},
    {kVents2, 0.5, 3, 1},
    {kVents3, 0.2, 3, 0.9},
    {kVents4, 0.2, 3, 0.8},
    {kVents5, 0.15, 2, 0.6},
}};

Ref<Smoke5> makeSmoke(int layer) {
    // Layers count from 1 and rows from 0; a layer outside 1 to 5 makes at() throw.
    const SmokeRow& row = kRows.at(static_cast<std::size_t>(layer - 1));
    auto smoke = make<Smoke5>(kParticles, effectTexture("Univerzal/Gui/Smoke330"), row.vents,
                              Billow{.lowScale = row.lowScale, .highScale = row.highScale});
    smoke->setAlpha(row.alpha);
    return smoke;
}

} // namespace

void addSmoke(int layer, Container& target) {
    target.addChild(makeSmoke(layer));
}

void addSmokeInFrontOf(const DisplayObject& platform) {
    insertAbove(platform, makeSmoke(2));
}

} // namespace q3::totemy
