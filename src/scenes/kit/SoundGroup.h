#pragma once

#include "scenes/kit/Feature.h"

#include <optional>
#include <span>

namespace q3 {

/// How loud something is from one point of the gnome's way.
struct Loudness {
    std::string_view walkLabel;
    double volume = 0;
    /// With a waypoint the row holds when he leaves the label for it; without, when he reaches the label.
    std::optional<int> towards;
};

/// A sound group of the level whose volume follows the gnome, so that its source is heard from where he is.
///
///     constexpr Loudness kKnocking[] = {{"P7", 0.7}, {"P8", 0.9}, {"P10", 0.6, 9}};
///     add<SoundGroup>("Datel", kKnocking);
class SoundGroup final : public Feature {
public:
    SoundGroup(ScriptedScene& scene, std::string_view name, std::span<const Loudness> table);

    [[nodiscard]] double volume() const;
    void setVolume(double volume) const;
    /// The table counts only while this holds.
    void followWhile(std::function<bool()> condition) { mFollows = std::move(condition); }

private:
    void apply(const Loudness& row) const;

    std::string mName;
    std::function<bool()> mFollows;
};

} // namespace q3
