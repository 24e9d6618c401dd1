#pragma once

#include "app/Main.h"
#include "app/Quenlith3.h"
#include "assets/Assets.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/core/Global.h"
#include "state/States.h"

namespace q3 {

/// One run of the game. It owns everything, and only one may exist at a time. Whoever has it steps its
/// engine.
class Application {
public:
    /// Throws when the cover cannot be read.
    Application(const Platform& platform, std::uint64_t seed, SceneFactory scenes = gameScenes());

    [[nodiscard]] Engine& engine() { return mEngine; }
    [[nodiscard]] Debug& debug() { return mDebug; }
    [[nodiscard]] Quenlith3& root() { return *mRoot; }

private:
    void plugIntoAssets();

    // Each may use those before it, also while it is destroyed.
    Debug mDebug;
    Engine mEngine;
    States mStates;
    Assets mAssets;
    Ref<Quenlith3> mRoot;
    Global mGlobal{*mRoot};
    Main mMain{*mRoot};
    Scope mScope;
};

} // namespace q3
