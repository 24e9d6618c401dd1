#pragma once

#include <string_view>

namespace q3 {
class TimelineMovie;
} // namespace q3

namespace q3::mloci {

/// What the newts' song asks of the newts on the rock.
class NewtClips {
public:
    virtual ~NewtClips() = default;

    /// Puts the clip of that name in the newt's holder unless it is there already; the clip when it is a
    /// movie, else null.
    virtual TimelineMovie* replaceMlokAnim(std::string_view newt, std::string_view clip) = 0;
    /// The soprano's head, whose frames show her song; null while her clip has none.
    [[nodiscard]] virtual TimelineMovie* sopranoHead() const = 0;
    /// The song's own label to the scene: the finale begins.
    virtual void songLabel(std::string_view label) = 0;
};

} // namespace q3::mloci
