/*
 * Steps a devil backwards through the shared tune cycle and tells its clip, pass by pass, whether
 * to go on, repeat or rest.
 */
#include "scenes/spout/certi/TuneCycle.h"

#include <algorithm>

namespace q3::certi {

namespace {

constexpr int kSongPasses = 4;
constexpr int kSoloPasses = 2;

} // namespace

TuneCycle::TuneCycle(int place) : mPlace(std::clamp(place, 0, int(aCertLoops.size()) - 1)) {}

int TuneCycle::tap() {
    mPlace = mPlace == 0 ? int(aCertLoops.size()) - 1 : mPlace - 1;
    mPasses = 0;
    return tune();
}

int TuneCycle::tune() const {
    return aCertLoops.at(static_cast<std::size_t>(mPlace));
}

// A solo gives Repeat, then Rest; the song gives Nothing three times, then Rest.
TuneCycle::Pass TuneCycle::pass() {
    ++mPasses;
    const bool song = tune() == kSong;
    if (mPasses == (song ? kSongPasses : kSoloPasses)) {
        mPasses = 0;
        return Pass::Rest;
    }
    return song ? Pass::Nothing : Pass::Repeat;
}

} // namespace q3::certi
