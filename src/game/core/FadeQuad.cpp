#include "game/core/FadeQuad.h"

#include "engine/Engine.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/time/Tween.h"
#include "game/core/LoaderLogo.h"

#include <algorithm>

namespace q3 {

FadeQuad::FadeQuad(Container& root, const LoaderLogo& logo)
    : mRoot(root), mLogo(logo), mQuad(make<Quad>(1, 1, kBlack)) {
    mQuad->setTouchable(false);
    mQuad->setAlpha(0);
}

FadeQuad::~FadeQuad() = default;

double FadeQuad::alpha() const {
    return mQuad->alpha();
}

bool FadeQuad::visible() const {
    return mQuad->parent() && alpha() > 0;
}

void FadeQuad::start(Fade direction, double seconds, std::function<void()> onEnd) {
    stop();
    fitStage();
    // While the black is up, a fade back to the scene goes on from how dark it is, as a jump to black would
    // flash. A fade to black always starts from clear, which scenes rely on to darken from clear.
    const bool fromHere = direction == Fade::FromBlack && mQuad->parent() != nullptr;
    putOnRoot();
    mDirection = direction;
    const double end = direction == Fade::ToBlack ? 1 : 0;
    if (seconds <= 0)
        return mQuad->setAlpha(end);

    if (!fromHere)
        mQuad->setAlpha(1 - end);
    mTween = tween(mScope, *mQuad, seconds).alpha(end).ease(Ease::In).then([this, onEnd = std::move(onEnd)] {
        if (alpha() < 1)
            mQuad->removeFromParent();
        onEnd();
    });
}

void FadeQuad::fitStage() {
    const Point size = engine().stage().size();
    mQuad->setSize(size.x, size.y);
}

void FadeQuad::putOnRoot() {
    if (mQuad->parent())
        return;
    const int logoIndex = mLogo.indexOnRoot();
    mRoot.addChildAt(mQuad, logoIndex < 0 ? mRoot.numChildren() : std::max(logoIndex - 1, 0));
}

} // namespace q3
