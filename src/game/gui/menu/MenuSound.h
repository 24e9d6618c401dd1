#pragma once

#include "game/gui/menu/Tab.h"

#include <string_view>

namespace q3 {

class Achievements;
struct MenuMetrics;

inline constexpr std::string_view kMenuClick = "Univerzal/MenuKlik";

/// Both play at full level, however far the game is turned down.
void playMenuSound(std::string_view name);
void playMenuSoundVariation(std::string_view family, int variants);

/// Turns the game's sounds and its music down behind the curtain.
class MenuSound {
public:
    explicit MenuSound(const Achievements& achievements) : mAchievements(achievements) {}

    void onMenuOpen(Tab tab);
    void onMenuClosed();
    /// The open menu has changed to this tab.
    void onTab(Tab tab);
    /// The curtain has been dragged to `y`.
    void follow(double y, const MenuMetrics& metrics) const;

    /// The music is quieter than its scene wants it, or still on its way back.
    [[nodiscard]] bool silencesMusic() const;

private:
    [[nodiscard]] double lowestVolume() const;
    void silenceMusic();
    void restoreMusic();

    const Achievements& mAchievements;
    /// By the clock, in milliseconds.
    double mMusicBackAt = 0;
};

} // namespace q3
