#pragma once

#include "engine/clips/VectorClip.h"
#include "engine/core/StringMap.h"

namespace q3 {

/// Loops that are carried by the vector clips "Loop" + name, which sound on their frame 2 and are never
/// shown. The global volume does not scale them. Fade times are in seconds.
class MovieLoops {
public:
    /// Starts the loop, or brings one that plays or is fading out to `volume`. Throws when there is no such
    /// clip.
    void playMovieLoop(std::string_view name, double volume = 1, double fadeTime = 0);
    void stopMovieLoop(std::string_view name, double fadeTime = 0);
    void stopAllMovieLoop(double fadeTime = 0);

private:
    StringMap<Ref<VectorClip>> mLoops; ///< those fading out too
    Scope mScope;
};

} // namespace q3
