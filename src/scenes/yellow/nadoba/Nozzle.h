#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"

namespace q3::nadoba {

/// The nozzle (nasada) beside the spout: drawn down far enough it snaps onto the spout, and pulled down there
/// it comes off again. It shows in two holders, one behind the pump and one in front of it.
class Nozzle final : public Feature {
public:
    /// The pull's frames follow the finger from this height of the middle layer down.
    static constexpr double kPullTop = 686;
    static constexpr int kPullFrames = 138;
    /// The last frame of a pull that only springs back, and of a short one.
    static constexpr int kLongestSpringBack = 95;
    static constexpr int kShortPull = 30;

    Nozzle(ScriptedScene& scene, Container& middle);

    [[nodiscard]] const Ref<ClipSlot>& backHolder() const { return mBack; }
    [[nodiscard]] const Ref<ClipSlot>& frontHolder() const { return mFront; }
    /// Once the holders are in their layer.
    void start();

private:
    void onPull(const TouchEvent& event);
    void grab();
    void pull(const Touch& touch);
    void letGo();
    void onRemoval(const TouchEvent& event);
    void takeOff(const Touch& touch);
    void showSeated();
    void showUnseated();
    void clear();

    Container& mMiddle;
    Ref<ClipSlot> mBack;
    Ref<ClipSlot> mFront;
    /// The back holder shows the pull clip that the finger drives.
    bool mDriven = false;
    bool mPulling = false;  ///< bTahaNasadu
    bool mRemoving = false; ///< bSundavaNasadu
    TaskHandle mCameraHold;
};

} // namespace q3::nadoba
