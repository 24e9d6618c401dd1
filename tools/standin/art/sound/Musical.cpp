/*
 * Turns a Take into tuned sound by mixing tones and noise onto its tape. Many makers hand `melody`
 * a small function that voices one note, and `melody` decides when notes fall and at what pitch.
 * The others place their notes themselves, with pitches from the shared scale. Notes may outlast
 * their slot: the tape's ends decide whether the overhang is dropped or wraps to the start. The
 * table at the end ties each maker to a name, a length and a peak.
 */
#include "art/sound/Take.h"

#include <algorithm>
#include <cmath>

namespace q3::art {
namespace {

// As the spacing of a stroll, this makes a tape of up to 1.6 seconds one slot and so one note,
// while 3 seconds give two slots of 1.5.
constexpr double kLongestUntunedNote = 1.6;

/// Calls `play(start, length, hz)` for the notes that were asked for, or else for a stroll around the
/// scale step `home` with a note about every `interval`.
template <class Play>
void melody(Take& t, int home, double interval, Play play) {
    double start = 0;
    for (const double hz : t.notes()) {
        const double length = t.seconds() / static_cast<double>(t.notes().size());
        // A rest plays nothing but still takes its share of the tape: three pitches over 3 seconds
        // start at 0, 1 and 2 even if the second is 0.
        if (hz > 0) {
            play(start, length, hz);
        }
        start += length;
    }
    if (!t.notes().empty()) {
        return;
    }
    constexpr int kLeaps[] = {-2, -1, -1, 1, 1, 2};
    int step = home + t.choose(5) - 2;
    double heldUntil = 0;
    t.every(interval, [&](double at, double slot) {
        // A note held for two slots skips the next one. Testing the middle of the slot keeps
        // rounding from deciding: with slots of 0.5, a note held to 1.0 blocks 0.75 and lets 1.25
        // through.
        if (at + slot / 2 > heldUntil) {
            heldUntil = std::min(at + slot * (t.choose(3) == 0 ? 2 : 1), t.seconds());
            play(at, heldUntil - at, scaleNote(step));
            const int leap = kLeaps[t.choose(std::size(kLeaps))];
            // A leap that would land more than three steps from home is turned round: from home +
            // 3, a leap of 1 goes to home + 2.
            step += std::abs(step + leap - home) > 3 ? -leap : leap;
        }
    });
}

void ringBell(Take& t, double start, double length, double hz, double gain) {
    t.tone({start, length, hz, 1, gain, {0.005, 3}}, kPure);
    t.tone({start, length * 0.4, hz * 4, 1, gain * 0.15, {0.01, 4}}, kPure);
}

void tone(Take& t) {
    melody(t, 3, kLongestUntunedNote, [&](double at, double length, double hz) {
        t.tone({at, length, hz, 1, 1, {0.08, 0.8}}, kMellow);
    });
}

void pluck(Take& t) {
    melody(t, 2, 0.6, [&](double at, double length, double hz) {
        t.tone({at, length * 1.2, hz, 1, 1, {0.008, 3}}, kMellow);
        t.tone({at, length * 0.4, hz, 1, 0.6, {0.015, 3}}, kString);
    });
}

void bell(Take& t) {
    melody(t, 7, kLongestUntunedNote,
           [&](double at, double length, double hz) { ringBell(t, at, length * 1.3, hz, 1); });
}

void flute(Take& t) {
    melody(t, 7, 0.36, [&](double at, double length, double hz) {
        t.tone({at, length * 1.05, hz, 1, 1, {0.16, 0.55}}, {1, 0.12, 0.1}, 0.005);
        t.noise({at, length * 0.5, hz * 2, 1, 0.08, {0.15, 2}}, 0.3);
    });
}

void sing(Take& t) {
    melody(t, 0, 0.5, [&](double at, double length, double hz) {
        t.tone({at, length * 1.05, hz, 1, 1, {0.2, 0.6}}, {1, 0.7, 0.35, 0.08}, 0.012);
    });
}

void stem(Take& t) {
    // Five steps make an octave, so home is -3, 2 or 7: the same note of the scale in one of three
    // octaves.
    melody(t, 5 * t.choose(3) - 3, 0.5, [&](double at, double length, double hz) {
        t.tone({at, length * 1.5, hz, 1, 1, {0.02, 2}}, kString);
    });
}

void sparkle(Take& t) {
    int step = 6 + t.choose(4);
    for (int i = 0; i < 6; ++i) {
        ringBell(t, t.seconds() * i / 12, t.seconds() / 2, scaleNote(step++), 1 - i * 0.1);
    }
}

void fanfare(Take& t) {
    double at = 0;
    for (const int step : {0, 2, 3, 5, 7}) {
        // Each note lasts to the end of the tape, so the five pile up into one chord.
        t.tone({at, t.seconds() - at, scaleNote(step), 1, 1, {0.02, 2}}, kString);
        at += t.seconds() / 12;
    }
}

/// Overlapping slow chords.
void pad(Take& t, double interval, double gain) {
    t.every(interval, [&](double at, double length) {
        const int root = -6 + t.choose(4);
        for (const int above : {0, 3, 7}) {
            t.tone({at, length * 1.6, scaleNote(root + above), 1, gain, {0.35, 1}}, kMellow, 0.001);
        }
    });
}

void music(Take& t) {
    const double beat = t.random(0.42, 0.62);
    pad(t, beat * 8, 0.22);
    t.every(beat * 4, [&](double at, double length) {
        t.tone({at, length, scaleNote(-7 + t.choose(3)), 1, 0.4, {0.01, 2}}, kMellow);
    });
    melody(t, 4 + t.choose(3), beat, [&](double at, double length, double hz) {
        // A stroll rests for the last three beats of each sixteen, but asked notes are played
        // throughout. With a beat of 0.5, a note at 6.5 falls on beat 13 and is silent, and one at
        // 8 starts the next sixteen.
        const bool breathing = t.notes().empty() && static_cast<int>(at / beat) % 16 >= 13;
        if (!breathing) {
            ringBell(t, at, length * 2.5, hz, t.random(0.4, 0.65));
        }
    });
}

void ambience(Take& t) {
    pad(t, 4, 0.16);
    const double air = t.random(250, 600);
    t.every(2, [&](double at, double length) {
        t.noise({at, length * 2.5, air * t.random(0.8, 1.25), 1.1, 0.4, {0.5, 1}});
    });
    t.every(3, [&](double at, double length) {
        const double start = at + t.random(0, length);
        ringBell(t, start, 1.5, scaleNote(8 + t.choose(5)), 0.08);
    });
}

void drone(Take& t) {
    const double hz = t.pitch(130);
    // Whole cycles between the swells keep them in phase with one another.
    t.every(1, [&](double at, double length) {
        // A pitch of 261.6 over a slot of 1 second becomes 262 cycles. The lower bound keeps a
        // very short slot from ending up at 0 hertz.
        const double cycles = std::max(1.0, std::round(hz * length));
        t.tone({at, length * 2, cycles / length, 1, 1, {0.5, 1}}, kMellow);
    });
}

constexpr SoundKind kKinds[] = {
    {"tone", tone, 0.5, 0.25},
    {"pluck", pluck, 0.6, 0.3},
    {"bell", bell, 1.2, 0.25},
    {"flute", flute, 4, 0.28},
    {"sing", sing, 2, 0.28},
    {"sparkle", sparkle, 1.2, 0.2},
    {"fanfare", fanfare, 2, 0.3},
    {"music", music, 30, 0.28},
    {"stem", stem, 4, 0.16, Ends::Joined},
    {"ambience", ambience, 8, 0.1, Ends::Joined},
    {"drone", drone, 2, 0.12, Ends::Joined},
    {"silence", [](Take&) {}, 0.1, 0},
};

} // namespace

std::span<const SoundKind> musicalKinds() {
    return kKinds;
}

} // namespace q3::art
