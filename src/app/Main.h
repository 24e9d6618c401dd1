#pragma once

#include "app/Cover.h"
#include "app/Keys.h"
#include "app/LoaderHouba.h"
#include "app/Suspension.h"

#include <optional>

namespace q3 {

class Quenlith3;

/// The start-up: shows the cover and the progress loader above the stage while the first packs are read,
/// then hands over to the root. The loader returns while textures are restored.
class Main {
public:
    /// Throws when the cover cannot be read.
    explicit Main(Quenlith3& root);

private:
    void hookReader();
    /// Calls `step` at every frame, in place of the phase before.
    void enterPhase(std::function<void()> step);
    void fadeCoverIn();
    void startStage();
    void onDisplayReady();
    void fadeCoverOut();
    void showHoubaLoader();
    void removeLoaderHouba();
    void onResize();

    Quenlith3& mRoot;
    Ref<Cover> mCover;
    Ref<LoaderHouba> mLoader;
    std::optional<Keys> mKeys;
    std::optional<Suspension> mSuspension;
    /// When the cover starts to show, and later when it is gone.
    double mFadeMarkMs = 0;
    TaskHandle mPhase;
    Scope mScope;
};

} // namespace q3
