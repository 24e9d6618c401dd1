#pragma once

#include "scenes/kit/Feature.h"

#include <optional>

namespace q3 {

/// A scene's music and the silence between two plays of it.
struct AmbientScore {
    std::string_view music;
    double pauseMs = 0;
    double fadeInSeconds = 0;
    /// A music whose end begins no pause.
    std::string_view noPauseAfter;
    /// While it says no, the pause is renewed.
    std::function<bool()> mayPlay;
    /// For the atmosphere, which gives way to the music and comes back in the pause.
    std::function<void()> onPlay;
    std::function<void()> onPause;
};

/// Pauses whenever a music ends, and then plays the scene's own from its start. How the first play comes
/// about differs from scene to scene and is left to each.
class AmbientMusic final : public Feature {
public:
    AmbientMusic(ScriptedScene& scene, AmbientScore score);

    /// What is left of the last pause in this level: 0 or less once it is over, none if there never was one.
    [[nodiscard]] static std::optional<double> silenceLeftMs();

private:
    void beginPause() const;
    void endPause() const;

    AmbientScore mScore;
};

} // namespace q3
