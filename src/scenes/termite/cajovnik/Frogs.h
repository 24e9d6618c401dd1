#pragma once

#include "scenes/kit/Feature.h"

#include <array>
#include <string_view>

namespace q3 {
class TimelineMovie;
} // namespace q3

namespace q3::cajovnik {

/// Three frogs in the pond: touched, one dives with a croak and a ripple, and comes up again somewhere
/// near when the other two are under, so that the pond is never empty for long.
class Frogs final : public Feature {
public:
    static constexpr std::array<std::string_view, 3> kClips = {"Zaba1", "Zaba2", "Zaba3"};
    /// The holder of the ripples, under the frogs.
    static constexpr std::string_view kRipples = "Kruhy";

    Frogs(ScriptedScene& scene, Container& stage);

private:
    struct Frog {
        Ref<TimelineMovie> clip;
        bool up = true;
    };

    void dive(int frog);
    void down(int frog);
    void callUp(int frog);
    /// When both others are down, one of them comes up.
    void callAnotherAfter(int frog);
    void moveToNewPlace(int frog);
    void ripple(const TimelineMovie& at);
    [[nodiscard]] Frog& frog(int number) { return mFrogs.at(static_cast<std::size_t>(number - 1)); }

    Container& mStage;
    Ref<Container> mRipples;
    std::array<Frog, 3> mFrogs;
    int mZabaSoundNum = 1;
};

} // namespace q3::cajovnik
