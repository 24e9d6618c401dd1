/*
 * Joins the curtain, tabs, pages, touch and sound held in `MenuParts` into one menu. Opening and
 * closing go through the curtain, whose signals then drive the sound and put the pages to rest.
 * Changes to the offered tabs end in `onResize`, which lays everything out again.
 */
#include "game/gui/menu/Menu.h"

#include "game/core/Global.h"
#include "game/core/help/HelpPuzzle.h"
#include "game/gui/achievements/Achievements.h"
#include "game/gui/books/Bookshelf.h"
#include "game/gui/menu/MenuParts.h"
#include "state/States.h"

namespace q3 {

// Does nothing for the tab that is already active. The tab's sound is left out while the menu is
// closed; `opened` starts the sound for the active tab later.
void MenuParts::activate(Tab tab) {
    if (tab == tabs.active())
        return;
    tabs.setActive(tab);
    pages.show(tab);
    if (curtain.isOpen())
        sound.onTab(tab);
}

Menu::Menu() : mParts(std::make_unique<MenuParts>(*this)) {
    MenuParts& parts = *mParts;
    touched.connect(scope(), [&parts](TouchEvent& event) { parts.touch.onTouch(event); });
    global().helpPuzzle().menuHasTouch = [&parts] { return parts.touch.following(); };
    parts.curtain.opened.connect(scope(), [&parts] { parts.sound.onMenuOpen(parts.tabs.active()); });
    parts.curtain.closed.connect(scope(), [&parts] {
        parts.sound.onMenuClosed();
        parts.pages.rest();
    });
    // Comes last, because it lays out the curtain, pages and tabs.
    matchTabsToGame();
}

Menu::~Menu() = default;

bool Menu::open(Motion motion) {
    if (mParts->touch.following())
        return false;
    mParts->tabs.activeButton().setActive(true);
    mParts->curtain.open(motion);
    return true;
}

void Menu::close(Motion motion) {
    // The finger is released first, so that it no longer holds the menu when the curtain starts to
    // close.
    mParts->touch.releaseTouch();
    mParts->tabs.activeButton().setActive(false);
    mParts->curtain.close(motion);
}

bool Menu::isOpen() const {
    return mParts->curtain.isOpen();
}

void Menu::enableMenuByName(std::string_view tab, Activate activate) {
    MenuBtn* button = mParts->tabs.find(tab);
    if (!button)
        return;
    button->setVisible(true);
    if (activate == Activate::Yes)
        mParts->activate(button->tab());
    onResize();
}

void Menu::disableMenuByName(std::string_view tab) {
    MenuBtn* button = mParts->tabs.find(tab);
    if (!button)
        return;
    if (button->tab() == Tab::Achievements)
        global().achievements().stopAll();
    button->setVisible(false);
    onResize();
}

void Menu::matchTabsToGame() {
    const auto offer = [this](std::string_view tab, bool earned) {
        // `Activate::No` keeps the current tab active when another one is merely offered.
        if (earned)
            enableMenuByName(tab, Activate::No);
        else
            disableMenuByName(tab);
    };
    offer(MENU_ACHIEVEMENT, !states().achievements.empty());
    offer(MENU_BOOK, states().Domek.vzalKnihu || states().Sopouchy.vzalKnihu);
}

std::string_view Menu::activeTab() const {
    return mParts->tabs.activeButton().name();
}

void Menu::onResize() {
    const MenuMetrics metrics = MenuMetrics::ofStage();
    // The curtain goes first: it scales and places the star, which the tabs are then laid out by.
    mParts->curtain.layOut(metrics);
    mParts->pages.layOut(metrics);
    mParts->tabs.layOut(metrics, btnHvezda());
}

// clang-format off
bool Menu::silencesMusic() const { return mParts->sound.silencesMusic(); }
DisplayObject& Menu::btnHvezda() { return mParts->curtain.star(); }
Book& Menu::book() { return mParts->pages.books().book(); }
Book& Menu::bookB() { return mParts->pages.books().bookB(); }
SaveScreen& Menu::saveScreen() { return mParts->pages.saveScreen(); }
Settings& Menu::settings() { return mParts->settings; }
// clang-format on

} // namespace q3
