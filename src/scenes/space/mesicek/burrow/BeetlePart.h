#pragma once

#include "assets/timeline/TimelineMovie.h"

namespace q3::mesicek {

/// A clip that one of the beetle's frames places. The beetle drops it again when it changes frames, and from
/// then on it is left alone.
class BeetlePart {
public:
    void take(TimelineMovie& clip) { mClip = clip; }

    /// Null while it is not there.
    [[nodiscard]] TimelineMovie* clip() const { return mClip && mClip->parent() ? mClip.get() : nullptr; }

private:
    Ref<TimelineMovie> mClip;
};

} // namespace q3::mesicek
