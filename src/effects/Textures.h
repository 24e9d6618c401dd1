#pragma once

#include "engine/render/Texture.h"

#include <array>
#include <string_view>

namespace q3 {

/// Five puffs of one atlas.
using SmokeTextures = std::array<Ref<Texture>, 5>;

/// The image of that key. Throws when there is none.
[[nodiscard]] Ref<Texture> effectTexture(std::string_view key);
/// The images whose keys are `prefix`, such as "Univerzal/Gui/Smoke", and a digit from 0 to 4.
[[nodiscard]] SmokeTextures smokeTextures(std::string_view prefix);

} // namespace q3
