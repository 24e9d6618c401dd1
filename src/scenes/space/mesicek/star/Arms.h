#pragma once

#include "engine/display/Container.h"
#include "scenes/space/mesicek/star/StarRules.h"

namespace q3 {
class TimelineMovie;
} // namespace q3

namespace q3::mesicek {

inline constexpr double kStarFps = 12;

/// The star's arms (ramena): a clip for each cell (bunka) of the rules. Every clip of an arm has the same
/// place, and its frames put it at its slot.
class Arms final : public Container {
public:
    Arms();
    ~Arms() override;

    [[nodiscard]] const StarRules& rules() const { return mRules; }

    /// The innermost cell vanishes.
    void eat(int arm);
    /// The others move in after it.
    void closeUp(int arm);
    /// The cells move out, making room for the one from the mouth.
    void spit(int arm);
    /// That one appears.
    void showInnermost(int arm);

private:
    using Clips = std::vector<Ref<TimelineMovie>>;

    Clips& clipsOf(int arm) { return mClips.at(static_cast<std::size_t>(arm)); }
    Ref<TimelineMovie> addClip(std::string_view name, int arm);
    void appendCell(Cell cell, int arm);
    void onLabel(TimelineMovie& clip, std::string_view label);
    void flyOff(int arm);
    void land(TimelineMovie& flight);

    StarRules mRules;
    std::array<Clips, StarRules::kArms> mClips;
};

} // namespace q3::mesicek
