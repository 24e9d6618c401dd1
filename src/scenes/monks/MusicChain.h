#pragma once

#include <string_view>

namespace q3 {
class Music;
}

namespace q3::monks {

/// The planet's music, as the scenes that drive the chain name it.
inline constexpr std::string_view kIntro = "PlanetaMnisi/ZahradyIntro";
inline constexpr std::string_view kLoop = "PlanetaMnisi/ZahradySmycka";
inline constexpr std::string_view kOverlay = "PlanetaMnisi/Zaplata";
inline constexpr std::string_view kFinale = "PlanetaMnisi/Finale";

/// How the chain took the end of a music.
enum class ChainStep {
    Outside,   ///< the music is no part of the chain
    Playing,   ///< a pass of the loop has begun
    FadingOut, ///< the last pass has begun and fades out
    Over,      ///< the faded pass has gone; silence follows
};

/// The music that runs across the planet's scenes: the intro, the loop with a short overlay over the intro
/// and the loop's first pass, a third pass that fades out at once, and then each scene's own music. One saved
/// counter of the passes begun (-1 while the last one fades) carries it from scene to scene; what a scene
/// does in the silence afterwards, and with its atmosphere, is its own.
class MusicChain {
public:
    /// `passes` is the saved counter.
    MusicChain(Music& music, int& passes) : mMusic(music), mPasses(passes) {}

    /// On entry: the overlay for the intro or the loop, where they are now; under the planet's finale the
    /// scene's `ambient` takes over where the finale has played out, at once if it has. An empty `ambient`
    /// leaves the finale alone.
    void resume(std::string_view ambient = {}) const;
    /// The overlay, when the intro or the loop is current and has not yet passed its place.
    void scheduleOverlay() const;
    /// The intro from its beginning, with its overlay.
    void startIntro() const;
    /// Moves the chain on after a music has ended or faded out.
    ChainStep musicEnded(std::string_view name) const;
    /// The last pass is fading out: no silence may begin before it has gone.
    [[nodiscard]] bool fadingOut() const { return mPasses < 0; }
    /// No music is current and none of the chain fades: a scene may begin its silence.
    [[nodiscard]] bool silent() const;

private:
    Music& mMusic;
    int& mPasses;
};

} // namespace q3::monks
