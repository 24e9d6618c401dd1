/*
 * Carries the pushed ball from the cave's entrance to the lava, driven by two labels of one clip.
 * While the clip shows the push, the real gnome is hidden and disabled; at "KouleUtek" he
 * reappears, and at "KouleVLave" the fade to the blast begins.
 */
#include "scenes/spout/krater/cave/Ball.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/krater/Blast.h"
#include "scenes/spout/krater/LavaBubbles.h"
#include "scenes/spout/krater/Layout.h"
#include "state/States.h"

namespace q3::krater {

namespace {

constexpr Point kClipAt{483, 693};
constexpr Shot kPushView{-1, 0, 0.4};
constexpr Shot kRollView{-0.927536231884058, -0.92578125, 0};
constexpr double kRollPanSlowness = 4;
constexpr double kRollZoomSlowness = 5;
constexpr double kFadeSeconds = 0.4;
constexpr double kSoundsFadeSeconds = 0.5;

} // namespace

Ball::Ball(ScriptedScene& scene, Container& layer) : Feature(scene), mLayer(layer) {
    onLabel("KouleUtek", [this] { runOff(); });
    onLabel("KouleVLave", [this] { sink(); });
}

void Ball::roll() {
    camera().setZoomEnabled(false);
    camera().focusTo(kPushView, Motion::AtOnce);
    global().setLastScenePosition({});
    mClip = Ref<DisplayObject>(&addMovie(*mLayer, "TlaciKouli", kClipAt));
    gnome().setEnabled(false);
    gnome().hide();
    gnome().moveToWaypoint(kBallStart);
    // The first view was set at once to match the push; this one is approached gradually, at the
    // slowness set next.
    camera().focusTo(kRollView);
    camera().setFocusAC2(kRollPanSlowness, kRollZoomSlowness);
}

/// The ball has left the cauldron for good, and the gnome steps out of the clip after it.
void Ball::runOff() {
    // Lets the second part of the devils' finale haul out a ball again.
    states().Certi.koule = false;
    gnome().moveToWaypoint(kBallStart, -1, kLeft);
    gnome().show();
    gnome().onSensorPressed(kCavePassage);
    gnome().setEnabled(false);
}

void Ball::sink() {
    global().zatmeni(Fade::ToBlack, kFadeSeconds, {}, kBlast);
    feature<LavaBubbles>().stop(kSoundsFadeSeconds);
    atmoLoops().stopAtmoLoop(kCaveAtmosphere, kSoundsFadeSeconds);
    // Fixed now, while the mandrake and crater flags still describe the state before the blast;
    // once the crater opens, the same call would give 3 instead of 2.
    states().Krater.vybuch = Blast::strength();
}

} // namespace q3::krater
