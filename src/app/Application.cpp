/*
 * Joins the asset code to the game: building an Application hooks the game's label, object, sound
 * and walk handlers into the assets, which then reach the game through these hooks.
 */
#include "app/Application.h"

#include "assets/reader/AssetReader.h"
#include "game/core/GlobalHooks.h"
#include "game/core/sound/Sounds.h"
#include "game/gnome/Skritek.h"

namespace q3 {

Application::Application(const Platform& platform, std::uint64_t seed, SceneFactory scenes)
    : mDebug(platform.clock), mEngine(platform, seed), mRoot(make<Quenlith3>(std::move(scenes))) {
    plugIntoAssets();
    mAssets.reader().setAchSounds(mGlobal.achSounds());
}

void Application::plugIntoAssets() {
    AssetHooks& hooks = mAssets.hooks;
    Sounds& sounds = mGlobal.sounds();
    hooks.onGlobalAnimLabel.set(mScope, onGlobalAnimLabel);
    hooks.onAddNamedObject.set(mScope, onGlobalAddNamedObject);
    // The reference holds because mScope, the last member, is destroyed before mGlobal.
    hooks.playSoundVariation.set(mScope, [&sounds](std::string_view name, int variants, double volume) {
        sounds.playSoundVariation(name, variants, volume);
    });
    hooks.playSoundLong.set(
        mScope, [&sounds](std::string_view name, double volume) { sounds.playSoundLong(name, volume); });
    // Takes no scope: it keeps no reference and asks global() at each call.
    hooks.globalVolume = [] { return global().sounds().globalVolume(); };
    hooks.onWalkData.set(mScope, [](const WalkData& data) { global().getSkretAnim().load(data); });
}

} // namespace q3
