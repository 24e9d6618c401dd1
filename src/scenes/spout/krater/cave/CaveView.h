#pragma once

#include "scenes/kit/ScenePart.h"

namespace q3::krater {

/// The lava cave (jeskyne) under the crater: its two layers, the ball and the way to the devils' cave.
class CaveView final : public ScenePart {
public:
    using ScenePart::ScenePart;

private:
    void build() override;
};

} // namespace q3::krater
