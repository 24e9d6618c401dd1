#pragma once

#include "assets/TimelineMemoryBlock.h"
#include "engine/core/ByteWriter.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace q3 {

/// Readers of baked blocks, given blocks made in place, with the log lines that they write.
class BlockTest : public EngineTest {
protected:
    BlockTest() {
        mDebug.logged.connect(mScope, [this](std::string_view line) { mLog.emplace_back(line); });
    }

    static Ref<TimelineMemoryBlock> block(const ByteWriter& bytes) {
        return make<TimelineMemoryBlock>(bytes.data());
    }

    /// Expects one line, about the block of that key, that says `why`.
    void expectRefused(std::string_view key, std::string_view why) {
        ASSERT_EQ(mLog.size(), 1U) << testing::PrintToString(mLog);
        EXPECT_THAT(mLog.front(), testing::HasSubstr(key));
        EXPECT_THAT(mLog.front(), testing::HasSubstr(why));
        mLog.clear();
    }

    Debug mDebug{mHeadless.clock()};
    std::vector<std::string> mLog;
};

} // namespace q3
