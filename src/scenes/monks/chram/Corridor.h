#pragma once

#include "scenes/kit/ScenePart.h"

namespace q3::chram {

/// The shaft between the anthill and hatch 1, shown in place of the temple while the gnome climbs it, up or
/// down. Nothing can be touched in it.
class Corridor final : public ScenePart {
public:
    using ScenePart::ScenePart;

protected:
    void build() override;
};

} // namespace q3::chram
