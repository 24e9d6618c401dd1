/*
 * Chooses the goblin's next frame from his mood alone, with a waiting flask first, then idling,
 * then the hatch.
 */
#include "scenes/monks/chram/GoblinActions.h"

#include "engine/core/Random.h"
#include "scenes/monks/chram/Layout.h"

namespace q3::chram {

namespace {

constexpr double kIdleChance = 0.3;
constexpr int kIdleActions = 3;
constexpr int kFirstOtherAction = 4;
constexpr int kOtherActions = 6;

} // namespace

GoblinAction nextGoblinAction(const GoblinMood& mood, Random& random) {
    if (mood.flaskWaits)
        return {kGoblinDrinking, false};
    // A draw of 0.5 idles; a second draw of 0.7 then gives 1 + 2 = 3.
    if (random.next() > kIdleChance)
        return {1 + static_cast<int>(kIdleActions * random.next()), false};
    if (mood.hatchArmed && !mood.hatchBlocked)
        return {kGoblinHatchAction, true};
    // Redraws until the frame differs from the last and is not blocked.
    int frame = 0;
    do {
        frame = kFirstOtherAction + static_cast<int>(kOtherActions * random.next());
    } while (frame == mood.lastAction || (frame == kGoblinHatchAction && mood.hatchBlocked));
    return {frame, true};
}

} // namespace q3::chram
