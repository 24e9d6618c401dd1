#pragma once

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Feature.h"

namespace q3::chram {

/// The end of the game on the temple's roof: the monks sing, the gnome joins them on his flute, the stars
/// begin to turn and the credits roll. He may play for the monks again, which rolls them again.
class Ritual final : public Feature {
public:
    Ritual(ScriptedScene& scene, Container& front);

    /// On the way in from the gardens, with the gnome on the roof.
    void setUp();
    /// A walk touch ends the concert before he walks.
    void endConcert();

private:
    void start();
    void turnStars();
    void continueMonks();
    void showCredits();
    void creditsEnding();
    void repeatCredits();
    void removeCredits();
    void onFluteStarted();
    void touchMonks();
    void play();
    bool dropFlute(const Drop& drop);

    Container& mFront;
    Ref<TimelineMovie> mCredits;
    TaskHandle mNext;   ///< the ritual's or the credits' next step
    TaskHandle mFlute;  ///< his flute's start
    TaskHandle mSolo;   ///< the solo loop
    TaskHandle mRepeat; ///< the monks' second song, or the credits' repeat
    TaskHandle mStars;  ///< the stars' turning, which ending a concert does not cancel
};

} // namespace q3::chram
