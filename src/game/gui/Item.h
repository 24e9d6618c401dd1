#pragma once

#include "game/gui/IItem.h"

namespace q3 {

class TimelineMovie;

/// An entry of the inventory bar. Its movie rests at the label "start", is picked up from there to "stop",
/// and is put down from there round to "start".
class Item final : public IItem {
public:
    /// Throws for an id that names no timeline.
    explicit Item(std::string_view id);
    ~Item() override;

    /// Empty when the id's timeline has only one frame; such an entry has no width and takes no touch.
    [[nodiscard]] const Ref<TimelineMovie>& movie() const { return mMovie; }

    void release() override;
    void onStartDrag(const Touch& touch) override;
    void onStopDrag() override { release(); }
    void onDrag(Point pos) override { setPosition(pos - dragOffset()); }
    void dispose() override;

private:
    void play();

    Ref<TimelineMovie> mMovie;
};

} // namespace q3
