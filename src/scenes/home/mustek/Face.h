#pragma once

#include "scenes/home/mustek/Scenery.h"
#include "scenes/kit/Feature.h"

namespace q3::mustek {

/// One face (oblicej) in the rock. While it is lit its eye (oko) flickers.
class Face final : public Feature {
public:
    /// `lit` is its field in the scene's record.
    Face(ScriptedScene& scene, Scenery::Face pictures, bool& lit);

    [[nodiscard]] bool isLit() const { return mLit; }
    void toggle();

private:
    /// The eye is at its dimmest, and brightens.
    void onOkoGlowLow();
    /// The eye is at its brightest, and dims.
    void onOkoGlowHigh();
    Tween& fadeEye(double alpha, double seconds);

    Scenery::Face mPictures;
    bool& mLit;
    TaskHandle mGlowFade;
    TaskHandle mEyeFade;
};

} // namespace q3::mustek
