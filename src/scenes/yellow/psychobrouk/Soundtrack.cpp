/*
 * Keeps music going by choosing the next piece whenever one ends. The trance, the floor and the
 * end of the finale break the chain, and startIntroIfQuiet is the way to start it again.
 */
#include "scenes/yellow/psychobrouk/Soundtrack.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/SpiritTrail.h"
#include "scenes/yellow/psychobrouk/Layout.h"
#include "scenes/yellow/psychobrouk/Platforms.h"
#include "state/States.h"

namespace q3::psychobrouk {

namespace {

constexpr int kMainPlays = 2;
constexpr double kFadeInSeconds = 1;
constexpr double kIntroOutSeconds = 2;

bool trance() {
    return states().Psychobrouk.isPsychoMode;
}

} // namespace

Soundtrack::Soundtrack(ScriptedScene& scene) : Feature(scene) {
    onMusicEnd([this](std::string_view name) { onEnded(name); });
    // Only the two pieces of this cycle are faded out; other music, such as the finale, plays on.
    onDispose([] {
        const std::string_view playing = music().currentMusicName();
        if (playing == kIntro || playing == kMainPiece)
            music().stopMusic(kIntroOutSeconds);
    });
}

void Soundtrack::startIntroIfQuiet() {
    if (trance() || music().currentMusic())
        return;
    mNormalHudbaCount = 0;
    music().playMusic(kIntro);
}

void Soundtrack::onEnded(std::string_view name) {
    if (name == kFinale || trance() || Platforms::onFloor())
        return;
    if (name == kMainPiece || name == kIntro || name == kPlanetIntro) {
        // After the intro the count goes from 0 to 1 and the main piece plays; at its end it goes
        // to 2 and the piece repeats. At the next end 2 < 2 fails, so the count is cleared and the
        // intro returns.
        if (mNormalHudbaCount < kMainPlays) {
            ++mNormalHudbaCount;
            return play(kMainPiece);
        }
    }
    mNormalHudbaCount = 0;
    play(kIntro);
}

/// Under a spirit it comes in at once and at full level.
void Soundtrack::play(std::string_view piece) const {
    music().playMusic(piece, feature<SpiritTrail>().shown() ? 0 : kFadeInSeconds);
}

} // namespace q3::psychobrouk
