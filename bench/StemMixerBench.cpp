// The stem mixer at its heaviest: every stem sounding, half of them ramping. One iteration is a second of
// sound, so the counter is the share of one core that the mix takes.

#include "SecondsOfPlay.h"
#include "assets/Assets.h"
#include "assets/registry/Registries.h"
#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/core/ByteWriter.h"
#include "game/core/sound/Music.h"
#include "game/core/sound/StemMixer.h"
#include "game/core/sound/StemPolicy.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/spout/certi/DevilStage.h"
#include "scenes/spout/certi/SoundCerti.h"
#include "scenes/termite/SoundTermiti.h"
#include "scenes/termite/cajovnik/SoundCikady.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>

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

/// Plays the mixer a second at a time, with `eachSecond` before each; the counter is the share of one core
/// that it takes.
void measureShareOfCore(benchmark::State& state, Engine& engine,
                        const std::function<void()>& eachSecond = {}) {
    const auto playOneSecond = [&] {
        if (eachSecond)
            eachSecond();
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

/// A headless engine whose blocks of those names hold noise.
struct SongBench {
    explicit SongBench(std::initializer_list<const char*> stems) {
        int seed = 0;
        for (const char* stem : stems)
            assets.registries().blocks[stem] = noise(seed++);
    }

    HeadlessPlatform headless;
    Engine engine{headless.platform(), 1};
    Assets assets;
    Scope scope;
};

/// The termites' song with two voices singing and the third on its way: no finale, so it mixes on.
void termiteSong(benchmark::State& state) {
    SongBench bench{"Termiti/TmMalyZpev", "Termiti/TmStredniZpev", "Termiti/TmVelkyZpev", "Termiti/TmFinale"};
    termite::SoundTermiti song(bench.scope);
    StemMixer& mixer = song.mixer();
    mixer.gain(0).volume = 1;
    mixer.gain(1).volume = 1;
    mixer.gain(2).volume = 0.5;
    mixer.play();
    measureShareOfCore(state, bench.engine);
}
BENCHMARK(termiteSong)->Unit(benchmark::kMillisecond);

/// A cave that nobody watches.
class QuietCave final : public certi::DevilStage {
public:
    void songLabel(std::string_view /*label*/) override {}
    void enableDevil(int /*devil*/) override {}
    void showDevil(int /*devil*/, int /*frame*/) override {}
    void playPose(int /*devil*/, int /*frame*/) override {}
};

/// The devils' song with three devils singing and the fourth voice summed at half level without joining, so
/// that every stem is read and no finale begins. A devil whose voice timed out is tapped back into the song.
void devilsSong(benchmark::State& state) {
    SongBench bench{"Certi/CertA", "Certi/CertB",        "Certi/CertC",
                    "Certi/CertD", "Certi/CertiFinaleA", "Certi/CertiFinaleB"};
    Music music;
    QuietCave cave;
    certi::SoundCerti song(bench.scope, cave, music);
    const auto keepSinging = [&] {
        for (int voice = 1; voice <= 3; ++voice)
            song.enableSound(voice);
    };
    keepSinging();
    song.volumeSound(4, 0.5, 1);
    measureShareOfCore(state, bench.engine, keepSinging);
}
BENCHMARK(devilsSong)->Unit(benchmark::kMillisecond);

/// The cicadas' trio with all three singing and their layers swelling as he listens: six stems, no finale.
void cicadaSong(benchmark::State& state) {
    SongBench bench{"Cajovnik/CikadaNormal1",  "Cajovnik/CikadaNormal2",  "Cajovnik/CikadaNormal3",
                    "Cajovnik/CikadaNaslech1", "Cajovnik/CikadaNaslech2", "Cajovnik/CikadaNaslech3",
                    "Cajovnik/CikadyFinale"};
    cajovnik::SoundCikady song(bench.scope, {.distance = [](double, double) { return 300.0; }});
    for (int cicada = 1; cicada <= cajovnik::SoundCikady::kCicadas; ++cicada)
        song.enableSound(cicada);
    // Listening while the second is still silent holds its layer down, so the mix never reaches its finale.
    song.disableSound(2);
    song.setNasloucha(true);
    song.mixer().gain(1).volume = 1;
    measureShareOfCore(state, bench.engine);
}
BENCHMARK(cicadaSong)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace q3
