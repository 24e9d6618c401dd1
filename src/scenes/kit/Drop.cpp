/*
 * Tells whether a released item lies on the gnome, and returns it to the inventory.
 */
#include "scenes/kit/Drop.h"

#include "game/gnome/Skritek.h"
#include "game/gui/Inventory.h"
#include "scenes/kit/Services.h"

#include <cmath>

namespace q3 {

bool Drop::onGnome() const {
    constexpr double kReach = 50;
    // Both bounds are exclusive: an offset of (49, -49) counts, (50, 0) does not.
    const Point offset = gnome().getPosition(item);
    return std::abs(offset.x) < kReach && std::abs(offset.y) < kReach;
}

bool Drop::onVisibleGnome() const {
    return gnome().visible() && onGnome();
}

void Drop::giveBack() const {
    if (&item == &fletna())
        inventory().releaseFletna();
    else
        inventory().releaseItemDragged(item);
}

} // namespace q3
