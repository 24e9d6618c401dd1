/*
 * Runs DesktopAudio on SDL's substitute drivers, so no sound hardware is needed, and checks
 * QueuedSource directly. The driver is chosen through the environment, which has to be set before
 * DesktopAudio is constructed. Waiting is bounded to about 20 seconds where another thread must
 * act first.
 */
#include "platform/audio/QueuedSource.h"
#include "platform/desktop/DesktopAudio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <thread>

namespace q3 {
namespace {

/// Chooses SDL's audio driver for as long as it lives.
struct Driver {
    explicit Driver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~Driver() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(DesktopAudio, ReadsItsVoicesWhileTheGameThreadIsBusy) {
    struct QuarterSecond final : AudioSource {
        std::size_t read(std::span<AudioFrame> frames) override {
            played += frames.size();
            if (played < kAudioFramesPerSecond / 4)
                return frames.size();
            // A promise can be set only once, so this relies on the source not being read again
            // after it returns 0.
            ended.set_value();
            return 0;
        }
        std::size_t played = 0;
        std::promise<void> ended;
    };
    const Driver driver("dummy");
    DesktopAudio audio;
    ASSERT_TRUE(audio.listening());
    const auto source = std::make_shared<QuarterSecond>();
    const auto ended = source->ended.get_future();
    audio.add(std::make_shared<Voice>(source, Gains{1, 1}));
    // The test thread only waits here, so the reads must come from elsewhere.
    EXPECT_EQ(ended.wait_for(std::chrono::seconds(20)), std::future_status::ready);
}

TEST(DesktopAudio, WithoutADeviceNobodyListens) {
    const Driver driver("absent");
    EXPECT_FALSE(DesktopAudio().listening());
}

TEST(DesktopAudio, NobodyListensOnceTheDeviceFails) {
    // To SDL, a file that takes no more samples is an unplugged device.
    const Driver driver("disk");
    setenv("SDL_DISKAUDIOFILE", "/dev/full", 1);
    testing::internal::CaptureStderr();
    const DesktopAudio audio;
    unsetenv("SDL_DISKAUDIOFILE");
    // Proves that the device did open. Otherwise the check at the end would pass merely because
    // there was never a device.
    ASSERT_EQ(testing::internal::GetCapturedStderr().find("No audio device"), std::string::npos);
    for (int tries = 0; tries < 2000 && audio.listening(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(audio.listening());
}

TEST(QueuedSource, BridgesAStallWithSilenceAndDropsTheBacklog) {
    QueuedSource queue;
    // Filled with nines so that frames the queue fails to overwrite would show.
    std::vector<AudioFrame> heard(4, {9, 9});
    queue.push(std::vector<AudioFrame>{{1, 1}}, 2);
    // An open queue that runs short still answers the full 4, padded with silence, so that the
    // source is not taken to have ended.
    EXPECT_EQ(queue.read(heard), 4);
    EXPECT_EQ(heard, (std::vector<AudioFrame>{{1, 1}, {}, {}, {}}));

    queue.push(std::vector<AudioFrame>{{2, 2}, {3, 3}, {4, 4}}, 2);
    // Three frames are waiting and 2 may stay, so {2, 2}, the oldest, is dropped before {5, 5} is
    // added. The limit applies to the backlog, not to the queue after the push.
    queue.push(std::vector<AudioFrame>{{5, 5}}, 2);
    queue.close();
    // Once closed, the queue returns the true count, though the rest of the buffer is still
    // silenced.
    EXPECT_EQ(queue.read(heard), 3);
    EXPECT_EQ(heard, (std::vector<AudioFrame>{{3, 3}, {4, 4}, {5, 5}, {}}));
}

} // namespace
} // namespace q3
