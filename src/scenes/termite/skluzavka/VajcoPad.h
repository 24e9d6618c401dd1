#pragma once

#include "assets/blocks/LabelledPath.h"
#include "engine/display/Container.h"
#include "engine/time/Ticker.h"

#include <functional>
#include <optional>
#include <string>

namespace q3::skluzavka {

/// The egg (vajco) rolling down the chute along a baked path of labelled frames, at 60 frames a second. Each
/// label that the egg rolls into is reported once; the owner steers the egg by jumping to other labels.
class VajcoPad final : public Container {
public:
    static constexpr double kFps = 60;
    using LabelCallback = std::function<void(VajcoPad& pad, const std::string& label)>;

    /// `egg` becomes the only child, placed at frame 0. The player plays, in `owner`'s scope.
    VajcoPad(Scope& owner, LabelledPath path, Ref<DisplayObject> egg, LabelCallback onLabel);

    void play();
    void stop();
    [[nodiscard]] bool isPlaying() const { return mTicker.running(); }

    /// Goes to the label's frame (frame 0 for a name the path lacks) without reporting it, and plays.
    void gotoAndPlay(std::string_view label);
    /// One step of the frame scheduler.
    void advanceTime(double seconds);

    [[nodiscard]] int currentFrame() const { return mFrame; }
    [[nodiscard]] DisplayObject& egg() const { return *mEgg; }
    /// The label passed before the current one; a jump's target counts as passed.
    [[nodiscard]] const std::string& prevLabel() const { return mPreviousLabel; }

    void dispose() override;

private:
    [[nodiscard]] double startOf(int frame) const { return frame / kFps; }
    void place();
    void enterFrame();

    Scope& mOwner;
    LabelledPath mPath;
    Ref<DisplayObject> mEgg;
    LabelCallback mOnLabel;
    int mFrame = 0;
    std::optional<std::string> mCurrentLabel;
    std::string mPreviousLabel;
    int mPreviousFrame = -1;
    double mClock = 0;
    Ticker mTicker{*this, [this](double seconds) { advanceTime(seconds); }};
};

} // namespace q3::skluzavka
