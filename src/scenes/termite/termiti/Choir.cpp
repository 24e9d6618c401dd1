/*
 * Puts the termites on their routes and plays the angel's visit. The walkers are all given the one
 * sndTermiti. Labels drive the visit: AndelStart brings the angel, and AndelPryc, whose sender is
 * the angel itself, ends it and gives camera and gnome their freedom back. The angel is drawn in
 * mAngelLayer, so a walker must have been added before it comes.
 */
#include "scenes/termite/termiti/Choir.h"

#include "assets/registry/Registries.h"
#include "game/core/camera/Camera.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/TermiteTypes.h"
#include "scenes/termite/termiti/Layout.h"

namespace q3::termiti {

namespace {

/// The top right of the scene, close up; then the same with the zoom given back.
constexpr Shot kAngelView{-1, 1, 0.144};
constexpr Shot kAfterAngel{-1, 1, 0};
constexpr Point kAngelAt{1536, 216};
constexpr Point kBadgeAt{1567, 232};
constexpr double kMusicOutSeconds = 6;
constexpr double kSongDelaySeconds = 3;
constexpr std::string_view kSong = "PlanetaTermiti/HuPisnicka";

} // namespace

Choir::Choir(ScriptedScene& scene) : Feature(scene), sndTermiti(scope()) {
    sends({"AndelStart", "TermitiZpevEnd", "ZpevStart"});
    onLabel("AndelStart", [this] { angelComes(); });
    onLabel("AndelPryc", [this](DisplayObject& angel) { angelGoes(angel); });
}

termite::TermitiCesta& Choir::initTermitCesta(Container& layer, int pathId) {
    if (!mAngelLayer)
        mAngelLayer = layer;
    auto walker = make<termite::TermitiCesta>(scope(), pathId, sndTermiti);
    layer.addChild(walker);
    mTermitiCesty.push_back(walker);
    return *walker;
}

// The number is taken from the walkers present now, so this belongs after the last
// initTermitCesta().
void Choir::expectEveryAnimation() const {
    assets().registries().expectAtOnce(termite::allAnimationTimelines(),
                                       static_cast<int>(mTermitiCesty.size()));
}

void Choir::fadeOut() const {
    if (sndTermiti.channel())
        sounds().stopChannel(sndTermiti.channel(), kLeavingSeconds);
}

void Choir::angelComes() {
    camera().focusTo(kAngelView);
    camera().setZoomEnabled(false);
    // Both settings stay in force until angelGoes() puts back 0 and Gaze::Ahead.
    gnome().requirePoseDirection = kRight;
    gnome().iKoukaNahoruPrefered = Gaze::Up;
    scene().addAnimation(*mAngelLayer, "AndelVse", kAngelAt);
    music().stopMusic(kMusicOutSeconds, MusicEnd::Silent);
}

void Choir::angelGoes(DisplayObject& angel) {
    camera().focusTo(kAfterAngel, Motion::Animated, Zoom::Enable);
    gnome().requirePoseDirection = 0;
    gnome().iKoukaNahoruPrefered = Gaze::Ahead;
    global().addAchievement("Termit", *mAngelLayer, kBadgeAt, kBadgeAt);
    angel.removeAndDispose();
    for (const Ref<termite::TermitiCesta>& termite : mTermitiCesty)
        termite->bZpiva = false;
    // The pending start is kept in dcDelay, so a later one replaces it instead of starting the
    // song twice.
    dcDelay.replace(after(kSongDelaySeconds, [] { music().playMusic(kSong); }));
}

} // namespace q3::termiti
