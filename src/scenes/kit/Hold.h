#pragma once

#include "scenes/kit/Feature.h"

#include <optional>

namespace q3 {

/// What a hold does at its moments. `grab` and `move` may take the touch.
struct HoldHandlers {
    /// Whether a touch that begins now takes hold; without it every one does.
    std::function<bool()> allowed;
    Handler<const Touch&> grab = [] {};
    /// Each move of the holding finger, until it is lifted or the hold is released.
    Handler<const Touch&> move = [] {};
    /// Once a hold: its finger has been lifted, or `release` was called.
    std::function<void()> letGo = [] {};
};

/// A finger held on a hotspot, from the touch that begins on it to that touch's end, also when the hotspot
/// is switched off meanwhile. Until the finger is lifted the camera stays still for the player, and it
/// moves again when no other hold of the scene lasts.
///
///     mHold.emplace(scene, "Zebrik", HoldHandlers{.grab = [this] { mFlap->play(); }});
class Hold final : public Feature {
public:
    Hold(ScriptedScene& scene, const Names& hotspots, HoldHandlers handlers);

    /// A finger holds it and it follows that finger.
    [[nodiscard]] bool held() const { return mFollowing; }
    /// The hotspot that the finger took; empty when there is no finger.
    [[nodiscard]] std::string_view hotspot() const;
    /// Stops following the finger, which still keeps the camera still until it is lifted.
    void release();

private:
    void onTouched(const TouchEvent& event);
    void take(const Touch& touch, DisplayObject& hotspot);
    void lift();

    HoldHandlers mHandlers;
    std::optional<int> mFinger;
    Ref<DisplayObject> mHotspot;
    TaskHandle mCameraHold;
    bool mFollowing = false;
};

} // namespace q3
