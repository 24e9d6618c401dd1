#pragma once

#include "game/gui/menu/Curtain.h"
#include "game/gui/menu/Menu.h"
#include "game/gui/menu/MenuPages.h"
#include "game/gui/menu/MenuSound.h"
#include "game/gui/menu/MenuTabs.h"
#include "game/gui/menu/MenuTouch.h"
#include "game/gui/menu/Settings.h"

namespace q3 {

/// The inside of the menu.
struct MenuParts {
    Menu& menu;
    Curtain curtain{menu};
    MenuPages pages{curtain.cloth()};
    MenuTabs tabs{curtain.cloth()};
    MenuSound sound{};
    Settings settings{};
    MenuTouch touch{*this};

    /// Makes it the active tab and shows its page.
    void activate(Tab tab);
};

} // namespace q3
