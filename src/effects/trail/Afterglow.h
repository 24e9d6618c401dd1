#pragma once

#include "engine/display/Image.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/time/Ticker.h"

namespace q3 {

/// Shows an object inside a glowing trail. At every frame in which it is shown, the previous picture is
/// blurred and dimmed, and the object is drawn over it. The object is neither a child nor disposed with the
/// trail; its place counts from the top left corner of the trail's square.
class Afterglow : public Image {
public:
    static constexpr int kSize = 1024;

    /// How much of each of the four blur taps survives a frame.
    struct Weights {
        float color = 0.36596F;
        float alpha = 0.78F;
    };

    void changeWeights(Weights weights) { mWeights = weights; }
    /// From now on only what the object left behind is shown, until that has faded.
    void forgetObject() { mObject = nullptr; }

    void dispose() override;

    /// Enlarges the object about its own origin, inside the square.
    double upScale = 2;
    /// At every frame red, green or blue of the tint becomes this, and a little more at random.
    double fading;

protected:
    struct Preset {
        Rgba background;
        Rgba tint;
        double fading;
        double flicker;
    };

    Afterglow(Ref<DisplayObject> object, const Preset& preset);

private:
    void step();
    void flicker();
    void drawBlurred(Renderer& renderer) const;

    Ref<DisplayObject> mObject;
    /// The two take turns. The image always shows the same one, so it changes at every second frame.
    Ref<RenderTexture> mActiveTexture;
    Ref<RenderTexture> mBufferTexture;
    Ref<Mesh> mQuad;
    Weights mWeights;
    Rgba mBackground;
    Rgba mTint;
    double mFlicker;
    Ticker mTicker;
};

/// The trail of most spirits (duch), made for the blend mode `Screen`.
class DuchAnim3 final : public Afterglow {
public:
    explicit DuchAnim3(Ref<DisplayObject> object);
};

/// A trail that lingers, made for the blend mode `Add`. It makes the object faint.
class DuchAnim6 final : public Afterglow {
public:
    explicit DuchAnim6(const Ref<DisplayObject>& object);
};

} // namespace q3
