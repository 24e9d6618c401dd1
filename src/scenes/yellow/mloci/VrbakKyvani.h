#pragma once

#include "scenes/kit/MatrixTrackPlayer.h"

namespace q3 {
class Image;
class TimelineMovie;
} // namespace q3

namespace q3::mloci {

/// The alpha of the old willow's shadow at a frame of its body: 1 bent fully to the left, near 0 from
/// frame 196 on.
[[nodiscard]] double shadowAlpha(double frame);

/// The young willow's cap hangs on one of two hinges, changed with some give around frame 360, and turns
/// by up to 80 degrees as the body bends to either end.
class CapHinge {
public:
    struct Pose {
        /// The cap has changed hinge here: it takes the hinge's pivot x and x, which keep its place.
        bool changed;
        double pivotX;
        double x;
        double rotation;
    };

    /// The pose at `frame`, reached from the frame shown before.
    Pose follow(int frame, int previous);
    [[nodiscard]] bool onSecondHinge() const { return mSecond; }

private:
    bool mSecond = false;
};

/// The old willow's body (kyvani: swaying): three leg segments and the head, placed by a recorded matrix
/// track of 500 frames, 250 upright. It darkens its shadow as it bends to the left, and once its cap is off
/// a bend to the far left shakes the seed loose.
class VrbakKyvani {
public:
    static constexpr int kUpright = 250;
    /// Below this frame the seed falls.
    static constexpr int kSeedFrame = 6;

    explicit VrbakKyvani(const Ref<Image>& shadow);

    [[nodiscard]] const Ref<MatrixTrackPlayer>& body() const { return mBody; }
    /// The head, the body's top part.
    [[nodiscard]] Container& head() const;
    [[nodiscard]] double currentFrame() const { return mBody->currentFrame(); }
    void setCurrentFrame(double frame);
    /// Puts the head sprite back into the head, over the hair that the head draws itself.
    void addChlupyBack(const Ref<DisplayObject>& chlupy) const;

private:
    void onShown();

    Ref<MatrixTrackPlayer> mBody;
    Ref<Image> mShadow;
};

/// The young willow's body: eleven segments and the head, placed by a matrix track of 730 frames, 365
/// upright. Its cap hangs on one of two hinges and turns as the body bends to either end.
class VrbakMladyKyvani {
public:
    static constexpr int kUpright = 365;
    static constexpr int kLastFrame = 729;

    VrbakMladyKyvani();

    [[nodiscard]] const Ref<MatrixTrackPlayer>& body() const { return mBody; }
    [[nodiscard]] Container& head() const;
    [[nodiscard]] double currentFrame() const { return mBody->currentFrame(); }
    void setCurrentFrame(double frame) { mBody->setCurrentFrame(frame); }
    /// The frame shown.
    [[nodiscard]] int realFrame() const { return mBody->shownFrame(); }
    void addChlupyBack(const Ref<DisplayObject>& chlupy) const;

private:
    void onShown(int previous);

    Ref<MatrixTrackPlayer> mBody;
    Ref<DisplayObject> mCap;
    CapHinge mHinge;
};

} // namespace q3::mloci
