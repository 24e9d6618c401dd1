#include "scenes/termite/pahyl/Soundtrack.h"

#include "scenes/kit/Kit.h"
#include "scenes/termite/pahyl/Layout.h"
#include "state/States.h"

namespace q3::pahyl {

namespace {

constexpr double kFadeInSeconds = 1;
constexpr double kLeavingSeconds = 1.5;
/// The share of visits that the music greets.
constexpr double kMusicChance = 0.5;

/// Not over other music, the meadow's loop or the ending, which has tunes of its own.
bool musicIsDue() {
    return !music().currentMusic() && states().Robot.robot != kRobotAsleep &&
           !atmoLoops().isAtmoLoop(kMeadowLoop) && rng().chance(kMusicChance);
}

} // namespace

Soundtrack::Soundtrack(ScriptedScene& scene) : Feature(scene) {
    atmoLoops().playAtmoLoop(kAtmosphere, 1, kFadeInSeconds);
    if (musicIsDue())
        music().playMusic(kDarkAmbient);
}

void Soundtrack::leave() {
    atmoLoops().stopAtmoLoop(kAtmosphere, kLeavingSeconds);
}

} // namespace q3::pahyl
