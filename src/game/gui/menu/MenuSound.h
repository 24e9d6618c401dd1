#pragma once

#include "game/gui/menu/Tab.h"

#include <string_view>

namespace q3 {

struct MenuMetrics;

inline constexpr std::string_view kMenuClick = "Univerzal/MenuKlik";

/// Both play at full level, however far the game is turned down.
void playMenuSound(std::string_view name);
void playMenuSoundVariation(std::string_view family, int variants);

/// Turns the game's sounds and its music down behind the curtain.
class MenuSound {
public:
    void onMenuOpen(Tab tab);
    void onMenuClosed();
    /// The open menu has changed to this tab.
    void onTab(Tab tab);
    /// An achievement's loop silences the music by itself, but it is for the menu to bring it back.
    void onRingPressed();
    /// The curtain has been dragged to `y`.
    static void follow(double y, const MenuMetrics& metrics);

    [[nodiscard]] bool silencesMusic() const { return mSilencesMusic; }

private:
    void silenceMusic();
    void restoreMusic();

    bool mSilencesMusic = false;
};

} // namespace q3
