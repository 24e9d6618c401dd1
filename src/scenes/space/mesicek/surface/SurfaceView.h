#pragma once

#include "scenes/kit/ScenePart.h"

namespace q3::mesicek {

/// The view of the surface (povrch): its layer, hotspots and features.
class SurfaceView final : public ScenePart {
public:
    using ScenePart::ScenePart;

private:
    void build() override;
};

} // namespace q3::mesicek
