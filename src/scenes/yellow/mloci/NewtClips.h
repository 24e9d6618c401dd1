#pragma once

#include <string_view>

namespace q3 {
class TimelineMovie;
class TimelineObject;
} // namespace q3

namespace q3::mloci {

/// What the newts' song asks of the newts on the rock.
class NewtClips {
public:
    virtual ~NewtClips() = default;

    /// The clip of that name in the newt's holder, put there unless it is there already.
    virtual TimelineObject& replaceMlokAnim(std::string_view newt, std::string_view clip) = 0;
    /// The soprano's head, whose frames show her song; null while her clip has none.
    [[nodiscard]] virtual TimelineMovie* sopranoHead() const = 0;
};

} // namespace q3::mloci
