#pragma once

#include "engine/core/Scope.h"
#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"

#include <string>

namespace q3::louka {

class Holes;
class Vessel;

/// The bumblebee (cmelak), once freed in the tuber cave, lives in the hive. Called out, it takes pollen at a
/// first flower and then at a second, which it crosses with the first; sucking also starts the breeding tune.
class Bumblebee final : public Feature {
public:
    Bumblebee(ScriptedScene& scene, Container& layer, Container& holder, Holes& holes, Vessel& vessel);

    /// The breeding tune fades out over that many seconds, and none starts again for a while.
    void stopSlechteniLoop(double seconds = 30);
    [[nodiscard]] bool breedingTimerPending() const { return mBreedingTimer.active(); }

private:
    void tapHive();
    void tapWaiting();
    void onKvetPressed(int hole);
    void fly(int from, int to, double fps);
    void onCmelakLet(int from, int to);
    void onNadKytkou(int hole);
    void suck();
    void suckMore();
    void leaveFlower();
    void home();
    void loadShows();
    void puff(int hole);
    void startBreedingLoop();
    [[nodiscard]] TimelineMovie* flight() const;

    Ref<Container> mLayer;
    Ref<ClipSlot> mFlight;
    Holes& mHoles;
    Vessel& mVessel;
    Ref<DisplayObject> mBody;
    Ref<DisplayObject> mHead;
    Ref<DisplayObject> mProboscis;
    /// Over this hole it sucks; 0 when it does not.
    int mSucking = 0;
    /// Where it is or last took pollen: 0 its waiting spot by the hive, or a hole.
    int mAt = 0;
    /// A flower tapped while it was busy, or the target of a flight that the scene started.
    int mNext = 0;
    double mLoad = 0;
    std::string mPollen;
    int mPollenHole = 0;
    bool mHovering = false;
    TaskHandle mBreedingTimer;
};

} // namespace q3::louka
