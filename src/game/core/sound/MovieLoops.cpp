/*
 * Keeps one clip for each loop name, fetched on the first start and dropped when its stop is
 * complete. A loop that is fading out stays in the map, so a new start finds it and only fades it
 * up again.
 */
#include "game/core/sound/MovieLoops.h"

#include "assets/Assets.h"

namespace q3 {

namespace {

constexpr int kSilentFrame = 1;
constexpr int kSoundingFrame = 2;

} // namespace

void MovieLoops::playMovieLoop(std::string_view name, double volume, double fadeTime) {
    auto loop = mLoops.find(name);
    if (loop == mLoops.end()) {
        loop = mLoops.emplace(name, assets().getClipMovie(fmt::format("Loop{}", name))).first;
        loop->second->setVolume(0);
        loop->second->gotoAndStop(kSoundingFrame);
    }
    loop->second->fadeTo(volume, fadeTime);
}

void MovieLoops::stopMovieLoop(std::string_view name, double fadeTime) {
    const auto loop = mLoops.find(name);
    if (loop == mLoops.end())
        return;
    if (fadeTime > 0) {
        // The end of the fade calls back without a fade time and so takes the immediate path
        // below.
        loop->second->fadeTo(0, fadeTime, mScope, [this, name = loop->first] { stopMovieLoop(name); });
        return;
    }
    loop->second->fadeTo(0, 0);
    loop->second->gotoAndStop(kSilentFrame);
    mLoops.erase(loop);
}

void MovieLoops::stopAllMovieLoop(double fadeTime) {
    // The iterator steps on before the call, as a stop without a fade erases its entry.
    for (auto loop = mLoops.begin(); loop != mLoops.end();)
        stopMovieLoop((loop++)->first, fadeTime);
}

} // namespace q3
