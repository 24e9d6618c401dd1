/*
 * Checks how raw 16-bit samples are cut into stereo or mono frames. `samples` counts up from 1, so
 * a value tells where it was read from, and it can add stray bytes at the end. A read outside the
 * stem gives a zero frame or an empty span and no log line, while a block that is missing or too
 * short gives an empty stem and one line.
 */
#include "assets/blocks/PcmStem.h"

#include "engine/core/ByteWriter.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace q3 {
namespace {

using testing::HasSubstr;

/// A stem whose samples count up from 1.
Ref<TimelineMemoryBlock> samples(int count, int strayBytes = 0) {
    ByteWriter bytes;
    for (int i = 1; i <= count; ++i)
        bytes.s16(static_cast<std::int16_t>(i));
    for (int i = 0; i < strayBytes; ++i)
        bytes.u8(0xFF);
    return make<TimelineMemoryBlock>(bytes.data());
}

class PcmStemTest : public EngineTest {
protected:
    PcmStemTest() {
        mDebug.logged.connect(mScope, [this](std::string_view line) { mLog.emplace_back(line); });
    }

    Debug mDebug{mHeadless.clock()};
    std::vector<std::string> mLog;
};

TEST_F(PcmStemTest, ReadsStereoAndMonoFramesAndNothingOutsideThem) {
    // Eight samples and 3 stray bytes are 19 bytes: four stereo frames of 4 bytes, and the rest is
    // ignored.
    const PcmStem stereo("P/Stereo", samples(8, 3), StemLayout::Stereo);
    const PcmStem mono("P/Mono", samples(8, 1), StemLayout::Mono);
    EXPECT_EQ(stereo.frameCount(), 4);
    EXPECT_EQ(mono.frameCount(), 8);
    EXPECT_EQ(stereo.at(1), (StemFrame{3, 4}));
    EXPECT_EQ(mono.at(7), (StemFrame{8, 8}));
    for (const std::int64_t outside : {-1, 4, 1000})
        EXPECT_EQ(stereo.at(outside), StemFrame{}) << outside;

    // A span is in bytes: from frame 2 of 4 two frames remain, 4 bytes each, however many are
    // asked for.
    EXPECT_EQ(stereo.span(2, 10).size(), 2 * 4U);
    // Frame 3 starts with sample 7, whose low byte comes first.
    EXPECT_EQ(stereo.span(3, 1).front(), 7);
    EXPECT_TRUE(stereo.span(4, 1).empty());
    // A start before 0 gives nothing, although frames 0 and 1 are within the asked range.
    EXPECT_TRUE(stereo.span(-1, 3).empty());
    EXPECT_TRUE(stereo.span(0, 0).empty());
    EXPECT_TRUE(mLog.empty());
}

TEST_F(PcmStemTest, RefusesAMissingOrShortBlockWithOneLine) {
    // One sample is half a stereo frame, so it counts as 0 frames; 2 * 99 samples and 3 bytes
    // still make 99.
    const struct {
        Ref<TimelineMemoryBlock> block;
        std::int64_t leastFrames;
        const char* why;
    } cases[] = {
        {nullptr, 1, "is missing"},
        {samples(0), 1, "0 frames, and 1 are needed"},
        {samples(1), 1, "0 frames"},
        {samples(2 * 99, 3), 100, "99 frames, and 100 are needed"},
    };
    for (const auto& [block, leastFrames, why] : cases) {
        const PcmStem stem("P/Stem", block, StemLayout::Stereo, leastFrames);
        EXPECT_TRUE(stem.empty());
        EXPECT_EQ(stem.at(0), StemFrame{});
        EXPECT_TRUE(stem.span(0, 1).empty());
        ASSERT_EQ(mLog.size(), 1U) << why;
        EXPECT_THAT(mLog.front(), HasSubstr("P/Stem"));
        EXPECT_THAT(mLog.front(), HasSubstr(why));
        mLog.clear();
    }
    EXPECT_FALSE(PcmStem("P/Stem", samples(200), StemLayout::Stereo, 100).empty());
}

} // namespace
} // namespace q3
