#pragma once

#include "scenes/kit/Feature.h"
#include "state/UfoState.h"

namespace q3::vesmir {

/// What makes a close-up the title screen: the offer to resume the last game, or to start the first.
class Title final : public Feature {
public:
    static constexpr std::string_view kResumeTag = "Resume";

    using Feature::Feature;

    /// Makes the last game the live one, if there is any. Returns the body on which it stands.
    UfoState offerResume();
    /// The scene drifts in from afar.
    void approach();

    [[nodiscard]] bool resumePending() const { return !mResumeLevel.empty(); }
    /// Empty unless a resume is pending.
    [[nodiscard]] const std::string& resumeLevel() const { return mResumeLevel; }

    void resume();
    /// The fade that `resume` began is over. The scene is gone when this returns.
    void loadGame();
    void startNewGame();

private:
    std::string mResumeLevel;
};

} // namespace q3::vesmir
