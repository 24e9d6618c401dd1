#pragma once

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"

#include <array>

namespace q3::mustek {

class Lamp;

/// The rig of logs (konstrukce) and its motor, which takes it to the height that the levers ask for and then
/// swings it to their column. The second strike (uder) on the rock brings it down as the footbridge (lavka).
class Construction final : public Feature {
public:
    Construction(ScriptedScene& scene, Ref<ClipSlot> holder, Lamp& lamp);

private:
    void addClipCues();
    void pressStart();
    void startMotor();
    void stopMotor();
    /// Up or down, to the height that the lever asks for.
    void hoist();
    /// It has been lowered (spusteno) or raised to that height.
    void onSpusteno(TimelineMovie& clip, int height);
    void swing();
    void knockOver();
    void strike();
    void fall();

    /// A clip that is current already is not restarted.
    TimelineMovie& replaceKonstrukceAnim(std::string_view name);
    /// They go back to their pools with the clip that placed them.
    void forgetParts();

    Ref<ClipSlot> mHolder;
    Lamp& mLamp;
    /// The wooden pieces (drevo) that are still to drop, one at each strike.
    std::array<Ref<TimelineMovie>, 2> mPieces;
    bool mMotorRuns = false;
    /// Set as the swing begins, before it strikes.
    bool mHasSwungAtRock;
};

} // namespace q3::mustek
