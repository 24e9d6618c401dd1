#pragma once

#include "assets/animation/ClipCanvas.h"
#include "engine/clips/VectorClip.h"
#include "engine/display/Container.h"
#include "engine/time/Ticker.h"

namespace q3 {

/// Plays all frames of a vector clip, each over a fading blue-green trail of those before. It starts playing.
class ClipAnimTraced final : public Container {
public:
    explicit ClipAnimTraced(Ref<VectorClip> clip, const ClipArea& area = {}, double fps = 25);

    void play() { mTicker.start(scope()); }
    void stop() { mTicker.stop(); }
    [[nodiscard]] bool isPlaying() const { return mTicker.running(); }
    [[nodiscard]] bool loop() const { return mLoop; }
    void setLoop(bool loop) { mLoop = loop; }
    void advanceTime(double passedTime);

private:
    void updateFrame();

    Ref<VectorClip> mClip;
    Ref<ClipCanvas> mCanvas;
    double mFrameDuration;
    double mCurrentTime = 0;
    int mCurrentFrame = 0;
    int mPreviousFrame = 0;
    bool mLoop = false;
    Ticker mTicker{*this, [this](double seconds) { advanceTime(seconds); }};
};

} // namespace q3
