#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/yellow/spodek2/VesselFill.h"

namespace q3 {
class Smoke3;
class TimelineObject;
} // namespace q3

namespace q3::spodek2 {

/// The periscope (periskop) by the lever: a view of the fountain vessel at the landing site above, as the
/// player has left it. While the elbow sits on the vessel's pipe, each stroke of the pump sends water up.
/// The assembled vessel holds water after ten units.
class Periscope final : public Feature {
public:
    explicit Periscope(ScriptedScene& scene);
    ~Periscope() override;

    /// A vessel that has had its ten units holds water, even if the scene was left before it showed.
    static void settleWater();
    /// The view, for the scene to put above its layers.
    [[nodiscard]] TimelineObject& view() const { return *mView; }
    /// Once the gnome is placed.
    void resume();

    [[nodiscard]] bool isOpen() const { return mOpen; }
    void open();
    void close();
    /// A stroke of the pump reaches the vessel.
    void stroke();

private:
    void place();
    void addSteam(Container& holder, int row);
    void toggle();
    void arriveAtPeriscope();
    void fillVessel();
    void onWaterRisen();
    void setSteamEnabled(bool enabled) const;

    Ref<TimelineObject> mView;
    Ref<Container> mSplashes;
    Ref<DisplayObject> mVessel;
    Ref<DisplayObject> mSpout;
    Ref<DisplayObject> mVesselFront;
    Ref<DisplayObject> mWater;
    Ref<Smoke3> mSteam;
    /// The water has been shown by a stroke of this visit.
    bool mWaterShown = false;
    bool mOpen = false;
};

} // namespace q3::spodek2
