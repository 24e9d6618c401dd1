#pragma once

#include "assets/DesignArea.h"
#include "scenes/kit/Feature.h"

namespace q3 {

/// A bank of fog that drifts to the right and, once past `limit`, comes in again from the left.
///
///     add<Fog>(addImage(sky, "Domek/DomekPozadi/Mlha1", {.at = {-857.5, 317}}), 50);
class Fog final : public Feature {
public:
    /// `speed` is in units a second. Without a `restart` it starts again just left of the picture.
    Fog(ScriptedScene& scene, const Ref<DisplayObject>& bank, double speed, double limit = kGameWidth,
        std::optional<double> restart = {});
};

} // namespace q3
