#pragma once

#include "assets/timeline/TimelineObject.h"

namespace q3 {

/// A timeline of one frame: built once each time it is handed out, and still from then on.
class TimelineSprite final : public TimelineObject {
public:
    /// Empty until `init`.
    TimelineSprite(Ref<TimelineMemoryBlock> block, int id, std::string_view name)
        : TimelineObject(std::move(block), id, name) {}

    void init() override;
};

} // namespace q3
