#pragma once

#include "assets/LabelCallback.h"
#include "assets/animation/ClipCanvas.h"
#include "engine/clips/VectorClip.h"
#include "engine/display/Container.h"
#include "engine/time/Ticker.h"

namespace q3 {

/// Plays a vector clip once, from frame 1 to its last but one, by drawing it into a texture. It starts
/// playing with nothing drawn; `gotoAndPlay(1)` draws at once.
///
///     make<ClipAnim>(scope(), assets().getClipMovie("Bublina"), ClipArea{512, 512, {159, 350}}, 12)
class ClipAnim final : public Container {
public:
    /// It never plays once `owner` has closed.
    ClipAnim(Scope& owner, Ref<VectorClip> clip, const ClipArea& area = {}, double fps = 20);

    /// Called on stepping onto a labelled frame; not for a frame that is gone to.
    LabelCallback onFrameLabel;
    /// The last frame is over; the animation stops afterwards.
    Signal<> onComplete;

    /// Frame 0 and a label that the clip lacks are ignored.
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label) { gotoAndPlay(mClip->frameOfLabel(label)); }
    void gotoAndStop(int frame);
    void play();
    void stop() { mTicker.stop(); }
    void advanceTime(double passedTime);

    /// Steps that child clip, round and round, at every drawing. An unknown name is ignored.
    void addSubMovie(std::string_view name);
    /// False holds the clip on its frame while the sub-movies go on.
    [[nodiscard]] bool advanceRoot() const { return mAdvanceRoot; }
    void setAdvanceRoot(bool advance) { mAdvanceRoot = advance; }

    /// The frame that is drawn.
    [[nodiscard]] int currentFrame() const { return mClip->currentFrame(); }
    [[nodiscard]] bool isPlaying() const { return mTicker.running(); }
    [[nodiscard]] const Ref<VectorClip>& sourceMovie() const { return mClip; }

    /// Final: the picture is freed, and the clip is as new for its next animation.
    void dispose() override;

private:
    /// Whether a label was delivered, which leaves the rest of the time to another round.
    bool stepFrames();
    void goTo(int frame);
    void updateFrame();
    [[nodiscard]] double startOf(int frame) const { return (frame - 1) * mFrameDuration; }
    [[nodiscard]] int lastFrame() const { return mClip->totalFrames() - 1; }

    Ref<VectorClip> mClip;
    std::vector<Ref<VectorClip>> mSubMovies;
    Ref<ClipCanvas> mCanvas; ///< empty once disposed
    double mFrameDuration;
    double mCurrentTime = 0;
    int mCurrentFrame = 0;
    int mPreviousFrame = 0;
    bool mAdvanceRoot = true;
    Scope mWork;
    Ticker mTicker{*this, [this](double seconds) { advanceTime(seconds); }};
};

} // namespace q3
