#pragma once

#include "assets/LabelCallback.h"
#include "engine/core/StringMap.h"
#include "engine/display/Image.h"
#include "engine/time/Ticker.h"

#include <memory>

namespace q3 {

/// An image that shows the frames of a sprite sheet, counted from 1, round and round. It starts stopped,
/// on frame 0.
class TextureAnim final : public Image {
public:
    TextureAnim(std::string_view id, std::vector<Ref<Texture>> textures, double fps = 12);

    /// Called in the advance that steps onto a labelled frame; not for a frame that is gone to, nor for
    /// frame 1 at the wrap. The handler may move, stop or dispose the animation.
    LabelCallback onFrameLabel;

    void addLabel(int number, std::string_view name);
    /// 0 for a label that the sheet lacks.
    [[nodiscard]] int frameOfLabel(std::string_view label) const;
    /// By rising frame.
    [[nodiscard]] std::vector<std::string_view> labelNames() const;
    /// Shares the frames and labels, and runs at the whole part of the rate.
    [[nodiscard]] Ref<TextureAnim> clone() const;

    /// A frame or label that the sheet lacks is ignored.
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOfLabel(label)); }
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label) { gotoAndStop(frameOfLabel(label)); }
    void play() { mTicker.start(scope()); }
    void stop() { mTicker.stop(); }
    /// Shows the current frame's texture.
    void updateFrame();
    void advanceTime(double passedTime);

    [[nodiscard]] const std::string& id() const { return mId; }
    [[nodiscard]] const std::vector<Ref<Texture>>& textures() const { return mTextures; }
    [[nodiscard]] int totalFrames() const { return static_cast<int>(mTextures.size()); }
    [[nodiscard]] int currentFrame() const { return mCurrentFrame; }
    [[nodiscard]] bool isPlaying() const { return mTicker.running(); }
    /// The last label delivered.
    [[nodiscard]] std::string_view previousLabel() const { return mPreviousLabel; }
    [[nodiscard]] double fps() const { return 1 / mFrameDuration; }
    /// The current frame starts over, unless `fps` equals the whole part of the present rate.
    void setFps(double fps);

    /// Takes the animation off its parent and makes it available again. Frame and rate stay.
    void dispose() override;
    [[nodiscard]] bool available() const { return mAvailable; }
    void markBusy() { mAvailable = false; }

private:
    struct Labels {
        StringMap<int> numbers;
        /// Into the keys of `numbers`, which never go.
        std::map<int, std::string_view> names;
    };

    bool goTo(int frame);
    void processFrameEvents();

    std::string mId;
    std::vector<Ref<Texture>> mTextures;
    std::shared_ptr<Labels> mLabels = std::make_shared<Labels>();
    std::string_view mPreviousLabel;
    double mWholeFps;
    double mFrameDuration;
    double mCurrentTime = 0;
    int mCurrentFrame = 0;
    int mShownFrame = 0;
    bool mAvailable = true;
    Ticker mTicker{*this, [this](double seconds) { advanceTime(seconds); }};
};

} // namespace q3
