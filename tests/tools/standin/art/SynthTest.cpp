/*
 * Synthesises sounds and measures the samples themselves, with no recordings to compare against.
 * `peak` gives the loudness of a stretch and `frequency` its pitch, and the tests apply them to
 * whole sounds, to single notes or to the ends of a loop.
 */
#include "art/Synth.h"

#include "engine/core/Error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace q3::art {
namespace {

// The projection compares magnitudes, but `max` returns the sample itself with its sign, hence the
// outer `abs`: -0.4 and 0.3 give 0.4. The span must not be empty.
float peak(std::span<const float> samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

double frequency(std::span<const float> samples) {
    int rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        rises += samples[i - 1] < 0 && samples[i] >= 0;
    }
    return rises * kSampleRate / static_cast<double>(samples.size());
}

TEST(Synth, EveryKindIsExactInLengthSoftAndRepeatable) {
    for (const std::string_view kind : soundKinds()) {
        for (const double seconds : {0.05, 1.5}) {
            const SoundOptions options{.seed = "Domek/Pes", .seconds = seconds};
            const std::vector<float> samples = synthesise(kind, options);
            ASSERT_EQ(samples.size(), std::lround(seconds * kSampleRate)) << kind;
            EXPECT_TRUE(samples == synthesise(kind, options)) << kind;
            EXPECT_LT(peak(samples), 0.5) << kind;
            // Compares two truths, so "silence" must stay at or below 0.02 and the other kinds
            // must exceed it.
            EXPECT_EQ(peak(samples) > 0.02, kind != "silence") << kind;
        }
    }
}

TEST(Synth, PlaysTheNotesItIsGiven) {
    const std::vector<float> samples = synthesise("tone", {.seconds = 4, .notes = "A4 - Bb3 F#5"});
    // Four notes share four seconds. The middle 0.8 of second `n` is measured, leaving out the
    // tenth at either end where a note starts or stops.
    const auto second = [&](int n) {
        return std::span(samples).subspan(n * kSampleRate + kSampleRate / 10, kSampleRate * 8 / 10);
    };
    EXPECT_NEAR(frequency(second(0)), 440, 2);
    EXPECT_EQ(peak(second(1)), 0);
    EXPECT_NEAR(frequency(second(2)), 233, 2);
    EXPECT_NEAR(frequency(second(3)), 740, 2);
    for (const char* notes : {"H4", "C", "Cx4", "4"}) {
        EXPECT_THROW(synthesise("tone", {.notes = notes}), Error) << notes;
    }
}

TEST(Synth, LoopsHaveNeitherGapNorClickAtTheSeam) {
    for (const std::string_view kind : {"ambience", "drone", "wind", "rumble"}) {
        const std::vector<float> samples = synthesise(kind, {.seed = "Atmo"});
        const float loudest = peak(samples);
        // A fade to nothing at either end would be heard as a gap when the loop repeats, so both
        // ends must keep an eighth of the peak.
        EXPECT_GT(peak(std::span(samples).first(2000)), loudest / 8) << kind;
        EXPECT_GT(peak(std::span(samples).last(2000)), loudest / 8) << kind;
        EXPECT_NEAR(samples.back(), samples.front(), loudest / 10) << kind;
    }
}

} // namespace
} // namespace q3::art
