#pragma once

#include "engine/display/DisplayObject.h"
#include "game/core/SensorQuad.h"

namespace q3 {

class TimelineMovie;

/// A state clip with a hotspot of its own inside it, on top of what its frame shows. A clip that changes
/// frame lets go of every child of the frame it leaves, that hotspot too; through this it keeps it.
class StateClip {
public:
    StateClip(TimelineMovie& clip, ISensor& hotspot);

    [[nodiscard]] TimelineMovie& clip() const { return *mClip; }
    [[nodiscard]] ISensor& hotspot() const { return *mHotspot; }

    /// Shows that frame and stops there.
    void stopAt(int frame);
    /// Plays on from that frame.
    void playFrom(int frame);

private:
    void keepHotspot() const;

    Ref<TimelineMovie> mClip;
    Ref<ISensor> mHotspot;
};

} // namespace q3
