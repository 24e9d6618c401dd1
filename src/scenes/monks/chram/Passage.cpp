/*
 * Decides at entry whether the scene opens in the corridor or in the temple, and swaps the two
 * while the screen is black. The entry tag and chodbou steer it: the tag says where the gnome
 * comes from, and chodbou keeps a climb under way in the record, 1 for up and -1 for down. After
 * that, the end of a fade to black triggers the swap, checked against both the tag and the part
 * that is open.
 */
#include "scenes/monks/chram/Passage.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "scenes/monks/chram/Channels.h"
#include "scenes/monks/chram/Corridor.h"
#include "scenes/monks/chram/Layout.h"
#include "scenes/monks/chram/Ritual.h"
#include "scenes/monks/chram/Temple.h"
#include "state/States.h"

namespace q3::chram {

namespace {

constexpr int kRoofWaypoint = kMonksPlace;
constexpr Shot kShaftTop{0, -1, 0.15};
constexpr Shot kShaftBottom{0, 1, 0.2};
constexpr Shot kShaftBottomStart{0, 1, 0.15};
constexpr Shot kShaftTopEnd{0, -1, 0.2};
constexpr Shot kHatchView{0, -1, 0.2};

void shaftSpring() {
    CameraSpring& spring = global().currentScene()->camera().spring;
    spring.focusAC = 0.9;
    spring.focusACScale = 0.9;
    spring.focusACStart = 0.0002;
    spring.focusACSpeed = 0.001;
}

void startTempleLoop() {
    if (states().Chram.skret < kGone)
        atmoLoops().playAtmoLoop(kTempleLoop, 1, 2);
}

} // namespace

Passage::Passage(ScriptedScene& scene, Temple& temple, Corridor& corridor)
    : Feature(scene), mTemple(temple), mCorridor(corridor) {
    onResized([this] {
        if (mTemple.isOpen())
            this->scene().covers().putBottomInto(mTemple.front(), {.y = kGameHeight, .pivotX = 0});
    });
    onLabel("onZatmeni", [this] {
        if (cameFrom(kDownCorridor) && mTemple.isOpen())
            downFromTemple();
        else if (cameFrom(kUpCorridor) && mCorridor.isOpen())
            upIntoTemple();
    });
}

void Passage::start() {
    auto& record = states().Chram;
    // A climb left unfinished overrides the tag, so a resumed game plays it again from its start.
    if (record.chodbou > 0)
        global().setLastScenePosition(kFromAnthill);
    else if (record.chodbou < 0)
        global().setLastScenePosition(kDownCorridor);
    // With no tag, the dragon at kGone and the credits not yet run, the scene opens as if from the
    // gardens, which leads to the ending.
    if (global().lastScenePosition().empty() && record.drak == kGone && !record.titulky)
        global().setLastScenePosition(kFromGardens);
    if (!cameFrom(kFromGardens))
        global().zatmeni(Fade::FromBlack, 1);

    // The corridor saves itself on the way in, as the temple does, so that a save resumes in it. He waits
    // unseen by hatch 1 meanwhile, which gives the save a place; the corridor's tag decides where he goes.
    if (cameFrom(kFromAnthill) || cameFrom(kDownCorridor))
        gnome().moveToWaypoint(kHatch1Side);
    if (cameFrom(kFromAnthill)) {
        climbUp();
        // The save must follow climbUp, which has set chodbou by now. The temple stays closed
        // until the climber's label fades with kUpCorridor.
        return global().autosave(Autosave::Forced);
    }
    if (cameFrom(kDownCorridor)) {
        climbDown();
        return global().autosave(Autosave::Forced);
    }
    if (cameFrom(kFromGardens)) {
        // The ending places him on the roof with no walk pending, and hides the inventory.
        states().skretFromId = kRoofWaypoint;
        states().skretToId = -1;
        camera().focusTo(kWholeScene, Motion::AtOnce);
        inventory().isHiddenRequired = true;
        inventory().hide();
    } else if (states().Robot.robot == 2) {
        feature<StarSky>().stars().setRotSpeed(MAX_ROT_SPEED);
    }
    openTemple();
    if (!cameFrom(kFromGardens))
        startTempleLoop();
}

void Passage::openTemple() {
    mTemple.open();
    frameTemple();
}

void Passage::frameTemple() {
    scene().frameLayer(mTemple.back());
    // The ritual has placed the camera itself, for its slow rise to the sky.
    if (!cameFrom(kFromGardens))
        scene().focusOnSkritek(Motion::AtOnce);
    scene().addBoky();
    scene().covers().putBottomInto(mTemple.front(), {.y = kGameHeight, .pivotX = 0});
    scene().covers().removeTop();
}

// Shows the shaft for the way up. The step volume is set to 0 first and then raised, so the ladder
// sounds swell instead of starting at full strength. The camera jumps to the shaft's top and
// drifts to its bottom at the slow pace of shaftSpring.
void Passage::climbUp() {
    mCorridor.open();
    states().Chram.chodbou = 1;
    if (!music().currentMusic())
        sounds().playSound("Chram/ChodbaVystup");
    Channels& channels = feature<Channels>();
    channels.setStepsVolume(0, 0);
    channels.setStepsVolume(1, 5);
    camera().focusTo(kShaftTop, Motion::AtOnce);
    camera().changeFocusTo(kShaftBottom);
    shaftSpring();
    camera().setZoomEnabled(false);
}

void Passage::climbDown() {
    camera().setZoomEnabled(false);
    gnome().stopSoundKroky();
    mCorridor.open();
    states().Chram.chodbou = -1;
    if (!music().currentMusic())
        sounds().playSound("Chram/ChodbaSestup");
    // The tag goes only after the corridor has been built; chodbou, now -1, is what a later load
    // relies on.
    global().setLastScenePosition({});
}

// Runs under the black screen after downHatch1. The temple is closed before the corridor opens,
// and the fade back in comes after both, so the change is not seen.
void Passage::downFromTemple() {
    atmoLoops().stopAllAtmoLoop(1);
    gnome().stopSoundKroky();
    global().skritek()->removeFromParent();
    mTemple.close();
    mCorridor.open();
    states().Chram.chodbou = -1;
    if (!music().currentMusic())
        sounds().playSound("Chram/ChodbaSestup");
    global().zatmeni(Fade::FromBlack, 1, {}, kFromTemple);
    camera().setZoomEnabled(false);
    camera().focusTo(kShaftBottomStart, Motion::AtOnce);
    camera().changeFocusTo(kShaftTopEnd);
    shaftSpring();
}

void Passage::upIntoTemple() {
    mCorridor.close();
    // From here on a save resumes in the temple.
    states().Chram.chodbou = 0;
    global().setLastScenePosition(kOutOfCorridor);
    Channels& channels = feature<Channels>();
    channels.startSteps(kLadderSound, 15);
    openTemple();
    global().zatmeni(Fade::FromBlack, 1);
    startTempleLoop();
    camera().setZoomEnabled(true);
    // Must follow openTemple, which has just centred the view on the gnome. The view jumps to the
    // hatch and then eases out to the whole scene.
    camera().focusTo(kHatchView, Motion::AtOnce);
    camera().focusTo(kWholeScene);
    // The ladder steps started above fade out over the new view, carrying the climb across the
    // cut.
    channels.stopSteps(2.2);
}

} // namespace q3::chram
