/*
 * Turns a sound's name and options into samples: the kind is looked up, the notes are parsed into
 * frequencies, and the kind's own function fills a take that is then scaled to its peak.
 */
#include "art/Synth.h"

#include "art/Names.h"
#include "art/sound/Take.h"
#include "engine/core/Error.h"

#include <cmath>
#include <sstream>

namespace q3::art {
namespace {

std::vector<SoundKind> allKinds() {
    std::vector<SoundKind> kinds;
    for (const auto family : {musicalKinds(), voiceKinds(), noiseKinds()}) {
        kinds.insert(kinds.end(), family.begin(), family.end());
    }
    return kinds;
}

// A rest is 0. For F#3 the letter is at index 5 and the sharp makes it 6, so the exponent is 3 - 4
// + 6/12 = -0.5, half an octave below `scaleNote(0)`.
double parseNote(std::string_view note) {
    if (note == "-") {
        return 0;
    }
    constexpr std::string_view kOctave = "C_D_EF_G_A_B";
    // The underscores hold the places of the black keys, so an index counts semitones; a typed
    // underscore must not match one.
    const std::size_t letter = note.front() == '_' ? kOctave.npos : kOctave.find(note.front());
    // A lone letter gets an empty sign here and then fails the octave test.
    const std::string_view sign = note.substr(1, note.size() - 2);
    const int octave = note.back() - '0';
    if (letter == kOctave.npos || octave < 0 || octave > 8 || !(sign.empty() || sign == "#" || sign == "b")) {
        fail("\"{}\" is no note (write C4, F#3, Bb5, or - for a rest)", note);
    }
    const double semitones = static_cast<double>(letter) + (sign == "#") - (sign == "b");
    return scaleNote(0) * std::exp2(octave - 4 + semitones / 12);
}

std::vector<double> parseNotes(const std::string& text) {
    std::vector<double> notes;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        notes.push_back(parseNote(word));
    }
    return notes;
}

} // namespace

std::vector<float> synthesise(std::string_view kind, const SoundOptions& options) {
    // Copied, because the table is a temporary that ends with this statement.
    const SoundKind sound = rowNamed(allKinds(), kind, "sound kind");
    const Tape tape(options.seconds > 0 ? options.seconds : sound.seconds, sound.ends, Dice(options.seed, 1));
    Take take(tape, parseNotes(options.notes), Dice(options.seed));
    sound.make(take);
    // A peak of 0.8 at volume 2 would be 1.6 and is held at 1.
    return take.finish(std::clamp(sound.peak * options.volume, 0.0, 1.0));
}

std::vector<std::string_view> soundKinds() {
    return namesOf(allKinds());
}

} // namespace q3::art
