/*
 * Carries the gnome between the totems and the ledge by moving him in and out of a holder inside
 * the lift clip. On arrival he rides down in it with his controls off until the clip's landing
 * label. On the way out, reaching waypoint 16 from 15 starts the ascent, and a label in that clip
 * leaves for the totems. Changing the lift's frame can replace the holder, so he is put into it
 * after the change.
 */
#include "scenes/spout/certi/Lift.h"

#include "game/core/camera/Camera.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/certi/Cauldron.h"
#include "scenes/spout/certi/Devils.h"
#include "scenes/spout/certi/Layout.h"

namespace q3::certi {

namespace {

constexpr double kArrivalX = 0.563093865140696;
constexpr double kArrivalY = 1;
constexpr double kMusicBackSeconds = 10;
constexpr std::string_view kCraterTheme = "Krater/HlavniTema";
constexpr std::string_view kArrivalMusic = "Certi/MikroVytahCerti";

} // namespace

Lift::Lift(ScriptedScene& scene, Devils& devils, Cauldron& cauldron)
    : Feature(scene), mDevils(devils), mCauldron(cauldron) {
    // These run whenever the timeline places the clips, so both references follow the lift's
    // present frame.
    onPlaced("Plosina", [this](TimelineMovie& clip) { mLift = clip; });
    onPlaced("PlosinaSkret", [this](Container& holder) { mHolder = holder; });
    onLabel("PlosinaDole", [](TimelineMovie& clip) {
        clip.stop();
        gnome().setEnabled(true);
    });
    onEnter({"P13", "P14", "P15"}, [] { gnome().setEnabled(true); });
    onLeave("P14", [this](int toward) {
        if (toward != kOnLift)
            return;
        mLift->gotoAndStop(kLiftResting);
        intoHolder();
        metalSteps();
    });
    onEnter("Vytah", [this] { step(); });
    onLeave("Vytah", [](int toward) {
        if (toward == kLedge)
            gnome().changeKrokSound();
    });
    onEnter("P16", [this] {
        // On arrival he is also put at 16, but the lift then shows its descent frame, so it does
        // not go straight up again. Nor does it when he is already turning back to 14.
        if (mLift->currentFrame() == kLiftResting && gnome().previousWaypointId() == kOnLift &&
            gnome().nextWaypointId() != kLedge)
            ascend();
        metalSteps();
    });
    onLabel("Vyjezd", [this] {
        // Settles an unfinished finale before the scene is left, as the passage does.
        mCauldron.secureBall();
        global().zatmeni(Fade::ToBlack, kLiftExitFadeSeconds, "Totemy", "Certi");
        atmoLoops().stopAllAtmoLoop(kExitFadeSeconds);
    });
}

void Lift::arrive() {
    camera().focusTo({kArrivalX, kArrivalY, camera().spring.scalePercent}, Motion::AtOnce);
    gnome().setPoseDirection(kLeft);
    mLift->jumpToFrame(kLiftDescent);
    intoHolder();
    gnome().moveToWaypoint(kLift);
    gnome().show();
    // The crater's theme is left playing if it is on; any other music gives way to the arrival
    // piece.
    if (music().currentMusicName() != kCraterTheme)
        music().playMusic(kArrivalMusic);
    gnome().setEnabled(false);
    onLabel("onZatmeni", [this] {
        CameraSpring& spring = camera().spring;
        spring.focusZoom = 0;
        spring.focusACScale = 4;
        spring.focusACStart = CameraSpring::kRampStart;
    });
}

void Lift::intoHolder() const {
    mHolder->addChild(gnome());
}

/// The lift's frame is changed first, as that places a new holder.
void Lift::ascend() {
    mLift->jumpToFrame(kLiftAscent);
    intoHolder();
    // Nothing in the ascent gives control back: the clip's "Vyjezd" label ends the scene.
    gnome().setEnabled(false);
    // Half the stage's height up: the top of the pan, where the ascent goes.
    camera().spring.focusY = camera().fit.stageCenterY;
}

/// Half way between the ledge and the lift: off it, facing the ledge, or onto it.
void Lift::step() {
    // He is taken out before the frame changes, so that he is not left in a holder about to be
    // replaced. Facing left he then joins the cave's layer beside devil C; otherwise he boards the
    // new holder.
    gnome().removeFromParent();
    mLift->jumpToFrame(kLiftResting);
    if (gnome().direction() == kLeft) {
        mDevils.placeGnome();
    } else {
        intoHolder();
        music().volumeMusic(1, kMusicBackSeconds);
    }
    // The cast gives null when the holder has no parent or the parent is no timeline, and then
    // nothing is played.
    if (auto* holding = dynamic_cast<TimelineMovie*>(mHolder->parent()))
        holding->play();
}

void Lift::metalSteps() {
    gnome().changeKrokSound(Ground::Kov);
    gnome().sndJump = "Univerzal/SkritekSkokPlechZeme01";
}

} // namespace q3::certi
