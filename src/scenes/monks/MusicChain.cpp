/*
 * Decides what plays next when a music ends, and times the overlay and the hand-over from the
 * finale by the current music's position. A scene calls `resume` on entry and `musicEnded` at each
 * end. The pass counter is a reference to the saved one, so the next scene goes on from the same
 * pass.
 */
#include "scenes/monks/MusicChain.h"

#include "game/core/sound/Music.h"

namespace q3::monks {

namespace {

/// Where the overlay falls, in ms of the music's position.
constexpr double kOverlayOverIntroMs = 52500;
constexpr double kOverlayOverLoopMs = 140100;
/// Where the finale hands over to a scene's own music, and how slowly.
constexpr double kFinaleHandOverMs = 188000;
constexpr double kHandOverFadeSeconds = 15;
constexpr double kHandOverFadeOutRatio = 4;
/// From this pass on, a pass fades out as soon as it begins.
constexpr int kPassesInFull = 2;
constexpr double kLastPassFadeSeconds = 30;

double positionOf(const Music& music) {
    return music.currentMusic() ? music.currentMusic()->position() : 0;
}

} // namespace

void MusicChain::resume(std::string_view ambient) const {
    scheduleOverlay();
    if (ambient.empty() || mMusic.currentMusicName() != kFinale)
        return;
    // With the finale at 180000 ms, 8000 ms are left before the ambient music starts.
    const double left = kFinaleHandOverMs - positionOf(mMusic);
    if (left > 0)
        mMusic.playDelayMusicSound(ambient, left);
    else
        mMusic.playMusic(ambient, kHandOverFadeSeconds, 1, 0, kHandOverFadeOutRatio);
}

void MusicChain::scheduleOverlay() const {
    const std::string_view name = mMusic.currentMusicName();
    if (name == kIntro)
        mMusic.playDelayMusicSound(kOverlay, kOverlayOverIntroMs - positionOf(mMusic));
    else if (name == kLoop)
        mMusic.playDelayMusicSound(kOverlay, kOverlayOverLoopMs - positionOf(mMusic));
}

void MusicChain::startIntro() const {
    mMusic.playMusic(kIntro);
    scheduleOverlay();
}

// From a counter of 0, the intro's end starts the loop and gives 1, and the loop's next end gives
// 2. The end after that starts the fading pass and sets -1, and the end of that pass returns
// `Over` with the counter back at 0.
ChainStep MusicChain::musicEnded(std::string_view name) const {
    if (name == kIntro) {
        mMusic.playMusic(kLoop);
        scheduleOverlay();
        ++mPasses;
        return ChainStep::Playing;
    }
    if (name != kLoop)
        return ChainStep::Outside;
    // This comes before `playMusic`, or the end of the faded pass would start the loop once more.
    if (mPasses < 0) {
        mPasses = 0;
        return ChainStep::Over;
    }
    mMusic.playMusic(kLoop);
    if (mPasses >= kPassesInFull) {
        // The stop follows the play so that it is the new pass that fades.
        mMusic.stopMusic(kLastPassFadeSeconds);
        mPasses = -1;
        return ChainStep::FadingOut;
    }
    ++mPasses;
    return ChainStep::Playing;
}

bool MusicChain::silent() const {
    return !mMusic.currentMusic() && !fadingOut();
}

} // namespace q3::monks
