/*
 * Runs the anteater as a state machine whose state is the current frame of his clip: labels
 * reached in the clips fire the handlers, and these jump him to the next frame. A call hides the
 * gnome, lets GnomeClip play him, and ends in afterCall(), which wakes the anteater, disturbs him
 * or just gives the gnome back. A disturbance while he dozes waits in mDisturbed until his sleep
 * comes round to "Spi". What lasts is kept apart in states(): there chlupac is 0 until the first
 * waking and Dozing from then on, whatever frame is showing.
 */
#include "scenes/monks/mravenecnik/Anteater.h"

#include "engine/core/Log.h"
#include "scenes/kit/Kit.h"
#include "scenes/monks/mravenecnik/Basket.h"
#include "scenes/monks/mravenecnik/GnomeClip.h"
#include "scenes/monks/mravenecnik/Layout.h"
#include "scenes/monks/mravenecnik/Soundtrack.h"
#include "state/States.h"

#include <algorithm>

namespace q3::mravenecnik {

namespace df = double_frame;

namespace {

constexpr std::string_view kMarker = "Chlupatec";
constexpr int kListeningMs = 5000;
constexpr double kFirstWakingDelay = 3.3;
constexpr double kCallMusicOut = 15;
constexpr double kLoopFade = 0.5;
constexpr double kMaxRideFadeOut = 8;
constexpr double kRideUp = 6;
constexpr BubbleClip kBubble{"Bublina", {512, 512, {172, 435}}};
constexpr Point kBubbleAt{1041, 650};

/// The speed boost of a disturbance, which brings the next turn of his sleep sooner.
void hurry(TimelineMovie& clip) {
    innerClip(clip).speedUp(40, 2, 25);
}

void disableCaveAndBasket() {
    sensors().disableSensors({"DoChodby", "Jeskyne", "Chlupac", "Nuse", "Dira"});
}

void setCaveCursor(Cursor cursor) {
    hotspot("Jeskyne").setCursor(cursor);
}

FluteRow caveRow() {
    return {
        .marker = kMarker,
        .at = {784, 750},
        .stands = {{kCaveMouth, kLeft}},
        .listening = {.direction = 0,
                      .ms = kListeningMs,
                      .ducking = {.music = 0.2, .musicSeconds = 1, .atmosphere = 0.4, .atmosphereSeconds = 1},
                      .after = {.music = 1, .musicSeconds = 1, .atmosphere = 1, .atmosphereSeconds = 1}},
        .shot = kCaveListening,
        .atmosphere = kAtmosphere,
        .bar = FluteRow::Bar::Returns,
        .inUse = FluteRow::InUse::Open,
    };
}

} // namespace

Anteater::Anteater(ScriptedScene& scene, Container& layer, GnomeClip& gnomeClip)
    : Feature(scene), mLayer(layer), mGnomeClip(gnomeClip),
      mSpot(scene, layer, caveRow(),
            {.listen = [] { sensors().disableSensor("Jeskyne"); },
             .listening =
                 [this] {
                     // Both loops were started silent by resume() and keep running; listening only
                     // cross-fades from the snoring to the tune in half a second, and listenEnding
                     // turns that round.
                     fadeSnoring(0, kLoopFade);
                     atmoLoops().volumeAtmoLoop(kCaveTune, 1, kLoopFade);
                     setCaveCursor(Cursor::Button);
                 },
             .listenEnding =
                 [this] {
                     fadeSnoring(1, kLoopFade);
                     atmoLoops().volumeAtmoLoop(kCaveTune, 0, kLoopFade);
                     setCaveCursor(Cursor::Walk);
                 },
             // A listening at the cave always ends in the wake-up call.
             .listenComplete =
                 [this] {
                     inventory().releaseFletna();
                     // The zoom switched off below comes back at the label "Cmuchal", so a waking
                     // that never reached it would leave the camera without zoom.
                     music().stopMusic(kCallMusicOut);
                     // The zoom stays off for the call, which the anteater's sniff ends.
                     camera().setZoomEnabled(false);
                     call(kCaveMouth);
                 }}),
      mBubble(scene) {
    onPlaced("Chlupatec", [this](TimelineMovie& clip) {
        mClip = clip;
        // A record of 0 means he was never woken, but Asleep is frame 1, hence the lower bound. A
        // record of 6 brings him back at Dozing.
        clip.jumpToFrame(std::max(states().Mravenecnik.chlupac, 1));
    });
    onPlaced("Dyne", [this](DisplayObject& pumpkin) {
        mPumpkin = pumpkin;
        pumpkin.setVisible(states().Mravenecnik.dyneZem);
    });
    addDrops();
    addTaps();
    addCall();
    addComingOut();
    addBubble();
    addLifts();
    addPumpkin();
    onEnter("P19", [this] {
        // The flute's marker belongs to the first waking only. It is taken away at P3 and P4 and
        // put back as soon as he sets out from there for the cave.
        if (states().Mravenecnik.chlupac == 0) {
            gnome().requirePoseDirection = kLeft;
            mSpot.addMarker();
        }
    });
    onEnter({"P3", "P4"}, [this] { mSpot.removeMarker(); });
    onLeave({"P3", "P4"}, [this](int next) {
        if (next == kCaveMouth && states().Mravenecnik.chlupac == 0)
            mSpot.addMarker();
    });
    onLeave("P19", [this](int next) {
        // This goes by the frame, so once he has woken neither the snoring nor the pose is touched
        // here; the pose demanded at P19 is then lifted at "Cmuchal". Toward any other neighbour
        // the snoring keeps its volume.
        if (!at(Asleep))
            return;
        gnome().requirePoseDirection = 0;
        if (next == 3)
            fadeSnoring(0.5, 1.1);
        else if (next == kBelowCave)
            fadeSnoring(0.3, 1.5);
    });
    onDispose([] { atmoLoops().stopAtmoLoop(kSnoring, 1); });
}

Anteater::~Anteater() = default;

int Anteater::stage() const {
    // No stage has the number 0, so at() is false for all of them until the clip is placed.
    return mClip ? mClip->currentFrame() : 0;
}

void Anteater::show(Stage stage) const {
    if (!mClip) {
        log("the anteater is not placed");
        return;
    }
    mClip->jumpToFrame(stage);
}

void Anteater::resume() const {
    if (states().Mravenecnik.chlupac != 0)
        return setCaveCursor(Cursor::Button);
    setCaveCursor(Cursor::Walk);
    // The loops start at volume 0: setLoudness(), the waypoints and the listening raise them
    // later.
    atmoLoops().playAtmoLoop(kSnoring, 0);
    atmoLoops().playAtmoLoop(kCaveTune, 0);
}

void Anteater::wakeFed() const {
    // The record is written as well as the frame. Should the clip not be placed yet, show() only
    // logs, and the placed handler later picks Dozing from the record. With jedl set he will come
    // out as OutFed.
    auto& record = states().Mravenecnik;
    record.chlupac = Dozing;
    record.jedl = true;
    show(Dozing);
    setCaveCursor(Cursor::Button);
}

void Anteater::setLoudness(double value) const {
    if (at(Asleep))
        setSnoring(value, 2);
    assets().setSoundGroupVolume(kSoundGroup, value);
}

void Anteater::setSnoring(double value, double seconds) const {
    // The snoring dies away faster than his other sounds: 1 stays 1, 0.8 gives 0.8 - 1.6 * 0.2 =
    // 0.48, and 0.5 would give -0.3, which is held at 0.
    fadeSnoring(std::max(0.0, value - 1.6 * (1 - value)), seconds);
}

void Anteater::fadeSnoring(double volume, double seconds) const {
    atmoLoops().volumeAtmoLoop(kSnoring, volume, seconds);
}

// The flute

void Anteater::addDrops() {
    onDrop(Items::fletna, {"Jeskyne", "Chlupac", "P19", "P17"}, [this](const Drop&) {
        Skritek& skritek = gnome();
        const auto& record = states().Mravenecnik;
        // While he has never been woken, the flute must go through the listening at the cave's
        // mouth, which makes the call itself when complete. From elsewhere the gnome is first sent
        // there.
        if (record.chlupac == 0) {
            if (skritek.isStandingAt(kCaveMouth)) {
                mSpot.act(kCaveMouth);
                return true;
            }
            // The run is forced just around the order to walk, here and below, so that it does not
            // stay on for walks ordered later.
            skritek.setForceRun(true);
            skritek.walkToAndDo(kCaveMouth, "ListenFluete");
            skritek.setForceRun(false);
            return false;
        }
        if (skritek.isStandingAt(kAboveCave) || skritek.isStandingAt(kCaveMouth)) {
            call(skritek.positionId());
            return true;
        }
        // The walk ends in the action "Play" and so in call(). Until then the gnome's control is
        // off, and afterCall() decides whether he gets it back.
        if (onLedge(skritek.WPCurrentId()) && skritek.visible()) {
            skritek.stopWalk();
            skritek.setForceRun(true);
            skritek.walkToAndDo(kAboveCave, "Play");
            skritek.setForceRun(false);
            inventory().releaseFletna();
            skritek.setEnabled(false);
            camera().focusTo(kLedgeCall);
            return true;
        }
        if (mGnomeClip.at({df::kBasketOn, df::kBasketAtSpot})) {
            feature<Basket>().carryToAnteater();
            inventory().releaseFletna();
            return true;
        }
        if (skritek.visible() && skritek.alpha() == 1) {
            skritek.setForceRun(true);
            skritek.walkToAndDo(kCaveMouth, "Play");
            skritek.setForceRun(false);
        }
        return false;
    });
}

void Anteater::addTaps() {
    // Unlike a dropped flute, a tap involves no listening: even with the anteater still asleep it
    // leads to call(), at once or after the walk. The basket's frames are tested first, because
    // then the basket has to answer, or, at kBasketOn, nothing does.
    onRelease({"Chlupac", "Jeskyne"}, [this] {
        if (mGnomeClip.at(df::kBasketOn))
            return;
        if (mGnomeClip.at({df::kBasketAtSpot, df::kBasketWaits}))
            return feature<Basket>().callFromBasket();
        Skritek& skritek = gnome();
        const int waypoint = skritek.WPCurrentId();
        if (skritek.isStandingAt(kCaveMouth) || skritek.isStandingAt(kAboveCave)) {
            call(waypoint);
            camera().focusTo(kLedgeCall);
        } else if (skritek.visible() && skritek.enabled()) {
            skritek.walkToAndDo(onLedge(waypoint) ? kAboveCave : kCaveMouth, "Play");
        }
    });
    onAction("Play", [this](int waypoint) { call(waypoint); });
    onAction("Ukaz", [this] { mGnomeClip.standIn(df::kPointing); });
}

void Anteater::call(int waypoint) {
    mSpot.removeMarker();
    gnome().hide();
    fletna().fadeOut();
    const bool basket = states().Mravenecnik.nuse != 0;
    // The cave's mouth counts as floor whatever onLedge() says of it; fleeingGnome() makes the
    // same exception. So a call from kCaveMouth with the basket shows kBasketCall, and one from
    // the ledge without it kCallFromLedge. afterCall() reads this frame again to choose what
    // follows.
    const bool fromFloor = waypoint == kCaveMouth || !onLedge(waypoint);
    if (basket)
        mGnomeClip.show(fromFloor ? df::kBasketCall : df::kBasketCallFromLedge);
    else
        mGnomeClip.show(fromFloor ? df::kCallFromFloor : df::kCallFromLedge);
    sensors().disableSensors({"DoChodby", "Jeskyne", "Chlupac", "Nuse"});
    if (waypoint == kAboveCave)
        camera().focusTo(kLedgeCall);
}

// The wake-up call

void Anteater::addCall() {
    onLabel("Trubka", [this] {
        sounds().playSoundVariation("Mravenecnik/MpMravecBudicek", 4);
        // Comes while the horn is still sounding, before afterCall(). Setting mDisturbed here is
        // what makes afterCall() take the call as a disturbance; a sleeper only loses his loops,
        // and his waking is left to afterCall().
        if (at(Dozing)) {
            mDisturbed = true;
            hurry(*mClip);
        } else if (at(Asleep)) {
            atmoLoops().stopAtmoLoop(kSnoring, 1.5);
            atmoLoops().stopAtmoLoop(kCaveTune);
        }
    });
    onLabel("STroubil", [this] { afterCall(); });
    onLabel("Spi", [this] {
        // An undisturbed turn changes nothing and he sleeps on. A disturbed one makes him eat if
        // the pumpkin lies there, and otherwise come out.
        if (!mDisturbed)
            return;
        sensors().disableSensors({"Jeskyne", "Chlupac"});
        auto& record = states().Mravenecnik;
        if (record.dyneZem) {
            show(Eating);
            // Eating uses the pumpkin up: the sprite and the record of it go together, or it would
            // lie there again when the scene is next built.
            if (mPumpkin)
                mPumpkin->setVisible(false);
            record.dyneZem = false;
            record.jedl = true;
            record.chlupac = Dozing;
            states().Jezero.dyne = false;
        } else {
            show(ComingOut);
        }
        mDisturbed = false;
    });
}

/// Every call ends here: the first wakes him, a later one disturbs him if he dozes, and otherwise it was
/// only a sound.
void Anteater::afterCall() {
    inventory().releaseFletna();
    Skritek& skritek = gnome();
    const int frame = mGnomeClip.frame();
    if (at(Asleep)) {
        states().Zahrady.chceDyni = true;
        // The record says Dozing at once, while the frame stays Asleep for another 3.3 seconds.
        // The gnome is visible in the meantime but without control, which he regains at "Cmuchal".
        states().Mravenecnik.chlupac = Dozing;
        after(kFirstWakingDelay, [this] { show(FirstWaking); });
        sounds().playSound("Mravenecnik/MravProbuzeni01");
        skritek.show();
        skritek.setEnabled(false);
        skritek.noIdle = true;
        skritek.requirePoseDirection = kLeft;
        mGnomeClip.clear();
        disableCaveAndBasket();
    } else if (at(BackToSleep) && frame == df::kBasketCall) {
        mDisturbed = true;
    } else if (mDisturbed || frame == df::kBasketCall) {
        // What follows depends on how he called: with the basket his clip moves on to a waiting
        // frame, without it the clip is cleared and he stands there himself. He is then sent a
        // step back if he is in the way, and stays without control while the anteater comes out.
        if (frame == df::kBasketCall) {
            mGnomeClip.show(df::kBasketWaits);
        } else if (frame == df::kBasketCallFromLedge) {
            mGnomeClip.show(df::kBasketOnLedge);
        } else if (frame == df::kBasketOnLedge) {
            mDisturbed = true;
            skritek.setEnabled(false);
        } else {
            mGnomeClip.clear();
            skritek.show();
            if (fleeingGnome()) {
                skritek.requirePoseDirection = kLeft;
                skritek.setForceWalk(true);
                skritek.onSensorPressed(kStepBack, Order::Forced);
                skritek.setForceWalk(false);
            }
            skritek.setEnabled(false);
        }
        disableCaveAndBasket();
    } else if (frame == df::kBasketCallFromLedge) {
        mGnomeClip.show(df::kBasketOnLedge);
        sensors().disableSensors({"DoChodby", "Jeskyne", "Chlupac", "Dira"});
    } else {
        mGnomeClip.clear();
        skritek.show();
        // The call was only a sound, so control returns at once, unless the anteater is on his way
        // out already.
        skritek.setEnabled(!at(ComingOut));
    }
}

/// He is in sight and on the floor, where the anteater coming out would tread on him.
bool Anteater::fleeingGnome() const {
    const Skritek& skritek = gnome();
    const int waypoint = skritek.positionId();
    return skritek.visible() && skritek.alpha() == 1 && (!onLedge(waypoint) || waypoint == kCaveMouth) &&
           waypoint != kAboard;
}

void Anteater::addComingOut() {
    onLabel("Vylezl", [this] {
        const auto& record = states().Mravenecnik;
        if (gnome().WPCurrentId() == kAboveCave) {
            show(mGnomeClip.at({df::kBasketOnLedge, df::kCallFromLedge}) ? ReachingUpForBasket : ReachingUp);
            return;
        }
        // A clip already showing, such as the waiting basket, must not be replaced by the pointing
        // gnome.
        if (!mGnomeClip.visible())
            mGnomeClip.standIn(df::kPointing);
        // The record of a meal, made on eating or by wakeFed(), decides between the two.
        show(record.jedl ? OutFed : OutUnfed);
    });
    onLabel("Ukaz", [this] {
        if (gnome().alpha() > 0 && gnome().isStandingAt(kBelowCave))
            mGnomeClip.standIn(df::kPointing);
    });
    onLabel("SUkazal", [this] {
        mGnomeClip.clear();
        Skritek& skritek = gnome();
        skritek.noIdle = true;
        skritek.show();
        // He is visible again but not yet free: control comes back at "Cmuchal" or, after a later
        // waking, at "Usnul".
        skritek.setEnabled(false);
    });
    onLabel("SUtec", [this] {
        if (!fleeingGnome())
            return;
        Skritek& skritek = gnome();
        // At the first waking a step back is enough. Later he runs as far as kFled, and the camera
        // goes along. "SZpet" brings him back to kBelowCave at a walk.
        if (at(FirstWaking)) {
            skritek.onSensorPressed(kStepBack, Order::Forced);
        } else {
            camera().focusTo(kFleeing);
            camera().setFocusAC(2.5);
            skritek.onSensorPressed(kFled, Order::Forced);
        }
        skritek.requirePoseDirection = kLeft;
        sounds().playSoundVariation("Univerzal/SkretLek01v", 2);
    });
    onLabel("SZpet", [this] {
        if (!fleeingGnome())
            return;
        Skritek& skritek = gnome();
        skritek.setForceWalk(true);
        skritek.onSensorPressed(kBelowCave, Order::Forced);
        skritek.setForceWalk(false);
        skritek.requirePoseDirection = kLeft;
    });
    onLabel("Cmuchal", [this] {
        // Ends the first waking and gives back what listenComplete and afterCall() took: control,
        // idling, free pose and zoom. The cave's own sensor has to wait for "Usnul".
        sensors().enableSensor("Chlupac");
        Skritek& skritek = gnome();
        skritek.ano();
        skritek.setEnabled(true);
        skritek.noIdle = false;
        skritek.requirePoseDirection = 0;
        camera().setZoomEnabled(true);
        show(BackToSleep);
        feature<Soundtrack>().startAfterWaking();
    });
    onLabel("ChSpat", [this] { show(BackToSleep); });
    onLabel("Usnul", [this] {
        setCaveCursor(Cursor::Button);
        sensors().enableSensors({"Jeskyne", "Chlupac"});
        show(Dozing);
        mDisturbed = false;
        // Nothing else would give him back, had he been left waiting on the floor.
        Skritek& skritek = gnome();
        if (!mGnomeClip.visible() && skritek.visible() && onFloor(skritek.positionId()) && !skritek.enabled())
            skritek.setEnabled(true);
    });
}

void Anteater::addBubble() {
    onLabel("Bublina", [this] {
        states().Zahrady.chceDyni = true;
        ClipAnim& bubble = mBubble.show(kBubble, mLayer, kBubbleAt);
        bubble.gotoAndPlay(1);
        sounds().playSound("Univerzal/BublinaKomunikaceVynoreni02");
    });
    onLabel("BublinaPraska", [] { SpeechBubble::burst(); });
    onLabel("BublinaEnd", [this] { mBubble.remove(); });
}

// The lifts

void Anteater::addLifts() {
    // The gnome's clip tells whether the basket is to be lifted too; the two lifts are separate
    // frames of the anteater.
    onLabel("ChCeka", [this] { show(mGnomeClip.at(df::kBasketWaits) ? ReadyToLiftBasket : ReadyToLift); });
    onLabel("SHide", [] { gnome().hide(); });
    onLabel("ChVysa", [] {
        if (music().currentMusicName() == kPumpkinRide)
            music().volumeMusic(1, kRideUp);
    });
    onLabel("ChUsina", [this] { leavePumpkinRide(kMaxRideFadeOut); });
    onLabel("ChVysadil", [this] {
        Skritek& skritek = gnome();
        skritek.requirePoseDirection = 0;
        // He was hidden at "SHide" while the clip played the lift. He is moved before he is shown,
        // so that he does not appear for a moment at his old place; "SDole" keeps the same order.
        skritek.moveToWaypoint(kSetDown, -1, kLeft);
        skritek.show();
        show(BackToSleep);
        sensors().enableSensors({"Jeskyne", "Chlupac", "P12", "P13", "P14", "P15", "P16", "P17", "P18"});
        if (states().Mravenecnik.dvere)
            sensors().enableSensor("Dira");
        camera().focusTo(kLedgeView, Motion::Animated, Zoom::Enable);
        auto& record = states().Mravenecnik;
        // His joy is for the first time on the ledge only; the record keeps it from being
        // repeated.
        if (!record.rimsa) {
            skritek.radost();
            record.rimsa = true;
        }
    });
    onLabel("SDolu", [this] {
        gnome().hide();
        camera().focusTo(kFloorView);
    });
    onLabel("SDole", [this] {
        gnome().moveToWaypoint(kBelowCave, -1, kLeft);
        gnome().show();
        // In another stage these two sensors stay off here, and "Usnul" enables them once he dozes
        // again.
        if (at(Dozing))
            sensors().enableSensors({"Jeskyne", "Chlupac"});
        if (states().Mravenecnik.nuseZem)
            sensors().enableSensor("Nuse");
    });
}

void Anteater::leavePumpkinRide(double seconds) const {
    if (music().currentMusicName() != kPumpkinRide)
        return;
    // The fade must not outlast the track. With 5 seconds left to play it takes 5, with 100 left
    // it takes the given limit, 8 for the lift.
    const double left =
        assets().getSoundByName(kPumpkinRide)->length() / 1000 - music().currentMusic()->position() / 1000;
    music().stopMusic(std::clamp(left, 0.0, seconds));
}

// The pumpkin

void Anteater::addPumpkin() {
    onLabel("Polozi", [this] {
        music().volumeMusic(0.7, 8);
        feature<Basket>().stopSteps(0.2);
    });
    onLabel("Q3Dyne", [this] {
        Skritek& skritek = gnome();
        skritek.moveToWaypoint(kBelowCave, -1, kLeft);
        skritek.noIdle = true;
        skritek.show();
        skritek.setEnabled(false);
        // With the pumpkin recorded on the ground and the sleep hurried, the next "Spi" leads to
        // Eating. The sprite itself is shown at "Q3DyneEnd", when the gnome's clip is cleared.
        mDisturbed = true;
        states().Mravenecnik.dyneZem = true;
        hurry(*mClip);
    });
    onLabel("Q3DyneEnd", [this] {
        mGnomeClip.clear();
        if (mPumpkin)
            mPumpkin->setVisible(true);
    });
}

} // namespace q3::mravenecnik
