/*
 * Runs SoundCikady on stems of constant level, so that the level heard shows directly which gains
 * are at work. The fixture registers the stems, then builds the sound with callbacks that supply
 * the distance and record the labels and the end of the dance. Each test switches singing and
 * listening, lets frames pass, and reads the output, the mixer's gains or the recorded labels.
 * Changes take effect over requests, so frames must pass before a result is read.
 */
#include "scenes/termite/cajovnik/SoundCikady.h"

#include "assets/Assets.h"
#include "assets/registry/Registries.h"
#include "engine/core/ByteWriter.h"
#include "support/TestSounds.h"

#include <cmath>
#include <optional>

namespace q3::cajovnik {

namespace {

// Stem lengths are whole multiples of this, so each stem ends exactly on a request boundary.
constexpr std::int64_t kRequest = kStemRequestFrames;
/// Stem 1 ends after three requests: a loop end every three.
constexpr std::int64_t kLoop = 3 * kRequest;
/// Longer than the finale's last timed event.
constexpr std::int64_t kFinale = 520 * kRequest;
// The three levels differ so much that a sum tells its parts: 1100 can only be one song with one
// layer.
constexpr std::int16_t kSongLevel = 1000;
constexpr std::int16_t kLayerLevel = 100;
constexpr std::int16_t kFinaleLevel = 3000;

// Gives a block of the stated number of frames, with the same value in every sample.
Ref<TimelineMemoryBlock> steady(std::int64_t frames, std::int16_t level) {
    ByteWriter bytes;
    // Each frame takes two samples, one for each channel.
    for (std::int64_t frame = 0; frame < 2 * frames; ++frame)
        bytes.s16(level);
    return make<TimelineMemoryBlock>(bytes.data());
}

class SoundCikadyTest : public ListeningTest {
protected:
    SoundCikadyTest() {
        for (int n = 1; n <= 3; ++n) {
            addStem(fmt::format("Cajovnik/CikadaNormal{}", n), steady(kLoop, kSongLevel));
            addStem(fmt::format("Cajovnik/CikadaNaslech{}", n), steady(kLoop, kLayerLevel));
        }
        addStem("Cajovnik/CikadyFinale", steady(kFinale, kFinaleLevel));
        // danceOver reads mSound itself, so it must not be called before emplace has finished.
        mSound.emplace(mScope, SoundCikady::Listener{
                                   .distance = [this](double, double) { return mDistance; },
                                   .danceOver = [this] { mDanceOver = mSound->mixer().takt(); },
                                   .label = [this](std::string_view label) { mLabels.emplace_back(label); }});
    }

    void addStem(const std::string& key, Ref<TimelineMemoryBlock> block) {
        mAssets.registries().blocks[key] = std::move(block);
    }

    /// The level of the last frame heard, in sample units.
    long levelAfter(int frames) {
        const std::vector<AudioFrame> heard = listen(frames);
        // Multiplying by 32767 brings the sample back to the 16-bit scale of steady(), and
        // rounding removes the conversion error. Hearing nothing counts as level 0.
        return heard.empty() ? 0 : std::lround(heard.back().left * 32767.0);
    }

    void allSinging() {
        for (int n = 1; n <= 3; ++n)
            mSound->enableSound(n);
    }

    // Cicadas count from 1, and their layers are the mixer's stems 3 to 5.
    [[nodiscard]] double layer(int cicada) {
        return mSound->mixer().gain(static_cast<std::size_t>(cicada + 2)).volume;
    }

    /// Requests come one a frame or so; this many frames see each of them through.
    void requests(int count) { step(count * 4); }

    // Members are destroyed in reverse order, so mSound goes first, while the assets and the
    // fields that its callbacks use still exist.
    Assets mAssets;
    double mDistance = 0;
    // Stays at -1 until danceOver is called, then holds the mixer's takt at that moment.
    int mDanceOver = -1;
    std::vector<std::string> mLabels;
    /// Made once its stems are there.
    std::optional<SoundCikady> mSound;
};

} // namespace

TEST_F(SoundCikadyTest, TheTrioFadesWithTheGnomesDistanceUnlessHeListens) {
    mSound->enableSound(1);
    mDistance = 0;
    EXPECT_EQ(levelAfter(20), kSongLevel);
    mDistance = 349.5;
    EXPECT_EQ(levelAfter(20), kSongLevel / 2);
    // Far off it keeps a twentieth of its level.
    mDistance = 5000;
    EXPECT_EQ(levelAfter(20), kSongLevel / 20);
    mSound->setNasloucha(true);
    // The distance is still 5000, yet the song is back at its full 1000 and the layer adds 100:
    // listening lifts the fade.
    EXPECT_EQ(levelAfter(60), kSongLevel + kLayerLevel);
}

TEST_F(SoundCikadyTest, TheFinaleNeedsEveryLayerUpAtTwoLoopEnds) {
    allSinging();
    // Forty requests cover thirteen loops, so loop ends alone, without the layers, neither count
    // as cycles nor start the finale.
    requests(40);
    EXPECT_FALSE(mSound->finale());
    EXPECT_EQ(mSound->cycles(), 0);

    // A layer raised with its cicada's song rises at the quicker step, three requests to full level.
    mSound->disableSound(2);
    mSound->setNasloucha(true);
    requests(12);
    EXPECT_EQ(layer(1), 1);
    EXPECT_EQ(layer(2), 0);
    EXPECT_FALSE(mSound->finale());
    mSound->enableSound(2);
    // Twenty-one requests leave room for the layer's rise and for two loop ends, three requests
    // apart.
    requests(3 * 3 + 12);
    EXPECT_TRUE(mSound->finale());
    ASSERT_FALSE(mLabels.empty());
    EXPECT_EQ(mLabels.front(), "CikadyFinale");
    // The finale is heard whole, wherever he is.
    mDistance = 5000;
    mSound->setNasloucha(false);
    EXPECT_EQ(levelAfter(8), kFinaleLevel);
}

TEST_F(SoundCikadyTest, TheFinaleBeatsNineTimesAndEndsTheDanceBeforeItsEnding) {
    allSinging();
    mSound->setNasloucha(true);
    requests(30);
    ASSERT_TRUE(mSound->finale());
    // More than the 520 requests of the finale's stem, so it runs out by itself.
    requests(540);
    const std::vector<std::string> expected = {"CikadyFinale",     "CikadyFinaleTakt",   "CikadyFinaleTakt",
                                               "CikadyFinaleTakt", "CikadyFinaleTakt",   "CikadyFinaleTakt",
                                               "CikadyFinaleTakt", "CikadyFinaleTakt",   "CikadyFinaleTakt",
                                               "CikadyFinaleTakt", "CikadyFinaleEnding", "CikadyFinaleEnd"};
    EXPECT_EQ(mLabels, expected);
    EXPECT_EQ(mDanceOver, 494);
    // The finale's own end also stops the mixer and clears the singing that allSinging() had
    // switched on.
    EXPECT_FALSE(mSound->finale());
    EXPECT_FALSE(mSound->mixer().playing());
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(mSound->singing(n));
}

TEST_F(SoundCikadyTest, AStoppedFinaleEndsWithinARequestWithoutItsLastLabel) {
    allSinging();
    mSound->setNasloucha(true);
    requests(30);
    ASSERT_TRUE(mSound->finale());
    mSound->forceFinaleStop();
    requests(3);
    EXPECT_FALSE(mSound->mixer().playing());
    // This label marks a finale that ran to its end, so a forced stop must not send it.
    EXPECT_EQ(std::ranges::count(mLabels, "CikadyFinaleEnd"), 0);
    for (std::size_t stem = 0; stem < mSound->mixer().stemCount(); ++stem)
        EXPECT_EQ(mSound->mixer().gain(stem).volume, 0) << stem;
}

TEST_F(SoundCikadyTest, SilencedWhileHeListensTheLayerDiesAwayAndTheMixStops) {
    mSound->enableSound(1);
    mSound->setNasloucha(true);
    requests(12);
    ASSERT_EQ(layer(1), 1);
    mSound->disableSound(1);
    EXPECT_FALSE(mSound->singing(1));
    // Two frames are too few for the fade to finish: the dying layer keeps the mixer playing, and
    // the mix stops once that layer has reached 0.
    step(2);
    EXPECT_TRUE(mSound->mixer().playing());
    EXPECT_GT(layer(1), 0);
    requests(6);
    EXPECT_EQ(layer(1), 0);
    EXPECT_FALSE(mSound->mixer().playing());
}

} // namespace q3::cajovnik
