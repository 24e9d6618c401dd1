/*
 * Collects eight key presses from a fold-out keyboard, then plays them back on the pipes. The
 * release that finds the tune full starts playback and folds the keyboard away. For a note,
 * scheduleNote sets up to two timers: turn starts the cylinder and onKeyPassed stops it and takes
 * the note off the tune, then sound plays the pipe and schedules the following note. Because sound
 * reads what is left of the tune, a note has to be consumed before it sounds. Labels in the water
 * clips bring them back to idle and lead to tuneOver, which frees the organ again.
 */
#include "scenes/monks/zahrady/Organ.h"

#include "assets/timeline/TimelineMovie.h"
#include "game/core/Screen.h"
#include "scenes/kit/Kit.h"
#include "scenes/monks/zahrady/Depths.h"
#include "scenes/monks/zahrady/Layout.h"
#include "scenes/monks/zahrady/Lever.h"
#include "scenes/monks/zahrady/Mouse.h"
#include "state/States.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace q3::zahrady {

namespace {

constexpr std::string_view kOrgan = "Ovladac";
constexpr std::string_view kKeyboardBackground = "OvladacBG";
constexpr Point kOrganAt{1328, 369};
constexpr Point kKeyboardAt{280, 80};
// Opening starts from this scale at the organ, and closing shrinks back to it.
constexpr double kFoldedScale = 0.1;
constexpr double kUnfoldSeconds = 0.5;
constexpr Rect kKeyboardArea{0, 0, 540, 450};
// Indexed by key, so it needs an entry for each of OrganTune::kKeys. All share one size, so some
// areas overlap: key 2 covers x 181 to 238 and key 3 starts at 228.
constexpr Point kKeyAt[] = {{70, 164},  {124, 167}, {181, 173}, {228, 173},
                            {275, 175}, {321, 168}, {366, 170}, {420, 159}};
constexpr Point kKeySize{57, 158};

// The pipe's water clip: idle, then a short and a long note with water, and the same dry.
constexpr int kIdle = 1;
constexpr int kShortWet = 2;
constexpr int kLongWet = 3;
// Added to a wet frame it gives the dry one: short 2 becomes 4, long 3 becomes 5.
constexpr int kDryOffset = 2;
constexpr double kPumpkinPourDelay = 1.35;
constexpr double kSpoutPourDelay = 1.25;

constexpr Shot kPumpkinShot{-0.08405797101449275, -1, 0.4};
constexpr Shot kMouseShot{0.6009279049596828, 0.28513335697176406, 0.5};
constexpr Shot kLeverShot{-1, 1, 0.4};
constexpr double kRaisedView = -200;
constexpr double kLowerForPumpkin = 3;
constexpr double kRaiseSeconds = 4;
constexpr double kLowerSeconds = 10;

std::string keyName(int key) {
    return fmt::format("Kl{}", key);
}

// The top waypoint lies outside the run from first to last but has the organ within reach too.
bool atKeyboard(int waypoint) {
    return (waypoint >= kOrganFirst && waypoint <= kOrganLast) || waypoint == kOrganTop;
}

} // namespace

Organ::Organ(ScriptedScene& scene, Depths& depths) : Feature(scene), mDepths(depths) {
    onPlaced("Valec", [this](TimelineMovie& cylinder) { mCylinder = cylinder; });
    onPlaced("ValecRotace", [this](TimelineMovie& turning) {
        mTurning = turning;
        turning.stop();
        turning.setVisible(false);
    });
    onPlaced("Voda5", [this](TimelineMovie& water) { mSpout = water; });
    onPlaced("VodaDyne", [this](TimelineMovie& water) { mPumpkinWater = water; });
    for (int key = 0; key < OrganTune::kKeys; ++key) {
        const auto slot = static_cast<std::size_t>(key);
        onPlaced(fmt::format("Vo{}", key), [this, slot](TimelineMovie& water) { mWater.at(slot) = water; });
        // Builds a handler that stores the placed object in its slot and sets its starting
        // visibility. It holds a reference to the array element, so it must not run after the
        // Organ is gone.
        const auto keep = [](auto& into, bool visible) {
            return [&into, visible](DisplayObject& object) {
                into = object;
                object.setVisible(visible);
            };
        };
        onPlaced(fmt::format("D{}", key), keep(mHoles.at(slot), false));
        onPlaced(fmt::format("A{}", key), keep(mKeysUp.at(slot), true));
        onPlaced(fmt::format("SA{}", key), keep(mShadowsUp.at(slot), true));
        onPlaced(fmt::format("B{}", key), keep(mKeysDown.at(slot), false));
        onPlaced(fmt::format("SB{}", key), keep(mShadowsDown.at(slot), false));
        onPress(keyName(key), [this, key] { press(key); });
        onRelease(keyName(key), [this, key] { release(key); });
        // The turning clip reports the keys as they go by; onKeyPassed picks out the one the tune
        // is waiting for.
        onLabel(fmt::format("v{}", key), [this, key] { onKeyPassed(key); });
    }

    onRelease(kOrgan, [this] { keyboardShown() ? hideKeyboard() : showKeyboard(); });
    // A walk tap only closes the keyboard, and he walks.
    onWalkOrder([this](int) {
        if (keyboardShown())
            hideKeyboard(Closing::ByWalking);
        return false;
    });

    // The label sits in an inner clip, so the pipe's own clip is its parent.
    onLabel({"VodaA", "VodaB"}, [](TimelineMovie& inner) {
        Ref(inner.parent()).cast<TimelineMovie>()->jumpToFrame(kIdle, TimelineMovie::Jump::Forced);
    });
    onLabel("Vytek", [this] { tuneOver(); });
    // Unlike at Vytek, the pipe has to go back to idle here as well.
    onLabel("Vytek2", [this](TimelineMovie& inner) {
        Ref(inner.parent()).cast<TimelineMovie>()->jumpToFrame(kIdle, TimelineMovie::Jump::Forced);
        tuneOver();
    });
    onLabel("Voda5", [this] { mSpout->jumpToFrame(kIdle, TimelineMovie::Jump::Forced); });

    // During a tune the organ stays off; tuneOver switches it on again.
    onEnter("P35", [this] {
        if (!mPlaying)
            sensors().enableSensor(kOrgan);
    });
    // Only the way toward 34 leads out of the organ's reach.
    onLeave("P35", [this](int toward) {
        if (toward != 34)
            return;
        sensors().disableSensor(kOrgan);
        if (keyboardShown())
            hideKeyboard();
    });
    // A negative pose direction means he is off to the lever, so the organ goes off and an open
    // keyboard closes. Coming the other way he gets the organ back, unless a tune is playing.
    onLeave("P37", [this] {
        if (gnome().poseDirection() < 0) {
            sensors().disableSensor(kOrgan);
            if (keyboardShown())
                hideKeyboard();
        } else if (!mPlaying) {
            sensors().enableSensor(kOrgan);
        }
        raiseViewOnLeaving();
    });
    buildKeyboard();
    // The tweens call back into this object and must not outlive it. The constructor's parameter
    // hides scene(), hence the explicit this.
    onDispose([this] {
        mKeyboard->removeTweens();
        this->scene().removeTweens();
    });
}

// Puts organ and view straight into the state that walking here would have led to, without the
// slow movement.
void Organ::resume() {
    const int at = gnome().WPCurrentId();
    if (atKeyboard(at))
        sensors().enableSensor(kOrgan);
    // Between the organ and its top the view is already raised, so the pivot is set at once
    // instead of animated.
    if (at >= kOrganLast && at < kOrganTop)
        scene().setPivot({scene().pivot().x, kRaisedView});
    else if (at == kOrganTop)
        camera().focusTo(kOrganShot, Motion::AtOnce);
}

// Asked while a tune plays. A pipe still on its long wet frame answers yes even when the tune is
// already empty, since the last note is consumed before it sounds.
bool Organ::wouldWaterThePumpkin() const {
    // Its long note with water has sounded, and the pour is on its way to the bed.
    if (const auto& pipe = mWater.at(kPumpkinPipe); pipe && pipe->currentFrame() == kLongWet)
        return true;
    // Notes leave the tune from the front, so the back holds the final key until the end, and only
    // the final note is long.
    return states().Zahrady.pumpoval && !mTune.empty() && mTune.lastLeft() == kPumpkinPipe;
}

/// Made once, with its hotspots, and put over the scene whenever it opens.
void Organ::buildKeyboard() {
    mKeyboard = assets().getTimelineObject(kOrgan, Touchable::Yes);
    mKeyboard->setTouchable(false);
    scene().addHotspot(*mKeyboard, {kKeyboardBackground, kKeyboardArea, Cursor::Auto, Disabled});
    for (int key = 0; key < OrganTune::kKeys; ++key)
        scene().addHotspot(
            *mKeyboard,
            {keyName(key), {kKeyAt[key].x, kKeyAt[key].y, kKeySize.x, kKeySize.y}, Cursor::Button, Disabled});
}

/// The keyboard's own hotspots are live only while it is open, not while it folds away or is gone.
void Organ::setKeyboardHotspotsEnabled(bool enabled) {
    sensors().setSensorEnabled(kKeyboardBackground, enabled);
    for (int key = 0; key < OrganTune::kKeys; ++key)
        sensors().setSensorEnabled(keyName(key), enabled);
}

/// Where it opens: at its place over the scene, lowered where a short stage would cut off its top.
Point Organ::openPoint() const {
    // The fixed place is given in the scene's unshifted coordinates, so the layer's pivot is taken
    // off. The larger y wins: with no pivot and a stage top at 30, the keyboard opens at y 110
    // instead of 80.
    const Point pivot = mDepths.layer().pivot();
    const double stageTop = scene().globalToLocal({0, 0}).y;
    return {kKeyboardAt.x - pivot.x, std::max(kKeyboardAt.y - pivot.y, stageTop + kKeyboardAt.y)};
}

// The organ's place in the layer, converted to the scene's coordinates because the keyboard is a
// child of the scene. It is worked out afresh at each opening and closing, as the view may have
// moved in between.
Point Organ::organPoint() const {
    return scene().globalToLocal(mDepths.layer().localToGlobal(kOrganAt));
}

void Organ::showKeyboard() {
    if (mKeyboardShown)
        return;
    mKeyboardShown = true;
    mKeyboard->setTouchable(true);
    mKeyboard->setVisible(true);
    camera().setZoomEnabled(false);
    camera().focusTo(kOrganShot);
    camera().setFocusAC2(2, 3);
    sensors().disableSensor("Bambusohra");
    // This also drops the end step of a closing still under way, so what that step would have done
    // is made up for below.
    mKeyboard->removeTweens();
    // A closing cut short here gives the gnome back, as its end would have.
    if (std::exchange(mHoldingGnome, false))
        gnome().setEnabled(true);
    // The unfolding starts from the organ, small and clear, even if a closing was cut short
    // halfway.
    mKeyboard->setPosition(organPoint());
    mKeyboard->setScale(kFoldedScale);
    mKeyboard->setAlpha(0);
    scene().addChild(mKeyboard);
    setKeyboardHotspotsEnabled(true);
    animate(*mKeyboard, kUnfoldSeconds)
        .position(openPoint())
        .scale(global().screen().scaleByDPI())
        .alpha(1)
        .ease(Ease::Out);
}

// Marks the keyboard as closed at once, though it stays on the stage until the folding ends. Keys
// already entered remain in the tune, so a half-entered tune goes on at the next opening.
void Organ::hideKeyboard(Closing closing) {
    mKeyboardShown = false;
    camera().setZoomEnabled(true);
    // The flag records that the gnome was held here, so that exactly one of the end step below or
    // a reopening frees him.
    if (closing == Closing::Else) {
        gnome().setEnabled(false);
        mHoldingGnome = true;
    }
    mKeyboard->setTouchable(false);
    setKeyboardHotspotsEnabled(false);
    sensors().enableSensor("Bambusohra");
    mKeyboard->removeTweens();
    animate(*mKeyboard, kUnfoldSeconds)
        .position(organPoint())
        .scale(kFoldedScale)
        .alpha(0)
        .ease(Ease::Out)
        .then([this] {
            mKeyboard->setVisible(false);
            mKeyboard->removeFromParent();
            if (std::exchange(mHoldingGnome, false))
                gnome().setEnabled(true);
        });
}

// One key at a time: while any is down, other presses are ignored. The organ's own hotspot serves
// as the lock, being off while a tune plays.
void Organ::press(int key) {
    if (std::ranges::any_of(mDown, [](bool down) { return down; }) || !hotspot(kOrgan).enabled())
        return;
    setKeyLook(key, KeyLook::Down);
    if (mTune.full())
        return;
    // The count before entering is the index of the hole, so the first key shows hole 0 and the
    // eighth hole 7.
    mHoles.at(static_cast<std::size_t>(mTune.entered()))->setVisible(true);
    mTune.enter(key);
    sounds().playSound(fmt::format("Zahrady/ZMPianko{}", key + 1));
}

// A release counts only if its press was accepted. The tune starts when the last key is let go,
// not when it is pressed.
void Organ::release(int key) {
    if (!mDown.at(static_cast<std::size_t>(key)) || !hotspot(kOrgan).enabled())
        return;
    setKeyLook(key, KeyLook::Up);
    if (!mTune.full())
        return;
    for (int any = 0; any < OrganTune::kKeys; ++any)
        setKeyLook(any, KeyLook::Up);
    mTune.startPlaying();
    sensors().disableSensor(kOrgan);
    mPlaying = true;
    scheduleNote();
    hideKeyboard();
}

// The four pictures and mDown change together here, so what the player sees agrees with what press
// and release test.
void Organ::setKeyLook(int key, KeyLook look) {
    const auto slot = static_cast<std::size_t>(key);
    const bool down = look == KeyLook::Down;
    mKeysUp.at(slot)->setVisible(!down);
    mShadowsUp.at(slot)->setVisible(!down);
    mKeysDown.at(slot)->setVisible(down);
    mShadowsDown.at(slot)->setVisible(down);
    mDown.at(slot) = down;
}

/// The next note is set to sound on its beat, and the cylinder to turn to it just before.
void Organ::scheduleNote() {
    if (mTune.empty())
        return;
    const int key = mTune.next();
    // Both this and check go by how many notes are left, so they have to run before the note is
    // consumed.
    const bool first = mTune.first();
    mTune.check();
    // Cylinder frames count from 1 and keys from 0: frame 3 shows key 2.
    const int distance = OrganTune::distance(key, mCylinder->currentFrame() - 1, first);
    const double now = engine().now();
    std::optional<double> position;
    if (music().currentMusic())
        position = music().currentMusic()->position();
    // The first note is timed by the music, later ones by the note before. If that one came 10 ms
    // late, the next is due in 1490 ms instead of 1500.
    const double delay =
        first ? OrganTune::firstDelayMs(position) : OrganTune::nextDelayMs(now - mLastNoteAt);
    mNoteTimer.replace(afterMs(delay, [this, key] { sound(key); }));
    // The planned time is kept, not the actual one, so small delays do not add up over the tune.
    mLastNoteAt = now + delay;
    if (distance > 0) {
        const int fps = OrganTune::turningFps(distance);
        mTurnTimer.replace(
            afterMs(delay - OrganTune::kTurnLeadMs, [this, fps, distance] { turn(fps, distance); }));
    } else {
        // The cylinder already shows this key, so no label will pass to consume the note; it is
        // done here.
        mTune.consume();
    }
}

// The distance sets only the speed and the sound. The turn itself runs until onKeyPassed sees the
// right label.
void Organ::turn(int fps, int distance) {
    if (distance < 3)
        sounds().playSoundVariation("Zahrady/ValecOtoc02v", 3);
    else
        sounds().playSoundVariation("Zahrady/ValecOtoc01v", 4);
    mTurning->setFps(fps);
    mTurning->play();
    mTurning->setVisible(true);
    mCylinder->setVisible(false);
}

void Organ::onKeyPassed(int key) {
    // Labels of keys passed on the way are ignored, as are those that come when no note is
    // waiting.
    if (mTune.empty() || mTune.next() != key || !mWater.at(static_cast<std::size_t>(key)))
        return;
    mTurning->stop();
    mTurning->setVisible(false);
    mCylinder->setVisible(true);
    // The still cylinder takes over on the key reached, which is also where scheduleNote measures
    // the next distance from.
    mCylinder->gotoAndStop(key + 1);
    mTune.consume();
}

void Organ::sound(int key) {
    // The note sounding is already off the tune, so an empty tune means this is the last one,
    // which is long.
    const bool last = mTune.empty();
    const bool wet = states().Zahrady.pumpoval;
    const std::string_view kind =
        wet ? (last ? "ZMVodaDlouhy" : "ZMVodaKratky") : (last ? "ZMNevodaDlouhy" : "ZMNevodaKratky");
    sounds().playSound(fmt::format("Zahrady/{}{}", kind, key + 1));
    const int frame = (last ? kLongWet : kShortWet) + (wet ? 0 : kDryOffset);
    mWater.at(static_cast<std::size_t>(key))->jumpToFrame(frame, TimelineMovie::Jump::Forced);
    // Holes vanish from the far end: after the first note seven are left and hole 7 goes, after
    // the last hole 0.
    mHoles.at(static_cast<std::size_t>(mTune.left()))->setVisible(false);
    if (frame == kLongWet || frame == kShortWet)
        pour(key, frame);
    // Notes form a chain: the next is scheduled only once this one has sounded.
    if (!last)
        return scheduleNote();
    if (wet)
        feature<Lever>().spend();
    if (gnome().WPCurrentId() >= kLeverFirst && gnome().WPCurrentId() <= kOrganTop)
        sensors().enableSensor("Paka");
}

/// Pipe 3 pours onto the pumpkin, with the camera turning to it for a long note; pipe 6 into its own basin.
void Organ::pour(int pipe, int frame) {
    if (pipe == kPumpkinPipe) {
        // Only water that will make the pumpkin grow is worth the camera's turn.
        if (frame == kLongWet && states().Zahrady.dyne < kGrown) {
            camera().setZoomEnabled(false);
            camera().focusTo(kPumpkinShot);
            camera().setFocusAC2(1, 2);
            if (scene().pivot().y != 0) {
                // A view still rising or sinking from raiseViewOnLeaving would pull the pivot
                // against this movement.
                scene().removeTweens();
                animate(scene(), kLowerForPumpkin)
                    .to([this] { return scene().pivot().y; },
                        [this](double y) {
                            scene().setPivot({scene().pivot().x, y});
                        },
                        0)
                    .ease(Ease::In);
            }
        }
        // The frame number, 2 or 3, is handed on to the second clip, where Pumpkin reads it to
        // tell a long stream from a short one.
        mPumpkinPour.replace(after(kPumpkinPourDelay, [this, frame] { mPumpkinWater->jumpToFrame(frame); }));
    } else if (pipe == kSpoutPipe) {
        mSpoutPour.replace(after(kSpoutPourDelay, [this, frame] { mSpout->jumpToFrame(frame); }));
    }
}

// Reached from the pipes' end labels during the tune too, so it does nothing while notes are left.
// Clearing mPlaying makes further labels harmless.
void Organ::tuneOver() {
    if (!mTune.empty() || !mPlaying)
        return;
    mPlaying = false;
    sensors().enableSensor(kOrgan);
    if (!mTune.matching())
        return;
    feature<Mouse>().comeOut();
    camera().setZoomEnabled(false);
    camera().focusTo(kMouseShot);
    camera().setFocusAC2(1, 2);
}

/// Up to the lever the view rises; back down to the organ it sinks slowly.
void Organ::raiseViewOnLeaving() {
    // Turning round midway starts a new movement from the current pivot; the old one has to go
    // first.
    scene().removeTweens();
    const auto pivotY = [this] { return scene().pivot().y; };
    const auto setPivotY = [this](double y) { scene().setPivot({scene().pivot().x, y}); };
    if (gnome().poseDirection() < 0) {
        camera().focusTo(kLeverShot);
        animate(scene(), kRaiseSeconds).to(pivotY, setPivotY, kRaisedView).ease(Ease::InOut);
    } else {
        animate(scene(), kLowerSeconds).to(pivotY, setPivotY, 0).ease(Ease::InOut);
    }
}

} // namespace q3::zahrady
