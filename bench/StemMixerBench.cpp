// The stem mixer at its heaviest: every stem sounding, half of them ramping. One iteration is a second of
// sound, so the counter is the share of one core that the mix takes.

#include "SecondsOfPlay.h"
#include "assets/Assets.h"
#include "assets/registry/Registries.h"
#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/core/ByteWriter.h"
#include "game/core/sound/StemMixer.h"
#include "game/core/sound/StemPolicy.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/termite/SoundTermiti.h"
#include "scenes/termite/cajovnik/SoundCikady.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace q3 {
namespace {

constexpr int kStemSeconds = 4;

Ref<TimelineMemoryBlock> noise(int seed) {
    ByteWriter bytes;
    std::uint32_t state = 2463534242U + static_cast<std::uint32_t>(seed);
    for (int sample = 0; sample < 2 * kStemSeconds * kAudioFramesPerSecond; ++sample) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes.s16(static_cast<std::int16_t>(state >> 20));
    }
    return make<TimelineMemoryBlock>(bytes.data());
}

/// Plays the mixer a second at a time; the counter is the share of one core that it takes.
void measureShareOfCore(benchmark::State& state, Engine& engine) {
    const auto playOneSecond = [&] {
        for (int frame = 0; frame < kFramesPerSecond; ++frame)
            engine.mixer().advance(1.0 / kFramesPerSecond);
    };
    const std::clock_t start = std::clock();
    measureSecondsOfPlay(state, playOneSecond);
    const double cpuSeconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    state.counters["corePercent"] = 100 * cpuSeconds / double(state.iterations() + kWarmUpSeconds);
}

void stemMix(benchmark::State& state) {
    HeadlessPlatform headless;
    Engine engine(headless.platform(), 1);
    Assets assets;
    Scope scope;
    StemMix mix;
    for (int stem = 0; stem < state.range(0); ++stem) {
        mix.stems.push_back(fmt::format("Bench/Stem{}", stem));
        assets.registries().blocks[mix.stems.back()] = noise(stem);
    }
    StemPolicy policy;
    StemMixer mixer(scope, mix, policy);
    for (std::size_t stem = 0; stem < mixer.stemCount(); ++stem) {
        mixer.gain(stem).volume = 0.5;
        if (stem % 2 == 1)
            mixer.gain(stem).rampBy(1e-9);
    }
    mixer.play();
    measureShareOfCore(state, engine);
}
BENCHMARK(stemMix)->Arg(37)->Unit(benchmark::kMillisecond);

/// The termites' song with two voices singing and the third on its way: no finale, so it mixes on.
void termiteSong(benchmark::State& state) {
    HeadlessPlatform headless;
    Engine engine(headless.platform(), 1);
    Assets assets;
    Scope scope;
    int seed = 0;
    for (const char* stem :
         {"Termiti/TmMalyZpev", "Termiti/TmStredniZpev", "Termiti/TmVelkyZpev", "Termiti/TmFinale"})
        assets.registries().blocks[stem] = noise(seed++);
    termite::SoundTermiti song(scope);
    StemMixer& mixer = song.mixer();
    mixer.gain(0).volume = 1;
    mixer.gain(1).volume = 1;
    mixer.gain(2).volume = 0.5;
    mixer.play();
    measureShareOfCore(state, engine);
}
BENCHMARK(termiteSong)->Unit(benchmark::kMillisecond);

/// The cicadas' trio with all three singing and their layers swelling as he listens: six stems, no finale.
void cicadaSong(benchmark::State& state) {
    HeadlessPlatform headless;
    Engine engine(headless.platform(), 1);
    Assets assets;
    Scope scope;
    int seed = 0;
    for (const char* stem : {"Cajovnik/CikadaNormal1", "Cajovnik/CikadaNormal2", "Cajovnik/CikadaNormal3",
                             "Cajovnik/CikadaNaslech1", "Cajovnik/CikadaNaslech2", "Cajovnik/CikadaNaslech3",
                             "Cajovnik/CikadyFinale"})
        assets.registries().blocks[stem] = noise(seed++);
    cajovnik::SoundCikady song(scope, {.distance = [](double, double) { return 300.0; }});
    for (int cicada = 1; cicada <= cajovnik::SoundCikady::kCicadas; ++cicada)
        song.enableSound(cicada);
    // Listening while the second is still silent holds its layer down, so the mix never reaches its finale.
    song.disableSound(2);
    song.setNasloucha(true);
    song.mixer().gain(1).volume = 1;
    measureShareOfCore(state, engine);
}
BENCHMARK(cicadaSong)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace q3
