/*
 * Tells whether a plucked antenna is the tune's next note, or still right past its end.
 */
#include "scenes/yellow/Melody.h"

namespace q3::yellow {

bool Melody::isRight(int played, int antenna) const {
    if (played < 0)
        return false;
    if (played < length())
        return mAntennae[static_cast<std::size_t>(played)] == antenna;
    // For the psycho tune, antenna 2 stays right from position 14 on.
    return mAfter == After::LastAgain && antenna == mAntennae.back();
}

} // namespace q3::yellow
