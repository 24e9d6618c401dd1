#include "scenes/spout/krater/cave/CaveWalk.h"

#include "scenes/kit/Kit.h"
#include "scenes/spout/krater/LavaBubbles.h"
#include "scenes/spout/krater/Layout.h"
#include "scenes/spout/krater/cave/Ball.h"
#include "state/States.h"

namespace q3::krater {

namespace {

constexpr double kLookUpSeconds = 1;
constexpr double kMusicFadeSeconds = 6.5;
constexpr double kExitFadeSeconds = 1;
constexpr double kAtmosphereFadeSeconds = 1.5;
constexpr int kOpening = 2;

bool tagPending() {
    return !global().lastScenePosition().empty();
}

} // namespace

CaveWalk::CaveWalk(ScriptedScene& scene, Ball& ball) : Feature(scene), mBall(ball) {
    onDispose([] { gnome().iKoukaNahoruPrefered = Gaze::Ahead; });
    onEnter("P24", [this] { reachInside(); });
    // Not while the ball still rolls: its fade would take the place of his.
    onEnter("P26", [this] {
        if (!tagPending() && !mBall.inCave())
            gnome().setEnabled(true);
        gnome().setForceRun(false);
    });
    onLeave("P26", [this](int next) {
        if (next == kCavePassage && gnome().enabled())
            leave();
    });
}

void CaveWalk::arrive() {
    const auto backFromBlast = [this] {
        camera().setZoomEnabled(true);
        gnome().show();
        gnome().moveToWaypoint(kCavePassage, kCaveInside);
        gnome().setEnabled(false);
    };
    Feature::arrive({{.tag = kBallPushed, .setUp = [this] { mBall.roll(); }},
                     {.tag = kFromDevils,
                      .setUp =
                          [this] {
                              gnome().show();
                              gnome().moveToWaypoint(kCavePassage, kCaveInside, kLeft);
                              gnome().setForceRun(true);
                              gnome().setEnabled(false);
                              global().setLastScenePosition({});
                              camera().focusRight(Motion::AtOnce);
                          }},
                     {.tag = blastEnd(1), .setUp = backFromBlast},
                     {.tag = blastEnd(2), .setUp = backFromBlast},
                     {.tag = blastEnd(3), .setUp = backFromBlast}},
                    [] { resume(); });
}

/// As the save has him, but not on his way out: a game saved while he followed the ball resumes in the cave.
void CaveWalk::resume() {
    gnome().show();
    if (states().skretToId == kCavePassage)
        states().skretToId = -1;
    gnome().moveToSavedWaypoint();
}

/// Facing the lava he leans over it, or looks up at the sky through the open crater. Back from a blast, he is
/// the player's again here, and the theme is due at the way out if it opened the crater.
void CaveWalk::reachInside() {
    if (gnome().direction() == kLeft) {
        if (states().Krater.odstrelen) {
            gnome().iKoukaNahoruPrefered = Gaze::Up;
            mGaze.replace(after(kLookUpSeconds, [] { gnome().iKoukaNahoruPrefered = Gaze::Ahead; }));
            sounds().playSoundVariation("Univerzal/SkretNaklaneni01v", 7);
        } else {
            gnome().startAnimation("Naklon");
        }
    }
    if (gnome().enabled())
        return;
    StatesKrater& record = states().Krater;
    if (cameFrom(blastEnd(kOpening))) {
        music().stopMusic(kMusicFadeSeconds);
        record.duchHudba = true;
    } else {
        record.duchHudba = false;
    }
    if (!mBall.inCave())
        gnome().setEnabled(true);
    global().setLastScenePosition({});
}

void CaveWalk::leave() {
    gnome().setEnabled(false);
    gnome().setForceRun(true);
    global().zatmeni(Fade::ToBlack, kExitFadeSeconds, "Certi", "Krater");
    feature<LavaBubbles>().stop(kExitFadeSeconds);
    states().Krater.vJeskyni = false;
    atmoLoops().stopAllAtmoLoop(kAtmosphereFadeSeconds);
    if (states().Krater.duchHudba) {
        music().playMusic(kTheme);
        states().Krater.duchHudba = false;
    }
}

} // namespace q3::krater
