#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class Smoke3;
class SoundChannel;
} // namespace q3

namespace q3::spodek2 {

/// The two steam leaks (para): leak 1 at the open end of the pipe while the elbow sits neither at the tub nor
/// at the drain, leak 2 at the trunk while the trunk is down and the elbow feeds the tub. Each has a plume, a
/// burst as it starts and a loop that grows as the gnome comes near.
class SteamLeaks final : public Feature {
public:
    enum Leak { Pipe, Trunk };

    explicit SteamLeaks(ScriptedScene& scene);
    ~SteamLeaks() override;

    /// The plumes, in their places, for the middle layer.
    [[nodiscard]] Smoke3& plume(Leak leak) const;
    /// On entry: those that blow by the record, without a burst.
    void resume();
    void setBlowing(Leak leak, bool blowing);
    /// The leak's loop no longer follows the gnome; with `follow` it does again while its plume is on.
    void setFollowing(bool follow);
    /// How loud the loop is from where he stands; above 1 close by.
    [[nodiscard]] double loudness(Leak leak) const;
    [[nodiscard]] bool following(Leak leak) const;
    [[nodiscard]] static std::string_view loop(Leak leak);

private:
    struct State {
        Ref<Smoke3> plume;
        Ref<SoundChannel> burst;
        bool following = false;
        /// Applied last; -1 so that the first frame applies one.
        double volume = -1;
    };

    void start(Leak leak);
    void follow(Leak leak);

    std::array<State, 2> mLeaks;
};

} // namespace q3::spodek2
