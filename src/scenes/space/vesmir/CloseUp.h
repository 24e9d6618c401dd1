#pragma once

#include "assets/timeline/TimelineMovie.h"
#include "scenes/space/vesmir/Bodies.h"
#include "scenes/space/vesmir/View.h"

namespace q3::vesmir {

/// The body at which the vessel is, drawn big, with the vessel beside it. A touch on the body lands there;
/// one on the stars opens the map.
class CloseUp : public View {
public:
    /// Without a frame for its clip, the vessel rests.
    CloseUp(Vesmir& space, std::optional<int> vesselFrame);

    void barWayToMap();

private:
    Ref<Container> buildBody();
    void setSky() const;
    void layOut(Container& layer, CameraView view) const;

    void touchBody();
    void onTakeOffOver(TimelineMovie& sender);
    void comeToRest();
    void land();
    void openMap();

    [[nodiscard]] bool readyToLand() const;
    [[nodiscard]] bool atHome() const;

    const Body& mBody;
    Ref<TimelineMovie> mUfoDetail; ///< one frame for each situation of the vessel
    bool mWantsToLand = false;
};

} // namespace q3::vesmir
