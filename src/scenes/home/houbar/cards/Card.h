#pragma once

#include "engine/core/Signal.h"
#include "scenes/home/houbar/cards/Figures.h"

namespace q3::houbar {

/// A card as the rules see it. In a slot it loops its idle segment, plays a one-shot, or is hidden.
/// `HoubarKarta` gives it pictures and time.
class Card {
public:
    static constexpr int kNoSlot = -1;

    explicit Card(const Figure& figure)
        : animIdle(figure.idle), mId(figure.kind), mPicVariant(figure.variant) {}

    Label animIdle;
    /// The last one-shot that it finished.
    Label animPrevious;
    int inSlotId = kNoSlot;
    bool touchable = true;
    /// Locked, waiting for the return (cekani na navrat) of a figure that has passed through.
    bool bCekaniNaNavrat = false;

    /// `currentLabel` has been started, or the figure has been hidden.
    Callback<> onSegmentChanged;
    Callback<> onPicChanged;

    [[nodiscard]] Kind id() const { return mId; }
    /// A figure that runs out of its card can only enter one that does not block.
    [[nodiscard]] bool isBlok() const { return mId != kOhen && mId != kMuchomurka && mId != kRybnik; }
    [[nodiscard]] bool inSlot() const { return inSlotId != kNoSlot; }
    [[nodiscard]] bool isBusy() const { return !mAnim.empty(); }
    [[nodiscard]] bool isRunning() const;
    /// Eaten, or out of the box.
    [[nodiscard]] bool isGone() const { return animIdle == lNeni || animIdle == lMimo; }
    [[nodiscard]] bool animated() const { return mAnimated; }
    /// The segment that was started last.
    [[nodiscard]] Label currentLabel() const { return mCurrentLabel; }
    [[nodiscard]] int picVariant() const { return mPicVariant; }

    /// Starts a one-shot. An `idle` takes effect at once, so the rules see it while the one-shot plays.
    void playAnim(Label name, Label idle = {});
    void playIdleAnim(Label idle = {});
    /// A running figure stands (stoji) still.
    void stoji();
    void changePic(int variant = 0);
    void releaseFromSlot();

private:
    void start(Label segment);

    Kind mId;
    int mPicVariant;
    Label mAnim;
    Label mCurrentLabel;
    bool mAnimated = false;
};

/// An animal that the hunters chase, or the hunters themselves.
struct Runner {
    Label standing;
    Label running;
    Label runningOut;
};

/// The runner that has that segment, or null.
[[nodiscard]] const Runner* runnerWith(Label Runner::*gait, Label segment);

} // namespace q3::houbar
