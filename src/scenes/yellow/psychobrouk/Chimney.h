#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/kit/Hold.h"

#include <array>

namespace q3 {
class Smoke3;
class TimelineMovie;
} // namespace q3

namespace q3::psychobrouk {

class Scenery;

/// The chimney (kominek) over the cook's house. Held shut, its smoke pours out of the cook's window, and
/// after a while the cook runs out coughing. The smoke is only there in normal mode.
class Chimney final : public Feature {
public:
    Chimney(ScriptedScene& scene, Scenery& scenery);
    ~Chimney() override;

    /// The chimney's smoke, its clip, and the dust, window and door smoke.
    void build(Container& layer);
    [[nodiscard]] bool held() const { return mHeld; }
    /// Whether the smoke's next step or the cook's run is still to come.
    [[nodiscard]] bool timeoutPending() const { return mTimeout.active(); }
    /// The cook went back in while the chimney is held: he comes out again before long.
    void smokeOutAgain();
    void forgetTimeout() { mTimeout.cancel(); }
    /// Let go, if it is held.
    void onKominekReleased();
    /// In the trance the smoke goes.
    void removeSmoke();
    void setWindowRate(double rate) const;
    /// The smoke that the open door lets out, when there is smoke.
    void startDoorSmoke(double rate) const;
    void setDoorRate(double rate) const;

private:
    enum Plume { ChimneySmoke, Dust, WindowSmoke, DoorSmoke };

    void hold();
    void closed();
    void smokeThickens();
    [[nodiscard]] bool smoking() const { return bool(mSmoke[ChimneySmoke]); }
    void addSmoke(Container& layer, Plume plume);

    Scenery& mScenery;
    Hold mHold;
    Ref<TimelineMovie> mClip;
    std::array<Ref<Smoke3>, 4> mSmoke;
    TaskHandle mTimeout;
    bool mHeld = false;
};

} // namespace q3::psychobrouk
