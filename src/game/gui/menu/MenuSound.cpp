/*
 * Lowers the game's global volume as the curtain comes down and fades the music out on the tabs
 * that want silence. `mSilencesMusic` remembers that the menu owes the music its volume, and
 * `restoreMusic` pays that debt when another tab is shown or the menu closes.
 */
#include "game/gui/menu/MenuSound.h"

#include "game/core/Global.h"
#include "game/core/sound/AtmoLoops.h"
#include "game/core/sound/Music.h"
#include "game/core/sound/Sounds.h"
#include "game/gui/achievements/Achievements.h"
#include "game/gui/menu/MenuMetrics.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace q3 {

namespace {

constexpr double kBehindCurtain = 0.2;
constexpr double kMusicFadeSeconds = 3;

double lowestVolume() {
    return global().achievements().playing() ? 0 : kBehindCurtain;
}

// These tabs start the fade to silence; a change to another tab ends it.
bool wantsSilence(Tab tab) {
    return tab == Tab::Load || tab == Tab::Achievements;
}

/// Under the hum of space the music plays on, whichever tab is shown.
bool mayTouchMusic() {
    return global().music().currentMusic() && !global().atmoLoops().isAtmoLoop("Vesmir/0VesmirAtmo");
}

} // namespace

void playMenuSound(std::string_view name) {
    Sounds& sounds = global().sounds();
    sounds.playSound(name, sounds.menuVolume());
}

void playMenuSoundVariation(std::string_view family, int variants) {
    Sounds& sounds = global().sounds();
    sounds.playSoundVariation(family, variants, sounds.menuVolume());
}

void MenuSound::onMenuOpen(Tab tab) {
    global().sounds().setGlobalVolume(lowestVolume(), 1);
    if (wantsSilence(tab))
        silenceMusic();
}

void MenuSound::onMenuClosed() {
    global().sounds().setGlobalVolume(1, 0.5);
    restoreMusic();
}

void MenuSound::onTab(Tab tab) {
    if (wantsSilence(tab))
        silenceMusic();
    else
        restoreMusic();
}

void MenuSound::onRingPressed() {
    // This reads the state after the press, so the achievements must have handled the ring first.
    if (global().achievements().playing())
        mSilencesMusic = true;
}

void MenuSound::follow(double y, const MenuMetrics& metrics) {
    // Half covered gives 50 percent and a volume of 0.5. At 0.9 the result would be 0.1, which is
    // raised to 0.2 unless an achievement is playing, when the floor is 0.
    const double covered = (y + MenuMetrics::kStrip * metrics.scale) / metrics.maxY();
    const double percent = std::floor(100 * covered + 0.5);
    global().sounds().setGlobalVolume(std::clamp(1 - percent * 0.01, lowestVolume(), 1.0));
}

void MenuSound::silenceMusic() {
    if (!mayTouchMusic())
        return;
    global().music().volumeMusic(0, kMusicFadeSeconds, MusicVolume::Passing);
    mSilencesMusic = true;
}

void MenuSound::restoreMusic() {
    // The exchange stands first so that the flag is cleared in either case. A set flag brings the
    // music back even if `mayTouchMusic` has become false since.
    if (std::exchange(mSilencesMusic, false) || mayTouchMusic())
        global().music().resetVolumeMusic(kMusicFadeSeconds);
}

} // namespace q3
