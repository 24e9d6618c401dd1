#pragma once

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

namespace q3 {

/// A headless engine. An error that a handler reported fails the test, unless the test takes it from
/// `engine().errors()`.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(const HeadlessOptions& options = {}) : mHeadless(options) {}

    void TearDown() override { EXPECT_EQ(mEngine.errors().messages(), std::vector<std::string>{}); }

    void step(int frames = 1) {
        while (frames-- > 0)
            mEngine.step();
    }

    void stepSeconds(double seconds) { step(static_cast<int>(seconds * kFramesPerSecond + 0.5)); }

    HeadlessPlatform mHeadless;
    Engine mEngine{mHeadless.platform(), 1};
    Scope mScope;
};

} // namespace q3
