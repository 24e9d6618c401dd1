/*
 * Layers two smoke emitters in one container, each with its own texture, vents and billow.
 */
#include "scenes/space/vesmir/SpoutSmoke.h"

#include "effects/Textures.h"
#include "effects/emitters/Smoke5.h"

namespace q3::vesmir {

namespace {

constexpr Point kSmallVents[] = {{-387, -32}, {-313, -38}, {-225, -134}, {-104, -153},
                                 {-192, 114}, {258, -133}, {16, -24},    {-167, 131}};
constexpr Billow kSmallBillow{0.1, 1.5, 0.2, 0.3, 0.1, 0.1, 1, 0.32, 0.3, 0.22, 0.2};

constexpr Point kLargeVents[] = {{394, -175}, {461, -68}, {306, 19}, {525, 45},  {121, 122}, {284, 165},
                                 {458, 143},  {61, 267},  {177, 17}, {255, 259}, {327, -98}, {274, -99}};
constexpr Billow kLargeBillow{0.2, 1.8, 0.4, 0.5, 0.2, 0.1, 1, 0.03, 0.1, 0.32, 0.3};

} // namespace

// Vents are given in the container's own coordinates, so moving the container moves the steam of
// both emitters together; the caller places it. The second emitter has twelve vents to the first
// one's eight.
Ref<Container> makeSpoutSmoke() {
    auto smoke = make<Container>();
    smoke->emplaceChild<Smoke5>(60, effectTexture("Univerzal/Gui/Smoke2"), kSmallVents, kSmallBillow);
    smoke->emplaceChild<Smoke5>(90, effectTexture("Univerzal/Gui/Smoke330"), kLargeVents, kLargeBillow);
    return smoke;
}

} // namespace q3::vesmir
