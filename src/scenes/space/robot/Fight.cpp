/*
 * Turns the robot scene into two fight clips without loading another level. The end of the fade
 * that carries kToFight starts the first clip in the middle layer, a label in it swaps in the
 * second, and a last label records the outcome and fades to the lake. The music channel is kept so
 * that it can be stopped when the scene is disposed.
 */
#include "scenes/space/robot/Fight.h"

#include "scenes/kit/DragonHeads.h"
#include "scenes/kit/Kit.h"
#include "scenes/space/MoonSky.h"
#include "scenes/space/robot/Guard.h"
#include "scenes/space/robot/Layout.h"
#include "state/States.h"

namespace q3::robot {

namespace {

constexpr double kSkyRotation = 2.3;
constexpr int kDragonDefeated = 10;

} // namespace

Fight::Fight(ScriptedScene& scene, Container& back, Container& middle, Container& front)
    : Feature(scene), mBack(back), mMiddle(middle), mFront(front) {
    // The end of any fade that leads to no other level.
    onLabel("onZatmeni", [this] {
        if (cameFrom(kToFight))
            start();
    });
    onLabel("sndBoj", [this] { mMusic = assets().getSoundByName("Robot/Souboj")->play(); });
    onPlaced("Vybuch", [this](TimelineMovie& explosion) { mExplosion = explosion; });
    onLabel("Vybuch", [this] { mExplosion->play(); });
    onLabel("SoubojA", [this] { showSecondPart(); });
    onLabel("SoubojB", [this] { finish(); });
    onDispose([this] {
        if (!mContinueBoj)
            sounds().stopChannel(mMusic, 0.3);
    });
}

Fight::~Fight() = default;

void Fight::start() {
    global().setLastScenePosition({});
    global().zatmeni(Fade::FromBlack, 1);

    gnome().stopAll();
    // The gnome leaves his layer before the layers dispose their children, so he is not disposed
    // with them.
    gnome().removeFromParent();
    feature<MoonSky>().stars().setRotation(kSkyRotation);
    for (Container* layer : {&mBack, &mMiddle, &mFront})
        layer->disposeChildren();
    mBack.setVisible(false);
    mFront.setVisible(false);
    scene().addAnimation(mMiddle, "SoubojA", {});

    // A ramp this slow makes the camera creep outward for the whole fight.
    camera().focusTo({0, 0, 0.05}, Motion::AtOnce);
    camera().spring.focusACStart = 0.0001;
    camera().spring.focusACSpeed = 0.000001;
    camera().setZoomEnabled(false);
    // This move has no AtOnce, so it follows the slow spring set above, starting from the shot the
    // camera has just jumped to.
    camera().focusTo(kWholeScene);
}

void Fight::showSecondPart() {
    mMiddle.disposeChildren();
    scene().addAnimation(mMiddle, "SoubojB", kGameCenter);
    feature<MoonSky>().takeAway();
}

void Fight::finish() {
    auto& temple = states().Chram;
    // The seed flag is left alone: it is still true from the waking, so on the next visit the
    // robot sleeps with the seed and can be robbed of it.
    states().Robot.robot = Asleep;
    temple.ufoPrsten = false;
    temple.titulky = false;
    dealDragonHeads();
    temple.drak = kDragonDefeated;
    // Must be set before the scene is disposed, or the dispose handler fades the fight music out.
    mContinueBoj = true;
    global().zatmeni(Fade::ToBlack, 1, "Jezero", "Robot", Atmo::Stop);
}

} // namespace q3::robot
