/*
 * Runs the start-up as a chain of phases, each a step called per frame and held in mPhase. The
 * cover fades in, startStage puts the root on the stage and goes idle, and the asset reader's
 * hooks take over. When the reader reports that it is ready, the cover and loader fade out
 * together and the game starts. The same hooks later bring the loader back and hide the root
 * during a recovery.
 */
#include "app/Main.h"

#include "app/Quenlith3.h"
#include "assets/Assets.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/display/Discard.h"
#include "engine/display/Stage.h"
#include "game/core/Cursors.h"
#include "game/core/Global.h"
#include "game/system/SystemExtension.h"
#include "platform/Window.h"

namespace q3 {

namespace {

constexpr double kCoverDelayMs = 400;
constexpr double kCoverFadeInMs = 400;
constexpr double kCoverFadeOutMs = 200;

} // namespace

Main::Main(Quenlith3& root) : mRoot(root), mCover(make<Cover>(engine().platform().data)) {
    engine().platform().window.setDisplayState(DisplayState::FullScreen);
    global().systemExtension().keepAwake(true);

    mCover->fit(engine().stage().size());
    engine().overlay().addChild(mCover);
    showHoubaLoader();
    hookReader();
    engine().resized.connect(mScope, [this] { onResize(); });

    // The mark lies 400 ms ahead, and fadeCoverIn measures from it: 200 ms before the mark the
    // alpha works out at -0.5, 200 ms after it at 0.5, and at 400 ms the fade is complete.
    mFadeMarkMs = engine().now() + kCoverDelayMs;
    enterPhase([this] { fadeCoverIn(); });
}

void Main::hookReader() {
    AssetHooks& hooks = assets().hooks;
    hooks.setCoverLogoProgress.set(mScope, [this](double fraction) {
        if (mLoader)
            mLoader->setProgress(fraction);
    });
    hooks.removeLoaderHouba.set(mScope, [this] { removeLoaderHouba(); });
    hooks.addLoadedLogo.set(mScope, [this] { showHoubaLoader(); });
    hooks.onDisplayReady.set(mScope, [this] { onDisplayReady(); });
    hooks.onContextLost.set(mScope, [this] {
        global().cursors().setCursor(Cursor::Auto);
        mRoot.setVisible(false);
    });
    hooks.onContextRestored.set(mScope, [this] { mRoot.setVisible(true); });
}

void Main::enterPhase(std::function<void()> step) {
    mPhase.replace(engine().clockFrame.connect(mScope, std::move(step)));
}

void Main::fadeCoverIn() {
    if (mCover->alpha() < 1)
        mCover->setAlpha((engine().now() - mFadeMarkMs) / kCoverFadeInMs);
    else
        enterPhase([this] { startStage(); });
}

void Main::startStage() {
    // Leaves no phase active. onDisplayReady ignores its call while one is, so the cover would
    // otherwise never fade out.
    mPhase.cancel();
    engine().stage().addChild(mRoot);
    global().onResize();
    mSuspension.emplace();
    // Keys and suspension exist only from here on, so neither acts while the cover fades in.
    mKeys.emplace();
    mRoot.onAddedToStage();
}

void Main::onDisplayReady() {
    // The hook comes after every run or recovery, but only the first has a cover to remove. An
    // active phase means that a fade is already under way.
    if (!mCover || mPhase.active())
        return;
    mFadeMarkMs = engine().now() + kCoverFadeOutMs;
    enterPhase([this] { fadeCoverOut(); });
}

void Main::fadeCoverOut() {
    // Falls from 1 to 0 as the mark nears: 100 ms before it the value is 0.5. At 0 or below, the
    // clean-up follows.
    const double alpha = (mFadeMarkMs - engine().now()) / kCoverFadeOutMs;
    mCover->setAlpha(alpha);
    if (mLoader)
        mLoader->setAlpha(alpha);
    if (alpha > 0)
        return;
    removeLoaderHouba();
    discard(mCover);
    enterPhase([this] {
        // Ends the phase before the game starts, so that this step doesn't run again at the next
        // frame.
        mPhase.cancel();
        mRoot.startGame();
    });
}

void Main::showHoubaLoader() {
    if (mLoader)
        return;
    mLoader = engine().overlay().emplaceChild<LoaderHouba>();
    mLoader->place(engine().stage().size(), LoaderHouba::kFirstMargin);
    // Tied to the loader's own scope and not to mScope, because loaders come and go while this
    // object stays.
    engine().clockFrame.connect(mLoader->scope(), [this] { mLoader->update(engine().now()); });
}

void Main::removeLoaderHouba() {
    if (!mLoader)
        return;
    log("[MAIN] removeLoaderHouba");
    discard(mLoader);
}

void Main::onResize() {
    if (mLoader)
        mLoader->place(engine().stage().size(), LoaderHouba::kMarginAfterResize);
    if (mCover)
        mCover->fit(engine().stage().size());
    // Before the root is on the stage this is left out; startStage makes the call itself.
    if (mRoot.onStage())
        global().onResize();
}

} // namespace q3
