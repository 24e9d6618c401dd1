#pragma once

#include "scenes/home/mustek/LeverGate.h"
#include "scenes/kit/Feature.h"
#include "scenes/kit/Hold.h"
#include "scenes/kit/Hotspot.h"
#include "scenes/kit/Placement.h"

namespace q3 {
struct StatesMustek;
}

namespace q3::mustek {

/// What tells one lever from the other.
struct LeverModel {
    LeverGate gate;
    int StatesMustek::*notch;
    /// Followed by the notch's number.
    std::string_view click;

    Point pivot;
    /// The lever's rotation less the angle at which its handle points.
    double handleOffset;
    Picture arm;
    Hotspot handle;

    /// Where it lies at the first notch, and how far it slides to the left from there.
    Picture shadow;
    double shadowSlide;
};

/// A lever (paka) of the close-up. It follows the finger, clicks at each notch and snaps to one when let go.
class Lever final : public Feature {
public:
    /// Puts the lever and then its shadow on top of `panel`.
    Lever(ScriptedScene& scene, Container& panel, const LeverModel& model);

    [[nodiscard]] DisplayObject& arm() const { return *mArm; }
    [[nodiscard]] DisplayObject& shadow() const { return *mShadow; }

private:
    void grab(const Touch& touch);
    void drag(const Touch& touch);
    void letGo();
    void show(double travel);

    [[nodiscard]] int& notch() const;
    [[nodiscard]] double rotationAt(double travel) const;
    [[nodiscard]] double shadowAt(double travel) const;

    const LeverModel& mModel;
    Ref<Container> mArm;
    Ref<DisplayObject> mHandle;
    Ref<Image> mShadow;
    /// Where the finger took the handle, from its middle.
    Point mGrip;
    Hold mHold;
    TaskHandle mArmSnap;
    TaskHandle mShadowSnap;
};

} // namespace q3::mustek
