#pragma once

#include "scenes/kit/Feature.h"

#include <optional>

namespace q3 {

/// A bank of fog or cloud that drifts across the scene and, once past `limit`, comes in again from the other
/// side.
///
///     add<Fog>(addImage(sky, "Domek/DomekPozadi/Mlha1", {.at = {-857.5, 317}}), 50);
class Fog final : public Feature {
public:
    /// `speed` is in units a second, to the left when it is below 0. Without a `limit` it goes just out of
    /// the design area; without a `restart` it starts again just outside the other side.
    Fog(ScriptedScene& scene, const Ref<DisplayObject>& bank, double speed, std::optional<double> limit = {},
        std::optional<double> restart = {});
};

} // namespace q3
