/*
 * Alternates a track with stretches of silence: the end of the music starts a pause, and the end
 * of the pause starts the track again.
 */
#include "scenes/kit/AmbientMusic.h"

#include "engine/Engine.h"
#include "game/core/sound/Music.h"
#include "scenes/kit/Services.h"
#include "state/States.h"

namespace q3 {

AmbientMusic::AmbientMusic(ScriptedScene& scene, AmbientScore score)
    : Feature(scene), mScore(std::move(score)) {
    onMusicEnd([this](std::string_view name) {
        if (name != mScore.noPauseAfter)
            beginPause();
    });
    onMusicDue([this] { endPause(); });
}

std::optional<double> AmbientMusic::silenceLeftMs() {
    const auto ending = states().silenceEnding.find(global().currentLevel());
    if (ending == states().silenceEnding.end())
        return {};
    // Negative once the stored end has passed; empty when the level has no entry.
    return ending->second - engine().now();
}

void AmbientMusic::beginPause() const {
    if (mScore.onPause)
        mScore.onPause();
    music().delayMusic(mScore.pauseMs);
}

void AmbientMusic::endPause() const {
    // A veto costs another whole pause, after which mayPlay is asked again.
    if (mScore.mayPlay && !mScore.mayPlay())
        return music().delayMusic(mScore.pauseMs);
    music().playMusic(mScore.music, mScore.fadeInSeconds);
    if (mScore.onPlay)
        mScore.onPlay();
}

} // namespace q3
