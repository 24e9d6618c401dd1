/*
 * Makes struck, wet, mechanical and weather sounds from gliding tones and bands of noise. Short
 * ones are a few events that start together; longer ones repeat small events in the equal slots of
 * `Take::every`, often with random pitch, moment or loudness so that the repeats differ. Where the
 * base pitch comes from `Take::pitch`, an asked note replaces the usual one. Sounds with joined
 * ends let events run past the end of the tape and overlap its start.
 */
#include "art/sound/Take.h"

namespace q3::art {
namespace {

constexpr Envelope kStruck{0.02, 4};
/// Two of these, half a length apart, add up to an even level.
constexpr Envelope kSwell{0.5, 1};

void strike(Take& t, double start, double length, double hz) {
    t.tone({start, length, hz, 0.8, 1, kStruck}, kMellow);
    t.noise({start, length * 0.6, hz * 4, 0.7, 0.7, kStruck});
}

void strikes(Take& t, double interval, double hz) {
    // The slot's length is ignored: a blow lasts 0.11 seconds however far apart the blows are. A
    // tape no longer than `interval` gets a single blow.
    t.every(interval, [&](double at, double) { strike(t, at, 0.11, hz * t.random(0.88, 1.12)); });
}

void clank(Take& t) {
    const double hz = t.pitch(330);
    for (const double partial : {1.0, 2.32, 3.87}) {
        // Higher partials are shorter and quieter by the same factor: at 2.32 times the pitch,
        // length and gain both drop to about 0.43.
        t.tone({0, t.seconds() / partial, hz * partial, 1, 1 / partial, {0.006, 4}}, kPure);
    }
}

void bubbles(Take& t, double interval, double gain) {
    t.every(interval, [&](double at, double length) {
        // Starting in the first half of a slot makes the rhythm uneven, yet keeps neighbours at
        // least half a slot apart.
        const double start = at + t.random(0, length / 2);
        t.tone({start, 0.08, t.random(350, 900), 1.8, gain, {0.1, 2}}, kPure);
    });
}

void splash(Take& t) {
    t.noise({0, t.seconds(), t.random(1500, 2200), 0.4, 2, {0.04, 3}}, 1.3);
    bubbles(t, 0.12, 0.25);
}

void rustle(Take& t) {
    t.every(0.07, [&](double at, double length) {
        // Both draws sit in one braced list, which the language works out from left to right, so
        // their order is fixed.
        t.noise({at, length * 2, t.random(1200, 3000), 1, t.random(0.3, 1), {0.3, 2}});
    });
}

void creak(Take& t) {
    const double hz = t.pitch(300);
    t.every(0.03, [&](double at, double length) {
        // Slot by slot the pitch climbs towards 1.5 times its start: halfway through the tape it
        // is 1.25 times.
        t.tone({at, length, hz * (1 + 0.5 * at / t.seconds()), 1, t.random(0.5, 1), {0.1, 2}}, kReed);
    });
}

void boom(Take& t) {
    t.tone({0, t.seconds(), t.pitch(60), 0.5, 1, {0.01, 3}}, kMellow);
    t.noise({0, t.seconds(), 400, 0.2, 2, {0.01, 2.5}}, 1.4);
}

void steady(Take& t, double hz, double width) {
    t.every(1, [&](double at, double length) {
        // Each swell is two slots long and peaks as the next begins. The second half of the last
        // one wraps round to cover the rise of the first, which is why the kinds that use this
        // have joined ends.
        t.noise({at, length * 2, hz * t.random(0.85, 1.15), 1, 1, kSwell}, width);
    });
}

void water(Take& t) {
    steady(t, 1100, 1.3);
    bubbles(t, 0.15, 0.35);
}

void fire(Take& t) {
    steady(t, 220, 1.2);
    t.every(0.2, [&](double at, double length) {
        t.noise({at + t.random(0, length), 0.02, 2500, 1, t.random(0.3, 2.5), kStruck});
    });
}

void pulses(Take& t, double interval, double hz, double vibrato) {
    t.every(interval, [&](double at, double length) {
        t.tone({at, length * 1.6, hz, 1, 1, {0.3, 1}}, kReed, vibrato);
    });
}

// Equal slots keep the pace across a joined seam: 2.4 seconds of blows about every 0.3 make eight
// slots, and the first blow follows the eighth at the same distance as any other.
constexpr SoundKind kKinds[] = {
    {"pop",
     [](Take& t) {
         t.tone({0, t.seconds(), t.pitch(300), 2.4, 1, {0.05, 3}}, kPure);
     },
     0.12, 0.25},
    {"click", [](Take& t) { strike(t, 0, 0.04, t.pitch(800)); }, 0.08, 0.18},
    {"knock", [](Take& t) { strikes(t, 0.2, t.pitch(260)); }, 0.2, 0.28},
    {"thud", [](Take& t) { strike(t, 0, t.seconds(), t.pitch(75)); }, 0.3, 0.35},
    {"step", [](Take& t) { strike(t, 0, 0.11, t.pitch(130)); }, 0.14, 0.1},
    {"clank", clank, 0.6, 0.22},
    {"clap",
     [](Take& t) {
         t.noise({0, t.seconds(), t.random(1100, 1500), 0.9, 1, kStruck}, 0.6);
     },
     0.12, 0.22},
    {"boing",
     [](Take& t) {
         t.tone({0, t.seconds(), t.pitch(160), 2.2, 1, {0.05, 1.5}}, kMellow, 0.05);
     },
     0.35, 0.2},
    {"fall",
     [](Take& t) {
         t.tone({0, t.seconds(), t.pitch(800), 0.3, 1, {0.1, 0.7}}, kPure, 0.01);
     },
     0.9, 0.16},
    {"whoosh",
     [](Take& t) {
         t.noise({0, t.seconds(), t.pitch(300), 3, 1, {0.45, 1.5}}, 0.6);
     },
     0.6, 0.18},
    {"rustle", rustle, 0.5, 0.1},
    {"splash", splash, 0.7, 0.2},
    {"bubbles", [](Take& t) { bubbles(t, 0.11, 1); }, 0.7, 0.18},
    {"creak", creak, 0.5, 0.12},
    {"boom", boom, 1.6, 0.45},
    {"steps", [](Take& t) { strikes(t, 0.3, t.pitch(130)); }, 2.4, 0.09, Ends::Joined},
    {"run", [](Take& t) { strikes(t, 0.2, t.pitch(130)); }, 1.6, 0.1, Ends::Joined},
    {"motor", [](Take& t) { pulses(t, 0.09, t.pitch(60), 0); }, 2, 0.14, Ends::Joined},
    {"buzz", [](Take& t) { pulses(t, 0.25, t.pitch(150), 0.03); }, 2, 0.08, Ends::Joined},
    {"wind", [](Take& t) { steady(t, t.pitch(300), 0.35); }, 6, 0.1, Ends::Joined},
    {"hiss", [](Take& t) { steady(t, 3200, 1.2); }, 2, 0.06, Ends::Joined},
    {"rumble", [](Take& t) { steady(t, 80, 0.8); }, 3, 0.3, Ends::Joined},
    {"water", water, 4, 0.1, Ends::Joined},
    {"fire", fire, 4, 0.12, Ends::Joined},
};

} // namespace

std::span<const SoundKind> noiseKinds() {
    return kKinds;
}

} // namespace q3::art
