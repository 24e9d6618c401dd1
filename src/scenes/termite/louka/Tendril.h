#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"

namespace q3::louka {

/// The tendril (slahoun) that grows from a hole beside the vessel and holds it down. Pulling it by hand
/// fails; the cup from the tent, poured on it, makes it let go for good.
class Tendril final : public Feature {
public:
    explicit Tendril(ScriptedScene& scene);

    /// On an ordinary entry: it holds, unless it has let go.
    void hold();
    /// The vessel comes in from space.
    void await();
    /// A take-off begins: it pulls the vessel back while it holds.
    void resist();

private:
    // The frames of its two clips, behind and in front of the vessel.
    enum Back { BackGone = 1, BackHolds, BackWaits, BackResists, BackPulled, BackPoured };
    enum Front { FrontGone = 1, FrontHolds, FrontGrips, FrontPoured, FrontResists };

    void show(int back, int front);
    void goBack(int frame);
    void goFront(int frame);
    void pull(int waypoint);
    void pulled();
    bool takeCup(const Drop& drop);
    /// Stops him, however he moves, and sends him to pour from beside the vessel.
    void sendToPour();
    void pour();
    void poured();
    void ranAway();

    /// The gnome's double while he pulls or pours, in his place in the layer.
    void showDouble(std::string_view clip, double fps);

    Ref<TimelineMovie> mBack;
    Ref<TimelineMovie> mFront;
    Ref<ClipSlot> mDouble;
};

} // namespace q3::louka
