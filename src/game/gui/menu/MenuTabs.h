#pragma once

#include "game/gui/menu/MenuBtn.h"

#include <vector>

namespace q3 {

struct MenuMetrics;

/// The buttons of the six tabs, and which of them is the active one.
class MenuTabs {
public:
    /// Puts the buttons on top of the curtain.
    explicit MenuTabs(Container& curtain);

    [[nodiscard]] MenuBtn& button(Tab tab) const { return *mButtons[static_cast<std::size_t>(tab)]; }
    /// Null for a name that is no tab's.
    [[nodiscard]] MenuBtn* find(std::string_view name) const;

    [[nodiscard]] Tab active() const { return mActive; }
    [[nodiscard]] MenuBtn& activeButton() const { return button(mActive); }
    /// Moves the highlight too.
    void setActive(Tab tab);

    /// Spreads the buttons that are visible, beside the star.
    void layOut(const MenuMetrics& metrics, const DisplayObject& star);

private:
    std::vector<Ref<MenuBtn>> mButtons;
    Tab mActive = Tab::Load;
};

} // namespace q3
