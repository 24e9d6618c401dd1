/*
 * Drives the stove from its saved fire and bellows values, whose sum is the level. fuel() lights
 * the fire, and strokes of the bellows reach puff() through movie labels; the third puff in time
 * makes the stove hot, which lets checkValve() start the valve. The distiller's labels then call
 * flow() and flaskFull(), which puts the fire out and leaves the flask waiting or, with the goblin
 * gone, turns it to vapour. Changes of level made here go through update(), which brings the hum,
 * smoke, bubbles and flames into line.
 */
#include "scenes/monks/chram/Stove.h"

#include "engine/input/TouchEvent.h"
#include "scenes/kit/Kit.h"
#include "scenes/monks/chram/Basket.h"
#include "scenes/monks/chram/Channels.h"
#include "scenes/monks/chram/Goblin.h"
#include "scenes/monks/chram/Layout.h"
#include "scenes/monks/chram/Props.h"
#include "scenes/monks/chram/Weather.h"
#include "state/States.h"

#include <algorithm>

namespace q3::chram {

namespace {

constexpr std::string_view kHumPrefix = "Chram/PecHumLoop";
constexpr std::string_view kHottestClosed = "Chram/PecHumLoop2C";
constexpr int kHot = 2;
constexpr int kFullPuffs = 3;
constexpr double kHumFadeIn = 0.1;
constexpr double kPuffSeconds = 1;
constexpr double kFirstDecaySeconds = 6;
constexpr double kDecayStepSeconds = 3;
/// The door stands open from this frame of its movie.
constexpr int kDoorOpenFrom = 15;
constexpr int kBellowsRising = 2;
constexpr int kVapourGhosts = 80;
constexpr int kVapourEmitters = 5;
constexpr Point kBadgeFrom{1022, 672};
constexpr Point kBadgeTo{1028, 522};
constexpr Shot kVapourView{0.036231, 0, 0.15};
constexpr Shot kFlowView{0, 1, 0.3};
constexpr double kWideFlowZoom = 0.2;

auto& record() {
    return states().Chram;
}

} // namespace

Stove::Stove(ScriptedScene& scene, Props& props) : Feature(scene), mProps(props) {
    onRelease("Pec", [this] { touchStove(); });
    onAction("Pec", [this](int waypoint) { onActionAtStove(waypoint); });
    onLabel("Dvirka", [this] { onDoorOpen(); });
    onLabel("Prilozil", [this] { fuel(); });

    onPress("Mech", [this] { grabBellows(); });
    onTouch("Mech", [this](TouchEvent& event) { moveBellows(event); });
    onRelease("Mech", [this] { letGoOfBellows(); });
    onLabel("MechD", [this](DisplayObject& sender) { onBottom(sender); });
    onLabel("MechU", [this] { onTop(); });
    onLabel("MechE", [this] { onBackInPlace(); });
    onLabel("Fuk", [this] { puff(); });

    onLabel("KapDest", [this] {
        if (Props::present(mProps.drip, "KapDest"))
            mProps.drip->play();
    });
    onLabel("Tece", [this] { flow(); });
    onLabel("Destilat", [this] { flaskFull(); });
    onLabel("DuchVen", [this](DisplayObject& emitter) { ghostOut(emitter); });
    onLabel("DuchEnd", [this](DisplayObject& ghost) { ghostGone(ghost); });
}

int Stove::level() {
    return record().ohen + record().fouka;
}

// Level 1 with the door closed gives "Chram/PecHumLoop1C".
std::string Stove::loopName(int level, std::string_view door) {
    return std::string(kHumPrefix) + std::to_string(level) + std::string(door);
}

// A clip resting on its first frame counts as absent, just like one that was not placed.
bool Stove::basketGnomeAbsent() const {
    return !mProps.basketGnome || mProps.basketGnome->currentFrame() == 1;
}

void Stove::fadeHum(double factor, double seconds) {
    // Kept even while no hum plays, so the next loop starts at this loudness.
    mHumFactor = factor;
    if (!mHum.empty())
        atmoLoops().volumeAtmoLoop(mHum, factor, seconds);
}

// Unlike playHum(), this restarts the loop with no fade-in and leaves the smoke alone.
void Stove::startHum() {
    if (!mHum.empty())
        atmoLoops().stopAtmoLoop(mHum);
    mHum = loopName(level(), record().pec);
    atmoLoops().playAtmoLoop(mHum, mHumFactor);
}

// Overwrites mHum, so the caller has to stop the old loop first; afterwards its name is lost and
// it would play on.
void Stove::playHum(double fadeIn) {
    mHum = loopName(level(), record().pec);
    atmoLoops().playAtmoLoop(mHum, mHumFactor, fadeIn);
    feature<Weather>().setSmokeRate(record().ohen, record().fouka);
}

void Stove::stopLoops(double seconds) {
    if (!mHum.empty())
        atmoLoops().stopAtmoLoop(mHum, seconds);
    // A puff borrows the hum of the next level, so both names can be the same loop, which is then
    // stopped once.
    if (!mPuffLoop.empty() && mPuffLoop != mHum)
        atmoLoops().stopAtmoLoop(mPuffLoop, seconds);
}

// To be called after a change of fire or bellows. Frames count from 1, so level 2 shows frame 3 of
// the bubbles and flames.
void Stove::update() {
    if (!mHum.empty())
        atmoLoops().stopAtmoLoop(mHum, 2);
    playHum(kHumFadeIn);
    const int now = level();
    if (mProps.bubbles)
        mProps.bubbles->jumpToFrame(1 + now);
    if (mProps.flames)
        mProps.flames->gotoAndStop(1 + now);
    if (now == kHot && !feature<Goblin>().holdsTheValve())
        checkValve();
}

// Does nothing while the valve is already playing or a flask is in progress. A distillate clip
// that is missing counts as idle.
void Stove::checkValve() {
    if (level() != kHot || !Props::present(mProps.valve, "Ventilek") || mProps.valve->isPlaying())
        return;
    if (mProps.distillate && mProps.distillate->currentFrame() != kDistillateIdle)
        return;
    mProps.valve->play();
    // Without the basket gnome on show, our gnome takes fright: he is sent to the middle of the
    // cellar and then disabled, so the order to walk comes first.
    if (basketGnomeAbsent()) {
        gnome().onSensorPressed(kCellarMiddle);
        sounds().playSoundVariation(kStartled, kStartledVariants, 0.5);
        gnome().setEnabled(false);
    }
}

void Stove::changeDoor(std::string_view state) {
    // Recorded first, because playHum() builds the new loop's name from it.
    record().pec = state;
    if (!mHum.empty())
        atmoLoops().stopAtmoLoop(mHum, mHum == kHottestClosed ? 2.5 : 0.5);
    // With the bellows at 1 the puff loop may be the very hum of the hot stove, so it is left to
    // the code above.
    if (record().fouka != 1 && !mPuffLoop.empty())
        atmoLoops().stopAtmoLoop(mPuffLoop, 0.5);
    playHum(kHumFadeIn);
    if (Props::present(mProps.stoveDoor, "PecDvirka"))
        mProps.stoveDoor->play();
}

void Stove::closeOpenDoor() {
    // A door restored as open stands on frame 16, past the limit of 15, so it is closed here as
    // well.
    if (mProps.stoveDoor && mProps.stoveDoor->currentFrame() >= kDoorOpenFrom)
        closeDoor();
}

// Reached as the door's movie gets to its open part. With the basket at the stove the movie halts
// there for the emptying; otherwise the door swings shut at once.
void Stove::onDoorOpen() {
    Basket& basket = feature<Basket>();
    if (basket.atStove()) {
        mProps.stoveDoor->stop();
        basket.emptyIntoStove();
    } else {
        closeDoor();
    }
}

void Stove::touchStove() {
    Basket& basket = feature<Basket>();
    // While a basket exists, it decides what a touch on the stove means.
    if (basket.exists())
        return basket.touchStove();
    actAt(kStove, "Pec");
}

void Stove::onActionAtStove(int waypoint) {
    if (waypoint != kStove && waypoint != kStoveSide)
        return;
    openDoor();
    gnome().ne();
}

void Stove::fuel() {
    // A stove already burning keeps its count of puffs; lighting a cold one discards those made
    // before.
    if (record().ohen >= 1)
        return;
    record().ohen = 1;
    mPuffs = 0;
    update();
}

void Stove::grabBellows() {
    mBellows = Bellows::Grabbed;
    camera().disableZoomImmediate();
}

// Values above Idle mean that the handle is held. A stroke starts only from Grabbed, downwards, or
// from AtBottom, upwards; during a stroke further moves are ignored until a label changes the
// state.
void Stove::moveBellows(const TouchEvent& event) {
    if (mBellows <= Bellows::Idle || !mProps.bellows || mProps.bellows->numChildren() == 0)
        return;
    for (const Touch& touch : event.touches()) {
        if (touch.phase != TouchPhase::Moved)
            continue;
        // Screen y grows downwards, so a finger going from 400 to 390 gives a rise of 10.
        const double rise = touch.previousPosition.y - touch.position.y;
        if (mBellows == Bellows::AtBottom && rise > 0) {
            mBellows = Bellows::PullingUp;
            stroke("Chram/MechNahoru01v");
        } else if (mBellows == Bellows::Grabbed && rise < 0) {
            mBellows = Bellows::PressingDown;
            stroke("Chram/MechDolu01v");
        }
    }
}

void Stove::stroke(std::string_view family) {
    TimelineMovie& handle = innerClip(*mProps.bellows);
    // A handle still in motion is not restarted, nor is its sound repeated.
    if (handle.isPlaying())
        return;
    handle.play();
    sounds().playSoundVariation(family, 2);
}

// If nobody holds the handle at the bottom, the bellows switch to rising by themselves, and the
// sensor stays off until onBackInPlace() or onTop() enables it. If it is held, the movie waits
// here for the pull upwards.
void Stove::onBottom(DisplayObject& sender) {
    if (mBellows <= Bellows::Idle) {
        if (mProps.bellows)
            mProps.bellows->gotoAndStop(kBellowsRising);
        sensors().disableSensor("Mech");
        return;
    }
    mBellows = Bellows::AtBottom;
    if (auto* movie = dynamic_cast<TimelineMovie*>(&sender))
        movie->stop();
}

void Stove::onTop() {
    if (mBellows > Bellows::Idle)
        mBellows = Bellows::Grabbed;
    else if (hotspot("P24").enabled())
        sensors().enableSensor("Mech");
}

void Stove::onBackInPlace() {
    sensors().enableSensor("Mech");
    if (mProps.bellows)
        mProps.bellows->gotoAndStop(1);
    mBellows = Bellows::Idle;
}

void Stove::letGoOfBellows() {
    // Let go at the bottom, where the movie has stopped, the bellows must be set rising here. Let
    // go in mid-stroke, they become Idle and onBottom() deals with the rest.
    if (mBellows == Bellows::AtBottom) {
        mBellows = Bellows::LetGo;
        if (mProps.bellows)
            mProps.bellows->gotoAndStop(kBellowsRising);
    } else if (mBellows >= Bellows::PullingUp) {
        mBellows = Bellows::Idle;
    }
    // The zoom that grabBellows() took away returns only while the gnome is enabled, so a scene
    // that has locked him keeps its view.
    if (gnome().enabled())
        camera().setZoomEnabled(true);
}

void Stove::puff() {
    mPuffs = std::min(mPuffs + 1, kFullPuffs);
    const bool flaskIdle = !mProps.distillate || mProps.distillate->currentFrame() == kDistillateIdle;
    // Three puffs heat the stove only with the fire lit and no flask in progress. Otherwise the
    // count stays capped at 3, and a later puff can still succeed.
    if (mPuffs == kFullPuffs && record().ohen == 1 && flaskIdle) {
        record().fouka = 1;
        update();
        mPuffStop.cancel();
        mPuffs = 0;
        if (!feature<Goblin>().atHatch())
            feature<Basket>().route("P21", 0);
    } else {
        // Sounds one level above the fire for a second: with the fire at 1, the first two puffs
        // play the loop of level 2.
        mPuffLoop = loopName(record().ohen + 1, record().pec);
        atmoLoops().playAtmoLoop(mPuffLoop, mHumFactor, kHumFadeIn);
        mPuffStop.replace(after(kPuffSeconds, [this] { stopPuffLoop(); }));
    }
    // Another puff restarts the wait. After two puffs and a pause, the count drops to 1 at 6 s and
    // to 0 at 9 s, where update() restores the plain hum.
    mDecay.replace(after(kFirstDecaySeconds, [this] { decay(); }));
}

void Stove::stopPuffLoop() {
    mPuffStop.cancel();
    if (!mPuffLoop.empty() && mPuffLoop != mHum)
        atmoLoops().stopAtmoLoop(mPuffLoop, 1.5);
}

void Stove::decay() {
    mDecay.cancel();
    // A hot stove does not cool by itself; flaskFull() brings it down.
    if (record().fouka == 1)
        return;
    mPuffs = std::max(0, mPuffs - 1);
    if (mPuffs > 0)
        mDecay.replace(after(kDecayStepSeconds, [this] { decay(); }));
    else
        update();
}

void Stove::flow() {
    auto& chram = record();
    Channels& channels = feature<Channels>();
    if (mProps.distillate)
        mProps.distillate->jumpToFrame(kDistillateFlowing);
    chram.destilat = true;
    channels.forgetLong();
    camera().setZoomEnabled(false);
    camera().focusTo({kFlowView.x, kFlowView.y, camera().fit.isWide ? kWideFlowZoom : kFlowView.zoom});
    atmoLoops().volumeAtmoLoop(kTempleLoop, 0, 10);
    bool sighed = false;
    // In the two early goblin states a long sound plays and the hum will fade. Once the goblin
    // waits, the gnome is freed and sent to the flask, by way of the basket if the basket gnome is
    // there.
    if (chram.skret == 1 || chram.skret == 2) {
        channels.setLong(sounds().playSound(chram.skret == 1 ? "Chram/ChramDusinaB" : "Chram/ChramDusinaC"));
        sighed = true;
    } else if (chram.skret >= kGoblinWaiting) {
        gnome().setEnabled(true);
        if (basketGnomeAbsent())
            gnome().onSensorPressed(kFlaskPlace, Order::Forced);
        else
            feature<Basket>().route({}, -kFlaskPlace);
    }
    closeOpenDoor();
    // Comes after closeOpenDoor(), since closing the door starts a new hum that has to fade as
    // well.
    if (sighed && !mHum.empty())
        atmoLoops().stopAtmoLoop(mHum, 3);
    if (chram.skret < kGoblinWaiting && basketGnomeAbsent() && gnome().WPCurrentId() < kFirstCellarPlace) {
        sounds().playSoundVariation(kStartled, kStartledVariants);
        gnome().walkToAndDo(kCellarMiddle, "Ne");
    }
}

void Stove::flaskFull() {
    auto& chram = record();
    chram.ohen = 0;
    chram.fouka = 0;
    mPuffs = 0;
    // Reset ahead of update(), so the cold stove's loop starts at full loudness.
    mHumFactor = 1;
    update();
    if (chram.skret == kGone)
        return vapour();
    chram.destilat = true;
    if (mProps.distillate)
        mProps.distillate->jumpToFrame(kDistillateWaiting);
}

// Sets up to five emitters going at different speeds. The halving drops the remainder, so children
// 1 to 5 run at 1, 2, 2, 3 and 3 frames a second.
void Stove::vapour() {
    if (!Props::present(mProps.distillate, "Destilat"))
        return;
    mProps.distillate->jumpToFrame(kDistillateVapour);
    mGhosts = 0;
    for (int child = kVapourEmitters; child >= 1; --child) {
        if (child >= mProps.distillate->numChildren())
            continue;
        if (auto emitter = mProps.distillate->childAt(child).cast<TimelineMovie>()) {
            emitter->nextFrame();
            emitter->setFps(1 + child / 2);
        }
    }
    Container& front = *Ref<Container>(mProps.distillate->parent());
    if (global().addAchievement("Destilat", front, kBadgeFrom, kBadgeTo))
        camera().focusTo(kVapourView);
    else
        gnome().radost();
}

// The vapour clip's frame doubles as the count of ghosts let out. Once it reaches frame 80, an
// emitter is removed the next time its label comes up.
void Stove::ghostOut(DisplayObject& emitter) {
    if (!mProps.vapour)
        return;
    if (mProps.vapour->currentFrame() < kVapourGhosts) {
        ++mGhosts;
        mProps.vapour->nextFrame();
    } else {
        emitter.removeAndDispose();
    }
}

void Stove::ghostGone(DisplayObject& ghost) {
    mGhosts = std::max(0, mGhosts - 1);
    // Before the last frame is reached, ghosts that finish stay in place. After it each is
    // removed, and the last one returns the distiller to idle, which allows checkValve() to start
    // another flask.
    if (!mProps.vapour || mProps.vapour->currentFrame() < kVapourGhosts)
        return;
    ghost.removeAndDispose();
    if (mGhosts > 0)
        return;
    if (mProps.distillate)
        mProps.distillate->jumpToFrame(kDistillateIdle);
    mProps.vapour = nullptr;
}

void Stove::relightPending() {
    auto& chram = record();
    chram.ohen = 1;
    chram.fouka = 1;
    chram.destilat = false;
    // Has to precede update(): the stove is now at level 2, and checkValve() would turn back from
    // a distiller that is not idle.
    if (mProps.distillate)
        mProps.distillate->jumpToFrame(kDistillateIdle);
    update();
}

} // namespace q3::chram
