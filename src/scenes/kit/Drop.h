#pragma once

#include "game/core/SensorQuad.h"

namespace q3 {

class IItem;

/// An inventory item let go on an enabled hotspot.
struct Drop {
    /// The item lies within 50 of its own units of the gnome's middle, in x and in y.
    [[nodiscard]] bool onGnome() const;
    /// The same, unless he is hidden.
    [[nodiscard]] bool onVisibleGnome() const;
    [[nodiscard]] bool on(std::string_view hotspot) const { return target.name() == hotspot; }
    /// Sends the item, or the flute, back to the bar without a shake of the head.
    void giveBack() const;

    IItem& item;
    ISensor& target;
};

} // namespace q3
