#pragma once

#include "game/gui/menu/MenuMetrics.h"
#include "game/gui/menu/Tab.h"

#include "engine/core/Ref.h"

namespace q3 {

class Achievements;
class Bookshelf;
class Container;
class Credits;
class SaveScreen;
class TimelineMovie;

/// What the tabs show, one page at a time.
class MenuPages {
public:
    /// Puts the pages on top of the curtain, with the load page showing.
    explicit MenuPages(Container& curtain);
    ~MenuPages();

    void show(Tab tab);
    void layOut(const MenuMetrics& metrics);
    /// Ends whatever runs on a page, since the curtain has gone up.
    void rest();
    /// Takes up again what `rest` ended on that tab's page.
    void wake(Tab tab);

    [[nodiscard]] Bookshelf& books() const { return *mBooks; }
    [[nodiscard]] SaveScreen& saveScreen() const { return *mSaveScreen; }

private:
    MenuMetrics mMetrics;
    Ref<Bookshelf> mBooks;
    Ref<TimelineMovie> mHelp;
    Ref<Achievements> mAchievements;
    Ref<SaveScreen> mSaveScreen;
    Ref<Credits> mCredits;
};

} // namespace q3
