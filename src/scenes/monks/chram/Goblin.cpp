/*
 * Runs the goblin, the sleeping dragon, its later fly-bys and the seed as a chain of clip labels.
 * One label asks for the goblin's next action, nextAction shows its frame, and further labels
 * restack him, move the camera or change the record. The record counts his drinks in skret and
 * keeps the dragon's state in drak; flyOff writes both, and arrive sets the clips from drak on the
 * next entry. The clips in Props may be null, and mount makes the goblin null for good, so they
 * are tested before use.
 */
#include "scenes/monks/chram/Goblin.h"

#include "game/core/FadeQuad.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Placement.h"
#include "scenes/monks/chram/Basket.h"
#include "scenes/monks/chram/Channels.h"
#include "scenes/monks/chram/GoblinActions.h"
#include "scenes/monks/chram/Layout.h"
#include "scenes/monks/chram/Pivot.h"
#include "scenes/monks/chram/Props.h"
#include "scenes/monks/chram/Stove.h"
#include "scenes/monks/chram/Views.h"
#include "state/States.h"

namespace q3::chram {

namespace {

/// The hatch action keeps the valve shut up to this frame of his action.
constexpr int kHatchHoldsValveUntil = 300;
// The fly-by clip holds two runs of five frames: 2 to 6 for one direction and 7 to 11 for the
// other. startFlyBy takes the first frame of a run and draws within it.
constexpr int kPassesThisWay = 2;
constexpr int kPassesThatWay = 7;
constexpr int kPasses = 5;
constexpr double kInsideFlyBy = 0.4;
constexpr double kSkyPivotY = -100;
constexpr double kPivotSeconds = 10;
/// The goblin stands this far below the seed while he steps back.
constexpr int kBelowSeedSteps = 5;
constexpr Shot kTakeOffWideView{0, 1, 0};
constexpr double kTakeOffZoom = 0.15;

auto& record() {
    return states().Chram;
}

} // namespace

Goblin::Goblin(ScriptedScene& scene, Props& props, Views& views)
    : Feature(scene), mProps(props), mViews(views) {
    onLabel("SkretSed", [this] { nextAction(); });
    onLabel("SkretStrecha",
            [this] { show(record().skret == kGoblinMet ? kGoblinUpFirst : kGoblinUpSecond); });
    onLabel("SkretSchodyDolu", [this] {
        if (mProps.flask && mProps.goblin)
            putInterior(*mProps.flask, 1);
        // Only a gnome whose waypoint lies below 19, thus outside the cellar places, is startled
        // and sent down to the cellar.
        if (gnome().WPCurrentId() < kFirstCellarPlace) {
            sounds().playSoundVariation(kStartled, kStartledVariants);
            gnome().walkToAndDo(kCellarMiddle, "Ne");
        }
    });
    onLabel("SkretVzad", [this] {
        if (mProps.seed && mProps.goblin)
            putInterior(*mProps.seed, -kBelowSeedSteps);
    });
    onLabel("SkretNahore", [this] {
        if (mProps.seed && mProps.goblin)
            putInterior(*mProps.seed, 0);
        feature<Stove>().checkValve();
    });
    onLabel("SkretVen", [this] { goOut(); });
    onLabel("SkretDom", [this] { comeHome(); });
    onLabel("NaStrese", [this] { putAboveDragon(2); });
    onLabel("SkretZebrDolu", [this] { downLadder(); });
    onLabel("NaDraka", [this] {
        // emptyFlask has already counted the drink, so this holds from skret 3 on, the value
        // waitOnDragon also looks for.
        if (record().skret > 2)
            show(kGoblinOnDragon);
    });
    onLabel("Pije", [this] {
        if (Props::present(mProps.flask, "Banka"))
            mProps.flask->setVisible(false);
    });
    onLabel("BankaPrazdna", [this] { emptyFlask(); });
    onLabel("SkretDrak", [this] { mount(); });
    onLabel("DrakLeti", [this] { flyOff(); });
    onLabel("TrHide", [this] {
        if (Props::present(mProps.trumpets, "Trumpetky"))
            mProps.trumpets->setVisible(false);
    });
    onLabel("TrShow", [this] {
        if (Props::present(mProps.trumpets, "Trumpetky"))
            mProps.trumpets->setVisible(true);
    });
    onLabel("DrakR", [this] { startFlyBy(kPassesThatWay); });
    onLabel("DrakL", [this] { startFlyBy(kPassesThisWay); });
    onLabel("Rval", [this] {
        if (Props::present(mProps.dragon, "Drak"))
            mProps.dragon->jumpToFrame(kDragonAsleep);
    });
    onLabel("SPadl", [this] { fellBack(); });
    onLabel("SemVzal", [this] { pocketSeed(); });
    onLabel("Sem", [this] { seedTaken(); });
    onLabel("Sem2", [this] {
        if (Props::present(mProps.seed, "SemStat"))
            mProps.seed->jumpToFrame(kSeedLying);
    });
    // A press from elsewhere only sends him to the seed's place; pressed while he stands there, it
    // gets a refusal.
    onRelease("Sem", [] {
        if (gnome().isStandingAt(kSeedPlace))
            gnome().ne();
        else
            gnome().onSensorPressed(kSeedPlace);
    });
    onRelease("Banka", [] { gnome().ne(); });
    onPress({"Sem", "Banka"}, [] { sounds().playSound("Chram/SklenDotek01"); });
}

// Any drak other than 0 means that the dragon has left, so the goblin, the sleeping dragon and the
// trumpets are hidden together. Only the value 1, written by flyOff, also starts a fly-by on
// entry.
void Goblin::arrive() {
    const auto& chram = record();
    if (chram.drak == 0) {
        if (mProps.dragon)
            mProps.dragon->jumpToFrame(kDragonAsleep);
        if (mProps.flyingDragons)
            mProps.flyingDragons->setVisible(false);
        atmoLoops().playAtmoLoop(kSnoreLoop);
    } else {
        if (chram.drak == 1)
            startFlyBy(kPassesThisWay);
        if (mProps.goblin) {
            mProps.goblin->setVisible(false);
            mProps.goblin->disposeChildren();
        }
        if (mProps.dragon)
            mProps.dragon->setVisible(false);
        if (mProps.trumpets)
            mProps.trumpets->setVisible(false);
    }
    if (mProps.seed)
        mProps.seed->jumpToFrame(chram.vzalSem ? kSeedTaken : kSeedLying);
}

void Goblin::waitOnDragon() {
    if (record().skret != kGoblinWaiting || !Props::present(mProps.goblin, "ZloSkret"))
        return;
    // The order in the layer is set before the frame changes, so he is already in front of the
    // dragon when the riding pose appears.
    putAboveDragon(1);
    mProps.goblin->jumpToFrame(kGoblinOnDragon);
}

// Reads how far the clip inside the goblin's current frame has run. A missing goblin, an empty
// frame or a first child that is no timeline gives 0, so callers that compare frames test the
// goblin's own frame as well.
int Goblin::actionFrame() const {
    if (!mProps.goblin || mProps.goblin->numChildren() == 0)
        return 0;
    const auto action = mProps.goblin->childAt(0).cast<TimelineMovie>();
    return action ? action->currentFrame() : 0;
}

bool Goblin::atHatch() const {
    return mProps.goblin && mProps.goblin->currentFrame() == kGoblinHatchAction;
}

// The limit is inclusive: at frame 300 of the hatch action the valve is still held, at 301 it is
// not.
bool Goblin::holdsTheValve() const {
    return atHatch() && actionFrame() <= kHatchHoldsValveUntil;
}

bool Goblin::drinksBefore(int frame) const {
    return mProps.goblin && mProps.goblin->currentFrame() == kGoblinDrinking && actionFrame() < frame;
}

bool Goblin::hatchBlocked() const {
    const auto& chram = record();
    return chram.ohen == 1 || (chram.nuse > 0 && chram.bobky) || global().qZatmivacka().alpha() > 0;
}

void Goblin::nextAction() {
    if (!Props::present(mProps.goblin, "ZloSkret"))
        return;
    const GoblinMood mood{record().destilat, mHatchArmed, hatchBlocked(), mLastAction};
    const GoblinAction action = nextGoblinAction(mood, rng());
    // Idle actions and drinking leave mLastAction alone. If action 6 is followed by two idle ones,
    // 6 is still barred from the next draw among the other actions.
    if (action.remembered)
        mLastAction = action.frame;
    if (action.frame == kGoblinHatchAction)
        startHatchAction();
    show(action.frame);
}

void Goblin::startHatchAction() {
    // Disarmed as soon as it is used, so one opening of hatch 1 puts the action first only once.
    // It can still come up later by the ordinary draw.
    mHatchArmed = false;
    if (mProps.seed)
        mProps.seed->jumpToFrame(kSeedHidden);
    // Held as the long channel so that Channels::stopLong can cut it off, as pauseOutside does
    // when the gnome leaves.
    feature<Channels>().setLong(sounds().playSoundVariation("Chram/ZloskretPoklop01v", 2));
}

void Goblin::show(int frame) {
    // The same idle action may come twice in a row, and then plays again from its start.
    if (Props::present(mProps.goblin, "ZloSkret"))
        mProps.goblin->jumpToFrame(frame, TimelineMovie::Jump::Forced);
}

// The goblin's place is counted from the dragon's clip, so without either of them nothing moves.
void Goblin::putAboveDragon(int steps) {
    if (!Props::present(mProps.goblin, "ZloSkret") || !Props::present(mProps.dragon, "Drak"))
        return;
    insertAbove(*mProps.dragon, mProps.goblin, steps);
}

// Restacks the goblin relative to an interior clip: 0 goes through insertBelow, and any other
// count is handed to insertAbove with its sign, as in the -5 used while he steps back. The goblin
// is not tested here, so callers must do it first.
void Goblin::putInterior(const DisplayObject& anchor, int steps) {
    if (steps > 0)
        insertAbove(anchor, mProps.goblin, steps);
    else if (steps == 0)
        insertBelow(anchor, mProps.goblin);
    else
        insertAbove(anchor, mProps.goblin, steps);
}

void Goblin::goOut() {
    putAboveDragon(1);
    if (record().drak == 0)
        atmoLoops().volumeAtmoLoop(kSnoreLoop, 1, 2);
    // The pivot drifts to -100 while he is out; comeHome and flyOff bring it back to 0 over the
    // same time.
    feature<Pivot>().tweenTo(kSkyPivotY, kPivotSeconds);
}

void Goblin::comeHome() {
    if (mProps.seed && mProps.goblin)
        putInterior(*mProps.seed, 1);
    // From kGone on the temple loop is not raised again, in step with Passage, which does not
    // start it then either.
    if (record().skret < kGone)
        atmoLoops().volumeAtmoLoop(kTempleLoop, 1, 10);
    feature<Pivot>().tweenTo(0, kPivotSeconds);
}

void Goblin::downLadder() {
    putAboveDragon(1);
    show(kGoblinDownLadder);
    camera().focusTo(kWholeScene);
    camera().setZoomEnabled(true);
    // The gnome and the zoom are given back here. If he is standing at the door, he is sent to the
    // cellar at once.
    gnome().setEnabled(true);
    if (gnome().isStandingAt(kDoor))
        gnome().onSensorPressed(kCellarMiddle);
    if (record().drak == 0)
        atmoLoops().volumeAtmoLoop(kSnoreLoop, 0.1, 2);
}

void Goblin::emptyFlask() {
    auto& chram = record();
    // Each emptied flask adds one. A goblin at kGoblinMet, 1, reaches kGoblinWaiting, 3, after two
    // flasks.
    ++chram.skret;
    // Without this, nextGoblinAction would choose drinking again at every turn, since a waiting
    // flask comes before all else.
    chram.destilat = false;
    if (mProps.flask)
        mProps.flask->setVisible(true);
    if (mProps.distillate)
        mProps.distillate->jumpToFrame(kDistillateIdle);
}

void Goblin::mount() {
    if (mProps.goblin) {
        mProps.goblin->removeAndDispose();
        // The null pointer tells every later test that he is gone; labels that still arrive then
        // skip him.
        mProps.goblin = nullptr;
    }
    if (mProps.dragon)
        mProps.dragon->jumpToFrame(kDragonTakingOff);
    // A wide view moves to a shot of its own, while a narrower one keeps its position and changes
    // only the zoom.
    if (camera().fit.isWide)
        camera().focusTo(kTakeOffWideView);
    else
        camera().spring.focusZoom = kTakeOffZoom;
    atmoLoops().stopAtmoLoop(kTempleLoop, 6);
    atmoLoops().stopAtmoLoop(kSnoreLoop, 2);
}

void Goblin::flyOff() {
    auto& chram = record();
    gnome().setEnabled(true);
    feature<Pivot>().tweenTo(0, kPivotSeconds);
    if (mProps.dragon) {
        mProps.dragon->gotoAndStop(kDragonNone);
        mProps.dragon->setVisible(false);
    }
    // Both values change together: skret silences the goblin's side of the story, and drak makes
    // arrive hide the clips and start a fly-by on the next visit.
    chram.skret = kGone;
    chram.drak = 1;
    if (mProps.flyingDragons)
        mProps.flyingDragons->setVisible(true);
    startFlyBy(kPassesThisWay);
    camera().setZoomEnabled(true);
    floors::enable(floors::kGoblinsFloor);
    // With the goblin gone his floor opens: the places up there and the entrance take presses, and
    // P24 gives way to them.
    sensors().enableSensors({"P14", "P15", "P16", "P17", "P18", "Vchod"});
    sensors().disableSensor("P24");
}

// Draws one of five passes and the sound with the matching number. With first at 7 and a draw of
// 0.5, the frame is 7 + 2 = 9 and the sound number 9 - 6 = 3; from 2 the same draw gives frame 4
// and again number 3.
void Goblin::startFlyBy(int first) {
    if (!Props::present(mProps.flyingDragons, "DrakLet"))
        return;
    const int frame = first + static_cast<int>(kPasses * rng().next());
    mProps.flyingDragons->jumpToFrame(frame);
    const bool thisWay = first == kPassesThisWay;
    const std::string name = "Chram/DrakPrulet0" + std::to_string(thisWay ? frame - 1 : frame - 6) +
                             (thisWay ? "back03" : "there03");
    // The channel is kept because the volume depends on where the gnome is: mixFlyBy can change it
    // when he goes in or out during a pass.
    mFlyBy = sounds().playSound(name, record().venku ? 1 : kInsideFlyBy);
}

void Goblin::mixFlyBy(double volume, double seconds) {
    sounds().volumeChannel(mFlyBy, volume, seconds);
}

void Goblin::pauseOutside() {
    // Only frames below 10 are halted. Drinking and the frames after it carry the story, so they
    // run on while he is outside.
    if (!mProps.goblin || !mProps.goblin->visible() || mProps.goblin->currentFrame() >= kGoblinDrinking)
        return;
    mProps.goblin->stopChildAt(0);
    feature<Channels>().stopLong(0.5);
}

void Goblin::resumeInside() {
    if (!mProps.goblin || !mProps.goblin->visible() || mProps.goblin->currentFrame() >= kGoblinDrinking)
        return;
    // He starts afresh with idle action 1 instead of going on with the halted one, whose sound has
    // been cut.
    mProps.goblin->jumpToFrame(1);
    mProps.goblin->playChildAt(0);
}

void Goblin::attack() {
    if (!mProps.dragon)
        return;
    // Forced, so that a second attempt restarts the attack even if the dragon still shows that
    // frame.
    mProps.dragon->jumpToFrame(kDragonAttacking, TimelineMovie::Jump::Forced);
    sounds().playSound("Chram/DrakUtok");
    // The view is pulled back only when the player is not dragging it.
    if (!camera().dragging()) {
        camera().spring.focusZoom = 0;
        camera().spring.focusACScale = 1;
    }
}

// The fall clip takes the gnome's place from frame 2 on. Its label SPadl leads to fellBack, which
// sets him at the foot of the dragon and rests the clip on frame 1.
void Goblin::fall() {
    gnome().stopWalk();
    gnome().hide();
    if (Props::present(mProps.fall, "SPad")) {
        mProps.fall->setVisible(true);
        mProps.fall->gotoAndPlay(2);
    }
}

void Goblin::fellBack() {
    gnome().moveToWaypoint(kBelowDragon, -1, kRight);
    gnome().show();
    if (mProps.fall)
        mProps.fall->gotoAndStop(1);
}

void Goblin::reachSeed() {
    if (record().vzalSem)
        return gnome().ne(Order::Forced);
    // The sensor stays off while the taking clip runs, so that the seed cannot be pressed twice;
    // seedTaken turns it on again and shows the gnome.
    sensors().disableSensor("Sem");
    if (mProps.seed)
        mProps.seed->jumpToFrame(kSeedTaking);
    gnome().hide();
    feature<Channels>().stopLong(5);
}

void Goblin::pocketSeed() {
    // The seed reaches the bag and the record at once, so that no save can hold one without the other.
    inventory().addItem(Items::sem, gnome().getPosition(inventory()));
    record().vzalSem = true;
    music().stopMusic(2);
    camera().setZoomEnabled(true);
}

void Goblin::seedTaken() {
    if (mProps.seed)
        mProps.seed->jumpToFrame(kSeedTaken);
    record().vzalSem = true;
    gnome().show();
    gnome().radost();
    sensors().enableSensor("Sem");
    // pocketSeed has begun to fade the earlier music, which makes room for the finale.
    music().playMusic(kFinaleMusic);
}

} // namespace q3::chram
