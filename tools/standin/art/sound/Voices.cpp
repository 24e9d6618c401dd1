/*
 * Makes voices and creature sounds from gliding tones, many of them syllables with one of four
 * timbres picked at random, and from bands of noise for breath. Fixed phrases give `say` a list of
 * relative pitches and glides, while freer ones repeat events over the slots of `Take::every`. A
 * speaker's pitch is settled once per sound, so that its syllables belong together.
 */
#include "art/sound/Take.h"

namespace q3::art {
namespace {

constexpr Timbre kVowels[] = {
    {1, 0.7, 0.5, 0.15}, {1, 0.3, 0.08}, {1, 0.8, 0.15, 0.05}, {1, 0.25, 0.1, 0.2, 0.15}};

struct Syllable {
    double pitch = 1; ///< As a multiple of the speaker's.
    double glide = 1;
};

void utter(Take& t, double start, double length, double hz, double glide) {
    // Stopping at 0.9 of the length leaves a gap before the next syllable.
    t.tone({start, length * 0.9, hz, glide, 1, {0.2, 0.9}}, kVowels[t.choose(std::size(kVowels))], 0.015);
}

void say(Take& t, std::initializer_list<Syllable> syllables) {
    const double hz = t.pitch(220) * t.random(0.94, 1.06);
    // The list must not be empty, since its size is the divisor. Three syllables in 0.65 seconds
    // get about 0.22 each.
    const double length = t.seconds() / static_cast<double>(syllables.size());
    double start = 0;
    for (const auto [pitch, glide] : syllables) {
        utter(t, start, length, hz * pitch, glide);
        start += length;
    }
}

void voice(Take& t) {
    const double hz = t.pitch(150);
    t.every(0.17, [&](double at, double length) {
        // Drawn apart from the glide below, because two draws among the arguments of one call
        // would come in an order that the compiler chooses.
        const double pitch = hz * t.random(0.85, 1.25);
        // About one slot in six is left silent as a pause, but the first one speaks so that the
        // sound starts at once.
        if (at == 0 || t.choose(6) > 0) {
            utter(t, at, length, pitch, t.random(0.85, 1.15));
        }
    });
}

void laugh(Take& t) {
    const double hz = t.pitch(260) * t.random(1.2, 1.4);
    t.every(0.13, [&](double at, double length) {
        // The pitch sinks towards 0.75 of its start from one syllable to the next: halfway through
        // the tape it is 0.875.
        utter(t, at, length * 0.8, hz * (1 - 0.25 * at / t.seconds()), 0.88);
    });
}

void growl(Take& t) {
    const double hz = t.pitch(65);
    t.tone({0, t.seconds(), hz, 0.8, 1, {0.2, 1}}, kReed, 0.06);
    t.noise({0, t.seconds(), hz * 4, 0.7, 0.6, {0.2, 1}}, 0.5);
}

void chirp(Take& t) {
    const double hz = t.pitch(1400);
    t.every(0.14, [&](double at, double length) {
        t.tone({at, length * 0.7, hz, t.random(0.75, 1.45), 1, {0.25, 1}}, kPure);
    });
}

void breath(Take& t) {
    t.every(0.7, [&](double at, double length) {
        t.noise({at, length * 0.4, 900, 1.3, 0.6, {0.6, 1}}, 0.6);
        // This starts after the first band has ended at 0.4 of the slot and stops at 0.95, so the
        // two stay apart and nothing crosses the seam of the loop.
        t.noise({at + length * 0.45, length * 0.5, 800, 0.7, 1, {0.2, 1.5}}, 0.6);
    });
}

void snore(Take& t) {
    const double hz = t.pitch(65);
    t.every(2.5, [&](double at, double length) {
        t.tone({at, length * 0.4, hz, 1.15, 1, {0.6, 1}}, kReed, 0.04);
        t.noise({at + length * 0.5, length * 0.4, 1100, 0.6, 0.5, {0.2, 1.5}}, 0.2);
    });
}

void sneeze(Take& t) {
    utter(t, 0, t.seconds() * 0.35, t.pitch(260), 1.4);
    t.noise({t.seconds() * 0.4, t.seconds() * 0.6, 3000, 0.4, 2, {0.05, 3}});
}

constexpr SoundKind kKinds[] = {
    {"voice", voice, 1, 0.22},
    {"yes",
     [](Take& t) {
         say(t, {{1, 1}, {1.2, 1.15}});
     },
     0.4, 0.22},
    {"no",
     [](Take& t) {
         say(t, {{1.1, 0.95}, {0.88, 0.88}});
     },
     0.45, 0.22},
    {"ask",
     [](Take& t) {
         // The last syllable climbs from 0.9 to 1.35 times the speaker's pitch, as the end of a
         // question does.
         say(t, {{1, 0.92}, {1.05, 0.9}, {0.9, 1.5}});
     },
     0.65, 0.22},
    {"cheer",
     [](Take& t) {
         say(t, {{1.1, 1.35}, {1.7, 0.85}});
     },
     0.6, 0.24},
    {"gasp",
     [](Take& t) {
         say(t, {{1.1, 1.6}});
     },
     0.25, 0.22},
    {"sigh",
     [](Take& t) {
         say(t, {{1.3, 0.6}});
     },
     1, 0.16},
    {"laugh", laugh, 0.9, 0.22},
    {"growl", growl, 1, 0.28},
    {"chirp", chirp, 0.45, 0.14},
    {"sneeze", sneeze, 0.6, 0.2},
    {"breath", breath, 1.4, 0.05, Ends::Joined},
    {"snore", snore, 2.5, 0.14, Ends::Joined},
};

} // namespace

std::span<const SoundKind> voiceKinds() {
    return kKinds;
}

} // namespace q3::art
