#pragma once

#include "engine/display/Container.h"
#include "engine/time/Motion.h"

#include <memory>

namespace q3 {

class Book;
class SaveScreen;
class Settings;
struct MenuParts;

/// The curtain that the star in the corner pulls down over the scene, with its six tabs and their pages.
/// Reached as `global().guiMenu()`.
class Menu final : public Container {
public:
    // The tabs, by the names of their buttons.
    static constexpr std::string_view MENU_HELP = "Menu0";
    static constexpr std::string_view MENU_ACHIEVEMENT = "Menu1";
    static constexpr std::string_view MENU_BOOK = "Menu2";
    static constexpr std::string_view MENU_LOAD = "Menu3";
    static constexpr std::string_view MENU_SAVE = "Menu4";
    static constexpr std::string_view MENU_ABOUT = "Menu5";

    enum class Activate { No, Yes };

    /// Closed, on the load tab.
    Menu();
    ~Menu() override;

    /// False, with nothing changed, while a finger holds the menu.
    bool open(Motion motion);
    void close(Motion motion);
    [[nodiscard]] bool isOpen() const;

    /// These show or hide a tab and lay the menu out again. A hidden tab that is active stays so.
    void enableMenuByName(std::string_view tab, Activate activate = Activate::Yes);
    void disableMenuByName(std::string_view tab);
    /// Offers the achievements and the books only if the game has any.
    void matchTabsToGame();
    [[nodiscard]] std::string_view activeTab() const;

    void onResize();
    /// The menu has turned the music off, and not yet told it to come back.
    [[nodiscard]] bool silencesMusic() const;

    /// The star (hvezda).
    [[nodiscard]] DisplayObject& btnHvezda();
    /// The book from the house, and the one from the spouts.
    [[nodiscard]] Book& book();
    [[nodiscard]] Book& bookB();
    [[nodiscard]] SaveScreen& saveScreen();
    [[nodiscard]] Settings& settings();

private:
    std::unique_ptr<MenuParts> mParts;
};

} // namespace q3
