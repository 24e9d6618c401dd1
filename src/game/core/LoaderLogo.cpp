/*
 * Builds the logo at its first showing and keeps it for later ones; hiding only takes it off the
 * root. The place it has there also tells `FadeQuad` where to put the black, so that the logo
 * stays above it.
 */
#include "game/core/LoaderLogo.h"

#include "assets/Assets.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/time/Tween.h"
#include "game/core/Screen.h"
#include "game/core/camera/CameraFit.h"

namespace q3 {

namespace {

constexpr double kTurnPerFrame = 0.002;

Ref<Image> addCentred(Container& logo, std::string_view name) {
    Ref<Image> image = assets().getImage(name);
    image->centerPivot();
    logo.addChild(image);
    return image;
}

} // namespace

LoaderLogo::LoaderLogo(Container& root, const Screen& screen) : mRoot(root), mScreen(screen) {}

LoaderLogo::~LoaderLogo() = default;

void LoaderLogo::show(double seconds) {
    if (!mLogo)
        build();
    center();
    mRoot.addChild(mLogo);
    // A hide still under way would otherwise take the logo off the root at its end.
    mLogo->removeTweens();
    if (seconds > 0)
        tween(mScope, *mLogo, seconds).alpha(1).ease(Ease::In);
    else
        mLogo->setAlpha(1);
}

void LoaderLogo::hide(double seconds) {
    if (indexOnRoot() < 0)
        return;
    mLogo->removeTweens();
    if (seconds > 0)
        tween(mScope, *mLogo, seconds).alpha(0).ease(Ease::InOut).then([this] { mLogo->removeFromParent(); });
    else
        mLogo->removeFromParent();
}

int LoaderLogo::indexOnRoot() const {
    return mLogo ? mRoot.childIndex(*mLogo) : -1;
}

void LoaderLogo::center() {
    if (mLogo)
        mLogo->setPosition(engine().stage().size() * 0.5);
}

void LoaderLogo::build() {
    mLogo = make<Container>();
    const Ref<Image> ring = addCentred(*mLogo, "Univerzal/Gui/LoaderLogoA");
    addCentred(*mLogo, "Univerzal/Gui/LoaderLogoB");
    mLogo->setTouchable(false);
    mLogo->setAlpha(0);
    // Worked out once: a stage as high as `kGameHeight` with a DPI scale of 0.5 gives 1 + 0.4 =
    // 1.4. A later resize moves the logo but leaves its scale.
    mLogo->setScale(engine().stage().stageHeight() / kGameHeight + 0.8 * mScreen.scaleByDPIinPercent());
    // The passed time is ignored, so the ring turns faster at a higher frame rate.
    mLogo->onEnterFrame(mScope, [ring](double) { ring->setRotation(ring->rotation() + kTurnPerFrame); });
}

} // namespace q3
