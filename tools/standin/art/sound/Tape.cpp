/*
 * Mixes tones and noise into a buffer of samples. `tone` and `noise` each hand `mix` a source that
 * builds a sample function for each block, while `mix` looks after position, glide, envelope and
 * the end of the tape. A source keeps its phase or filter state outside that function, so the
 * sound carries on from block to block. `finish` comes last, as it scales the sum and gives the
 * buffer away.
 */
#include "art/sound/Tape.h"

#include "art/Synth.h"
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace q3::art {
namespace {

/// Pitch and loudness are worked out once for so many samples.
constexpr std::size_t kBlock = 64;
constexpr std::size_t kWaveSize = 256;
constexpr std::size_t kFadeOut = kSampleRate / 100;
constexpr double kVibratoHz = 5.2;

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate));
}

// `attack` must lie strictly between 0 and 1, since both it and the rest of the length are
// divisors. With an attack of 0.5, a progress of 0.25 gives a loudness of 0.5. From a progress of
// 1 on, the result is 0.
double loudness(const Envelope& envelope, double progress) {
    const double swell = std::min(progress / envelope.attack, 1.0);
    const double fall = std::clamp((1 - progress) / (1 - envelope.attack), 0.0, 1.0);
    return swell * swell * (3 - 2 * swell) * std::pow(fall, envelope.fall);
}

} // namespace

Tape::Tape(double seconds, Ends ends, Dice dice)
    : mSeconds(seconds), mEnds(ends), mDice(dice), mSamples(samplesIn(seconds)) {}

/// `source(hz, time)` gives the function that makes the samples of the block at that time.
template <class Source>
void Tape::mix(const Event& event, Source source) {
    // An empty tape takes no events, which keeps the remainder below from dividing by zero.
    const std::size_t count = mSamples.empty() ? 0 : samplesIn(event.length);
    std::size_t at = samplesIn(event.start);
    double level = 0;
    for (std::size_t done = 0; done < count; done += kBlock) {
        // Looks ahead to the end of the block, so that the level can ramp there without a click.
        // In the last block this is 1 or more, where the loudness is 0, so the event ends in
        // silence.
        const double progress = static_cast<double>(done + kBlock) / static_cast<double>(count);
        const double step = (event.gain * loudness(event.envelope, progress) - level) / kBlock;
        auto next =
            source(event.hz * std::pow(event.glide, std::min(progress, 1.0)), progress * event.length);
        for (std::size_t i = 0; i < kBlock; ++i, ++at) {
            if (at >= mSamples.size()) {
                if (mEnds == Ends::Cut) {
                    return;
                }
                at %= mSamples.size();
            }
            level += step;
            mSamples[at] += static_cast<float>(next() * level);
        }
    }
}

void Tape::tone(const Event& event, const Timbre& timbre, double vibrato) {
    std::array<double, kWaveSize + 1> wave{};
    for (std::size_t harmonic = 1; harmonic <= timbre.size(); ++harmonic) {
        for (std::size_t i = 0; timbre[harmonic - 1] != 0 && i <= kWaveSize; ++i) {
            wave[i] +=
                timbre[harmonic - 1] * std::sin(2 * kPi * static_cast<double>(i * harmonic) / kWaveSize);
        }
    }
    double phase = 0;
    mix(event, [&](double hz, double time) {
        const double cycles = hz * (1 + vibrato * std::sin(2 * kPi * kVibratoHz * time)) / kSampleRate;
        return [&, step = std::min(cycles, 0.5) * kWaveSize] {
            // Wraps within one cycle: phase 250 and a step of 10 become 4. The step is at most
            // half the table, so one subtraction is enough.
            phase += phase + step < kWaveSize ? step : step - kWaveSize;
            const auto index = std::min(static_cast<std::size_t>(phase), kWaveSize - 1);
            return wave[index] + (wave[index + 1] - wave[index]) * (phase - static_cast<double>(index));
        };
    });
}

void Tape::noise(const Event& event, double width) {
    double soft = 0;
    double low = 0;
    double band = 0;
    mix(event, [&](double hz, double) {
        // A resonant band-pass, which is stable only up to this rate.
        const double rate = std::min(2 * kPi * hz / kSampleRate, 0.8);
        // The filter's output grows with the rate and shrinks with the width, so the boost evens
        // out the level between pitches and widths.
        return [&, rate, boost = std::sqrt(width / rate)] {
            low += rate * band;
            band += rate * (mDice.between(-1, 1) - low - width * band);
            soft += rate * (band - soft);
            return soft * boost;
        };
    });
}

std::vector<float> Tape::finish(double peak) {
    if (mEnds == Ends::Cut) {
        // The last sample goes to 0 and those before it rise step by step to full level. This
        // comes before the loudest sample is sought, so that the peak holds for the faded sound.
        for (std::size_t i = 0; i < std::min(kFadeOut, mSamples.size()); ++i) {
            mSamples[mSamples.size() - 1 - i] *= static_cast<float>(i) / kFadeOut;
        }
    }
    float loudest = 0;
    for (const float sample : mSamples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    for (float& sample : mSamples) {
        // A silent tape stays at 0 instead of being divided by it.
        sample = loudest > 0 ? sample / loudest * static_cast<float>(peak) : 0;
    }
    return std::move(mSamples);
}

} // namespace q3::art
