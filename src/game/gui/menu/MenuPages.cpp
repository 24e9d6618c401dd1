/*
 * Holds the pages that hang on the menu's curtain and lets the chosen tab decide which of them is
 * in view. `show` switches between them, and `layOut` stores the metrics that a later `show` hands
 * to the bookshelf, so a layout belongs before the first visit to the books. `rest` ends what is
 * running but does not record the tab, which the caller passes back to `wake`. Load and Save share
 * a single page, told apart by `initAs`.
 */
#include "game/gui/menu/MenuPages.h"

#include "assets/Assets.h"
#include "game/core/Global.h"
#include "game/core/help/HelpPuzzle.h"
#include "game/gui/achievements/Achievements.h"
#include "game/gui/books/Bookshelf.h"
#include "game/gui/menu/Credits.h"
#include "game/gui/saves/SaveScreen.h"

#include <algorithm>
#include <cmath>

namespace q3 {

namespace {

void place(DisplayObject& page, double x, double y, double scale) {
    page.setPosition(std::trunc(x), std::trunc(y));
    page.setScale(scale);
}

} // namespace

MenuPages::MenuPages(Container& curtain)
    : mBooks(make<Bookshelf>()), mHelp(assets().getMovie("BookHelp")), mAchievements(global().achievements()),
      mSaveScreen(make<SaveScreen>(global().saveSlots())), mCredits(make<Credits>()) {
    for (const Ref<DisplayObject>& page :
         std::initializer_list<Ref<DisplayObject>>{mBooks, mHelp, mAchievements, mSaveScreen, mCredits}) {
        curtain.addChild(page);
        // This agrees with `MenuTabs`, whose active tab starts as `Tab::Load`.
        page->setVisible(page == mSaveScreen);
    }
    mHelp->stop();
}

MenuPages::~MenuPages() = default;

void MenuPages::show(Tab tab) {
    // The test has to come before the visibility changes: once the page is hidden, its loops would
    // be passed over and play on.
    if (mAchievements->visible())
        mAchievements->stopAll();
    mAchievements->setVisible(tab == Tab::Achievements);

    if (tab == Tab::Help)
        global().helpPuzzle().show(*mHelp);
    else
        global().helpPuzzle().hide(*mHelp);

    mSaveScreen->setVisible(tab == Tab::Load || tab == Tab::Save);
    if (mSaveScreen->visible())
        mSaveScreen->initAs(tab == Tab::Load ? SavePage::Load : SavePage::Save);

    if (tab == Tab::About)
        mCredits->show();
    else
        mCredits->hide();

    mBooks->setVisible(tab == Tab::Books);
    if (mBooks->visible())
        mBooks->initBooks(mMetrics);
}

void MenuPages::layOut(const MenuMetrics& metrics) {
    mMetrics = metrics;
    const auto [width, height] = metrics.stage;
    const double scale = metrics.scale;

    mSaveScreen->cancel();
    place(*mSaveScreen, width / 2, 0.46 * height, scale);

    // These keep clear of a column of tabs.
    const double beside = metrics.column ? 1 : 0;
    // Beside a column the page moves left by 25 button units, half of the 50, and it is not
    // enlarged beyond its own size.
    place(*mAchievements, (width - beside * 50 * metrics.buttonScale()) / 2, height / 2,
          std::min(1.0, scale));
    mCredits->setPosition(width / 2 - beside * 30 * scale, height / 2);
    mCredits->setScale(scale);

    place(*mHelp, 0.496 * width, height / 2, scale * (metrics.column ? 1.2 : 1.1));
    mHelp->setPivot(0, metrics.column ? -25 : 0);
    // Hidden books wait for `show`, which lays them out with the stored metrics.
    if (mBooks->visible())
        mBooks->initBooks(metrics);
}

void MenuPages::rest() {
    mAchievements->stopAll();
    mCredits->pause();
    if (mHelp->visible())
        global().helpPuzzle().hide(*mHelp);
    mSaveScreen->cancel();
}

void MenuPages::wake(Tab tab) {
    // `MenuTouch` calls this at a press on the open menu too, so a help page that is still showing
    // must not be shown afresh.
    if (tab == Tab::Help && !mHelp->visible())
        global().helpPuzzle().show(*mHelp);
    mCredits->resume();
}

} // namespace q3
