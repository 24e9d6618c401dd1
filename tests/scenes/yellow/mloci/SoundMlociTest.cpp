#include "scenes/yellow/mloci/SoundMloci.h"

#include "assets/Assets.h"
#include "assets/registry/Registries.h"
#include "engine/core/ByteWriter.h"
#include "scenes/yellow/mloci/NewtClips.h"
#include "state/States.h"
#include "support/TestSounds.h"

#include <fmt/format.h>

#include <cmath>

namespace q3::mloci {

namespace {

constexpr int kRequest = 2646;

/// Each voice's stems hold one steady level that tells the voice and the notch apart in the sum:
/// id + 1, 20 × (id + 1) and 400 × (id + 1) in units of the full level over 32767.
int levelOf(int voice, int id) {
    constexpr int kWeights[] = {1, 20, 400};
    return kWeights[voice] * (id + 1);
}

/// Remembers what the song asks of the newts; it has no clips to give.
class Newts final : public NewtClips {
public:
    TimelineMovie* replaceMlokAnim(std::string_view newt, std::string_view clip) override {
        clips.push_back(fmt::format("{} {}", newt, clip));
        return nullptr;
    }
    [[nodiscard]] TimelineMovie* sopranoHead() const override { return nullptr; }
    void songLabel(std::string_view label) override { labels.emplace_back(label); }

    std::vector<std::string> clips;
    std::vector<std::string> labels;
};

class SoundMlociTest : public ListeningTest {
protected:
    SoundMlociTest() {
        constexpr std::string_view kStems[] = {"Mloci/WolfgangZpev", "Mloci/LeonardoZpev",
                                               "Mloci/BaltazarZpev"};
        for (int voice = 0; voice < 3; ++voice)
            for (int id = 0; id <= SoundMloci::kFinale; ++id)
                addStem(fmt::format("{}{}", kStems[voice], id), levelOf(voice, id));
    }

    void addStem(const std::string& key, int level) {
        ByteWriter bytes;
        for (int frame = 0; frame < 2 * kRequest; ++frame)
            bytes.s16(static_cast<std::int16_t>(level));
        mAssets.registries().blocks[key] = make<TimelineMemoryBlock>(bytes.data());
    }

    void setNotches(int first, int second, int third) {
        mStates.Mloci.mlok1 = first;
        mStates.Mloci.mlok2 = second;
        mStates.Mloci.mlok3 = third;
    }

    /// The level heard in each of the next requests, in units of a sample; silence once the song has
    /// ended.
    std::vector<long> requests(int count) {
        std::vector<long> levels;
        while (std::ssize(mHeard) < count * kRequest) {
            const std::vector<AudioFrame> more = listen(1);
            mHeard.insert(mHeard.end(), more.begin(), more.end());
        }
        for (int request = 0; request < count; ++request)
            levels.push_back(std::lround(mHeard.at(std::size_t(request) * kRequest).left * 32767.0));
        mHeard.erase(mHeard.begin(), mHeard.begin() + std::ptrdiff_t(count) * kRequest);
        return levels;
    }

    void start() {
        mSong.emplace(mScope, mNewts);
        mSong->play();
    }

    Assets mAssets;
    States mStates;
    Newts mNewts;
    Scope mScope;
    std::optional<SoundMloci> mSong;
    std::vector<AudioFrame> mHeard;
};

long chord(int first, int second, int third) {
    return levelOf(0, first) + levelOf(1, second) + levelOf(2, third);
}

} // namespace

TEST_F(SoundMlociTest, TheVoicesFollowTheHandlesOnlyAtBarEnds) {
    setNotches(3, 4, 5);
    start();
    setNotches(2, 4, 7);
    const std::vector<long> heard = requests(2 * SoundMloci::kBar);
    // The first bar is one request shorter than those after it.
    EXPECT_EQ(heard.at(0), chord(3, 4, 5));
    EXPECT_EQ(heard.at(62), chord(3, 4, 5));
    EXPECT_EQ(heard.at(63), chord(2, 4, 7));
    EXPECT_EQ(mNewts.clips.back(), "MlokBass BassZpev7");
    // Only the voices that changed were set anew at the bar end.
    EXPECT_EQ(std::ranges::count(mNewts.clips, "MlokTenor TenorZpev4"), 2);
}

TEST_F(SoundMlociTest, TheChordHeardForABarStartsTheFinaleWhichEndsTheSong) {
    setNotches(0, 0, 0);
    start();
    setNotches(8, 6, 1);
    const std::vector<long> before = requests(SoundMloci::kBar);
    // Moving a handle away once the chord sounds changes nothing: the finale comes a bar later.
    setNotches(5, 5, 5);
    const std::vector<long> heard = requests(SoundMloci::kBar + SoundMloci::kFinaleRequests + 4);
    EXPECT_EQ(before.at(62), chord(0, 0, 0));
    EXPECT_EQ(before.at(63), chord(8, 6, 1));
    EXPECT_EQ(heard.at(62), chord(8, 6, 1));
    // The soprano alone, on her finale stem, for 192 requests; then the song is over.
    const long finale = levelOf(0, SoundMloci::kFinale);
    EXPECT_EQ(heard.at(63), finale);
    EXPECT_EQ(std::ranges::count(heard, finale), SoundMloci::kFinaleRequests);
    EXPECT_EQ(heard.at(63 + SoundMloci::kFinaleRequests), 0);
    EXPECT_EQ(mNewts.labels, std::vector<std::string>{"MlociSong"});
    EXPECT_FALSE(mSong->enabled.at(1) || mSong->enabled.at(2));
    EXPECT_FALSE(mSong->channel());
}

TEST_F(SoundMlociTest, AfterTheFinaleTheSongStartsAgainFromTheNotchesWithSilentLowVoices) {
    setNotches(8, 6, 1);
    start();
    requests(2 * SoundMloci::kBar + SoundMloci::kFinaleRequests);
    ASSERT_FALSE(mSong->playing());

    setNotches(2, 3, 4);
    mSong->play();
    // Until their handles are let go while they sing, the tenor and the bass stay silent.
    EXPECT_EQ(requests(SoundMloci::kBar).at(0), levelOf(0, 2));
    mSong->enabled.at(1) = true;
    EXPECT_EQ(requests(SoundMloci::kBar).back(), levelOf(0, 2) + levelOf(1, 3));
}

TEST_F(SoundMlociTest, ADetachedSongGoesOnWithoutTouchingTheNewts) {
    setNotches(8, 6, 1);
    start();
    const std::size_t calls = mNewts.clips.size();
    mSong->detach();
    setNotches(0, 0, 0);
    requests(2 * SoundMloci::kBar);
    EXPECT_EQ(mNewts.clips.size(), calls);
    EXPECT_TRUE(mNewts.labels.empty());
    EXPECT_TRUE(mSong->playing());
}

} // namespace q3::mloci
