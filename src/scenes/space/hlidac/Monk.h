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

    void show(Pose pose);
    /// "Mnich" at his post, "Mnich2" once he has left it.
    void enableHotspot();
    void noticeGnome();
    /// He begins his story once he has turned to the gnome.
    void askForStory();
    /// He takes it at his next breath.
    void offerSeed() { mDavaSem = true; }
    void rest();

private:
    void onBreath();
    void onLookEnded();
    void onGnomeLeft();
    void hurry(double seconds);
    void whistle();
    void mixHisSounds();
    void showOneOf(Pose first);

    Ref<TimelineMovie> mClip;
    Ref<SoundChannel> mWhistle;
    bool mKoukat = false;      ///< he looks at the gnome at his next breath
    bool mKoukatFirst = false; ///< and it is the first look of this approach
    bool mVypravet = false;    ///< he tells his story at the end of his look
    bool mDavaSem = false;     ///< he is given the seed at his next breath
};

} // namespace q3::hlidac
