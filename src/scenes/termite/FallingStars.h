#pragma once

namespace q3 {
class ScriptedScene;
} // namespace q3

namespace q3::termite {

/// The shared star sky as the planet's tall scenes show it: the stars fall across it, a quarter turn from
/// their usual way, and do not wheel.
void addFallingStars(ScriptedScene& scene);

} // namespace q3::termite
