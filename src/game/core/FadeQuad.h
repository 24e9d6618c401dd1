#pragma once

#include "game/core/Global.h"

#include <functional>

namespace q3 {

class Quad;

/// The black quad that covers the stage during a fade and while the screen is dark. It takes no touches.
class FadeQuad {
public:
    /// `logo` is the loading logo, which the black stays beneath.
    FadeQuad(Container& root, const LoaderLogo& logo);
    ~FadeQuad();

    /// 0 is clear, 1 black.
    [[nodiscard]] double alpha() const;
    /// On the root, and not clear.
    [[nodiscard]] bool visible() const;
    /// A fade to black is under way.
    [[nodiscard]] bool darkening() const { return mDirection == Fade::ToBlack && mTween.active(); }

    /// Replaces a running fade, whose end then never comes; neither does that of a fade of no time. It starts
    /// from its far end; a fade from black, while the black is up, from how dark the stage is.
    void start(Fade direction, double seconds, std::function<void()> onEnd);
    /// Stays as dark as it is.
    void stop() { mTween.cancel(); }
    void fitStage();

private:
    void putOnRoot();

    Container& mRoot;
    const LoaderLogo& mLogo;
    Ref<Quad> mQuad;
    Fade mDirection = Fade::FromBlack;
    TaskHandle mTween;
    Scope mScope;
};

} // namespace q3
