#pragma once

#include "engine/display/Stage.h"
#include "support/EngineTest.h"
#include "support/LevelFileBuilder.h"

#include <gmock/gmock.h>

namespace q3 {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The message of the error that the action throws, or "".
template <class Action>
std::string errorOf(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

/// An engine with assets, and a pack "Level" that a test adds to before it calls `load`.
class AssetsTest : public EngineTest {
protected:
    static constexpr int kDot = 1300;
    static constexpr int kBar = 1301;

    explicit AssetsTest(const HeadlessOptions& options = {}) : EngineTest(options) {
        mFile.atf("Atlas", solidAtf(3, 0xF800));
        mFile.image("Atlas", kDot, "Level/Main/Dot", {0, 0, 2, 2})
            .image("Atlas", kBar, "Level/Main/Bar", {0, 4, 8, 4});
    }

    void load() { ASSERT_TRUE(loadPack(mHeadless, "Level", {mFile.file()})); }

    template <class T>
    Ref<T> onStage(Ref<T> object) {
        mEngine.stage().addChild(object);
        return object;
    }

    void recordLabels(Callback<DisplayObject&, std::string_view>& callback) {
        callback.set(mScope, [this](DisplayObject&, std::string_view label) { mEvents.emplace_back(label); });
    }

    std::vector<std::string> takeEvents() { return std::exchange(mEvents, {}); }

    Assets mAssets;
    LevelFileBuilder mFile{"Level"};
    std::vector<std::string> mEvents;
};

} // namespace q3
