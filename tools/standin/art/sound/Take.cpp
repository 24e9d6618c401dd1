/*
 * Turns steps of a five-note scale into hertz and picks the base pitch of a sound.
 */
#include "art/sound/Take.h"

#include <algorithm>
#include <cmath>

namespace q3::art {
namespace {

constexpr double kMiddleC = 261.6256;
constexpr int kSemitones[] = {0, 2, 4, 7, 9};
constexpr int kSteps = std::size(kSemitones);

} // namespace

double scaleNote(int step) {
    // The second remainder lets negative steps count down: step -1 is degree 4 in octave -1, which
    // is 220 hertz.
    const int degree = (step % kSteps + kSteps) % kSteps;
    const int octave = (step - degree) / kSteps;
    return kMiddleC * std::exp2(octave + kSemitones[degree] / 12.0);
}

double Take::pitch(double lowest) {
    if (const auto note = std::ranges::find_if(mNotes, [](double hz) { return hz > 0; });
        note != mNotes.end()) {
        return *note;
    }
    // A `lowest` of 130 rounds to step -5, and the draw moves up from there.
    return scaleNote(static_cast<int>(std::lround(kSteps * std::log2(lowest / kMiddleC))) + choose(kSteps));
}

} // namespace q3::art
