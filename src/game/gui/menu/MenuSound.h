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
    /// The curtain has been dragged to `y`.
    static void follow(double y, const MenuMetrics& metrics);

    /// The music is quieter than its scene wants it, or still on its way back.
    [[nodiscard]] bool silencesMusic() const;

private:
    void silenceMusic();
    void restoreMusic();

    /// By the clock, in milliseconds.
    double mMusicBackAt = 0;
};

} // namespace q3
