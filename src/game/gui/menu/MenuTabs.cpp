/*
 * Creates one button for each tab, keeps track of the active one and spreads the visible ones in a
 * column or a row. Both spacing functions return a start that lies one step before the first
 * button, because `layOut` adds the step before it places each one.
 */
#include "game/gui/menu/MenuTabs.h"

#include "game/gui/menu/MenuMetrics.h"

#include <algorithm>

namespace q3 {

namespace {

/// Evenly spaced places, the first of them one step from the start.
struct Spacing {
    double start;
    double step;
};

/// The room that centred tabs are given is that of two more.
constexpr int kSpareTabs = 2;

Spacing columnSpacing(const MenuMetrics& metrics, int tabs) {
    // With a height of 800, a button scale of 1 and six tabs, the start is (800 - 640 - 20) / 2 =
    // 70, so the buttons stand from 150 to 550.
    const double step = 80 * metrics.buttonScale();
    return {(metrics.stage.y - (tabs + kSpareTabs) * step - 20 * metrics.buttonScale()) / 2, step};
}

Spacing rowSpacing(const MenuMetrics& metrics, int tabs, const DisplayObject& star) {
    if (tabs < 4) {
        const double step = 220 * metrics.scale;
        return {(metrics.stage.x - (tabs + kSpareTabs) * step + 100 * metrics.scale) / 2, step};
    }
    // From a margin as wide as the star's, up to the star.
    const double clearance = 59 * star.scaleX();
    const double left = metrics.stage.x - star.x() - clearance;
    const double room = star.x() - clearance - left;
    if (tabs == 4)
        return {left, room / 5};
    return {left - room / tabs, room / tabs};
}

} // namespace

MenuTabs::MenuTabs(Container& curtain) {
    // The order matters: `button` uses the tab's value as an index into this vector.
    for (int tab = 0; tab <= static_cast<int>(Tab::About); ++tab)
        mButtons.push_back(curtain.emplaceChild<MenuBtn>(static_cast<Tab>(tab)));
}

MenuBtn* MenuTabs::find(std::string_view name) const {
    const auto found = std::ranges::find(mButtons, name, [](const auto& button) { return button->name(); });
    return found == mButtons.end() ? nullptr : found->get();
}

void MenuTabs::setActive(Tab tab) {
    // The old button must lose its highlight before `mActive` changes, since `activeButton` looks
    // it up there.
    activeButton().setActive(false);
    mActive = tab;
    activeButton().setActive(true);
}

void MenuTabs::layOut(const MenuMetrics& metrics, const DisplayObject& star) {
    const auto tabs = static_cast<int>(
        std::ranges::count_if(mButtons, [](const auto& button) { return button->visible(); }));
    auto [place, step] = metrics.column ? columnSpacing(metrics, tabs) : rowSpacing(metrics, tabs, star);
    for (const Ref<MenuBtn>& button : mButtons) {
        button->setScale(metrics.buttonScale());
        // A hidden button takes no step, so the others close the gap.
        if (!button->visible())
            continue;
        place += step;
        if (metrics.column)
            button->setPosition(star.x() - star.width() / 1.85, place);
        else
            button->setPosition(place, metrics.stage.y + 2 - button->height() * 0.97);
    }
}

} // namespace q3
