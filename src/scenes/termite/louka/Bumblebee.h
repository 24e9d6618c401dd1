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
    [[nodiscard]] bool breedingTimerPending() const { return dcSlechteni.active(); }

private:
    void tapHive();
    void tapWaiting();
    void onKvetPressed(int hole);
    void showFlight(int from, int to, double fps);
    /// The head of the present flight, whose second pose sucks; null, said in the log, while none is placed.
    [[nodiscard]] TimelineMovie* head() const;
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
    /// Shows its present flight; empty while it is in the hive.
    Ref<ClipSlot> animCmelak;
    Holes& mHoles;
    Vessel& mVessel;
    Ref<DisplayObject> mBody;
    Ref<DisplayObject> mHead;
    Ref<DisplayObject> mProboscis;
    /// Over this hole it sucks; 0 when it does not.
    int mNadKytkou = 0;
    /// Where it is or last took pollen: 0 its waiting spot by the hive, or a hole.
    int mZKytky = 0;
    /// A flower tapped while it was busy, or the target of a flight that the scene started.
    int mKeKytce = 0;
    /// The pollen it carries: 0.6 after its first flower, above 1 after its second.
    double mNesePylu = 0;
    /// The type and the hole of the flower of its first load.
    std::string mPylTyp;
    int mPylZKytky = 0;
    /// It hovers above a flower with its first load, waiting to be sent on.
    bool bCekaNad = false;
    /// Runs while the breeding tune plays and for a while after it, so that none starts meanwhile.
    TaskHandle dcSlechteni;
};

} // namespace q3::louka
