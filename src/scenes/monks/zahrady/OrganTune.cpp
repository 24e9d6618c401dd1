/*
 * Keeps the queue of keys and works out the organ's timing; Organ fills it, then checks and
 * consumes from the front.
 */
#include "scenes/monks/zahrady/OrganTune.h"

#include "scenes/monks/zahrady/Layout.h"

#include <cmath>

namespace q3::zahrady {

namespace {

constexpr int kBaseFps = 25;
constexpr int kFpsPerKey = 8;

} // namespace

bool OrganTune::enter(int key) {
    if (full())
        return false;
    mKeys.push_back(key);
    return true;
}

void OrganTune::check() {
    // Eight left means place 0, three left place 5. One wrong note settles it until startPlaying.
    if (!empty() && next() != kMouseTune.at(static_cast<std::size_t>(kLength - left())))
        mMatching = false;
}

int OrganTune::distance(int key, int shownKey, bool first) {
    const int forward = key - shownKey;
    if (forward == 0)
        return first ? kKeys - 1 : 0;
    // From key 6 to key 2: -4 + 8 = 4 steps.
    return forward < 0 ? forward + kKeys : forward;
}

int OrganTune::turningFps(int distance) {
    return distance > 1 ? kBaseFps + kFpsPerKey * distance : kBaseFps;
}

double OrganTune::firstDelayMs(std::optional<double> musicPositionMs) {
    // At 7000 ms: 3000 - 1000 - 25 = 1975. At 5000 ms the result is 975, too near, so 2475.
    double delay = musicPositionMs ? kBarMs - std::fmod(*musicPositionMs, kBarMs) - kEarlyMs : kBarMs;
    if (delay < kBeatMs)
        delay += kBeatMs;
    return delay;
}

} // namespace q3::zahrady
