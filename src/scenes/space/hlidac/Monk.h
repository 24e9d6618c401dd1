#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class SoundChannel;
class TimelineMovie;
} // namespace q3

namespace q3::hlidac {

/// The frames of the monk's clip.
enum Pose {
    Sitting = 1, ///< four variations
    TurningToLook = 5,
    Looking = 6,
    LookingAway = 7,
    WatchingLanding = 8,
    WatchingTakeOff = 9,
    Telling = 10,
    DoneTelling = 11,
    TakingSeed = 12,
    Resting = 13, ///< beside the chest; four variations
    RestingDuringLanding = 17,
    RestingDuringTakeOff = 18,
};

/// The monk (mnich): he breathes, whistles and watches the gnome. Each pose runs to its end, where he picks
/// the next, so whoever wants something of him leaves a wish and hurries him.
class Monk final : public Feature {
public:
    explicit Monk(ScriptedScene& scene);
    ~Monk() override;

    [[nodiscard]] TimelineMovie& clip() const;
    void show(Pose pose);
    /// That of where he sits now.
    void enableHotspot();
    void noticeGnome();
    void rest();

    bool wantsToTell = false;
    bool wantsSeed = false;

private:
    void onBreath();
    void onLookEnded();
    void onGnomeLeft();
    void whistle();
    void mixHisSounds();
    void showOneOf(Pose first);

    Ref<TimelineMovie> mClip;
    Ref<SoundChannel> mWhistle;
    bool mKoukat = false;      ///< he looks at the gnome at his next breath
    bool mKoukatFirst = false; ///< and it is the first look of this approach
};

} // namespace q3::hlidac
