/*
 * Runs three monks as state machines: labels sent by their clips draw a random number and call the
 * monk's change method, which jumps the clip to a new frame and starts or ends his chant.
 * updateChants then moves each active loop towards a volume set by the gnome's distance. A touch
 * sends the gnome into a talk that locks him and the camera; the bubble's own labels later hush,
 * burst and end it, and endBubble gives control back. begin must settle whether the monks are
 * there, since the frame and hotspot rules do nothing until mPresent is set.
 */
#include "scenes/monks/jezero/Monks.h"

#include "engine/core/Log.h"
#include "game/core/Screen.h"
#include "game/core/camera/Camera.h"
#include "scenes/kit/Kit.h"
#include "scenes/monks/MonkMirror.h"
#include "scenes/monks/jezero/Layout.h"
#include "scenes/monks/jezero/Scenery.h"
#include "state/States.h"

#include <charconv>

namespace q3::jezero {

namespace {

// The order must match the enum A, B, D, because the constructor copies these by index into
// mVoices.
constexpr ChantSite kSites[] = {
    {"Jezero/MonkAModleni01", {343.8, 1923}, 300},
    {"Jezero/MonkBModleni01", {304.7, 1531.75}, 329.2},
    {"Jezero/MonkDModleni01", {551, 1841.5}, 229.2},
};
// The states in which each monk chants: the first begins it, the second keeps it.
constexpr int kBBeginsPrayer = 6;
constexpr int kBPrays = 7;
constexpr int kDBeginsPrayer = 4;
constexpr int kDPrays = 5;
constexpr double kAChantFade = 0.3;
constexpr double kChantFade = 0.5;

// Monk B: gathering (sber) 2 to 4, meditating 7 and 8, talking 5.
constexpr int kBTalking = 5;
constexpr int kBMeditating = 8;
/// Woken from his meditation he begins his talk this far in.
constexpr int kBWokenTalkFrame = 12;
// Monk D: writing 1 to 3, meditating 4 to 6, talking 7.
constexpr int kDTurning = 3;
constexpr int kDTalking = 7;
// The count goes up before it is compared, so the fourth writing label (4 > 3) is the first that
// forces a turn.
constexpr int kDWritesBeforeTurning = 3;
// Compared before the count goes up: the first label of a prayer sees 0 and the sixth sees 5, the
// first value above 4, so he cannot wake here sooner.
constexpr int kDMeditationsBeforeWaking = 4;

constexpr double kHushed = 0.5;
constexpr double kChantToShore = 0.2;
constexpr double kChantAtPier = 1;
constexpr double kChantLeavingPier = 0.6;
constexpr double kChantWalkFade = 2;

constexpr Shot kMonkDView{0.7138834979409618, -0.3085989278185877, 0.4};
constexpr Shot kMonkAView{256.0 / 281, -0.5168477583595766, 0.384};
constexpr double kTalkSlowness = 1.5;
constexpr double kNearZoomB = 0.3;
constexpr double kNearZoomD = 0.2;

constexpr ClipArea kBubbleArea{512, 512, {160, 490}};

double chance() {
    return rng().next();
}

/// The number of a walk label, 0 for one without.
int labelNumber(std::string_view label) {
    // from_chars leaves this zero untouched when no digits follow the first character; "P16" gives
    // 16.
    int number = 0;
    if (label.size() > 1)
        std::from_chars(label.data() + 1, label.data() + label.size(), number);
    return number;
}

/// The camera closes in more on a dense screen.
Shot nearer(Shot shot, double extra) {
    // The shot is a copy, so the shared constants keep their zoom.
    shot.zoom += extra * global().screen().scaleByDPIinPercent();
    return shot;
}

// Zoom stays locked after this until endBubble allows it again.
void lookAtTalk(Camera& camera, const Shot& shot) {
    camera.setZoomEnabled(false);
    camera.focusTo(shot);
    camera.setFocusAC(kTalkSlowness);
}

/// He listens without moving until the bubble is gone.
void holdStill() {
    // Both settings last until endBubble reverses them, so a talk whose clip never sends
    // "BublinaEnd" would leave him locked.
    gnome().noIdle = true;
    gnome().setEnabled(false);
}

} // namespace

Monks::Monks(ScriptedScene& scene, Scenery& scenery, monks::MonkMirror& mirror)
    : Feature(scene), mScenery(scenery), mMirror(mirror), mBubble(scene) {
    for (int monk = A; monk <= D; ++monk)
        mVoices.at(monk).site = kSites[monk];
    onPlaced("MonkA", [this](TimelineMovie& clip) { mA = clip; });
    onPlaced("MonkAR", [this](TimelineMovie& clip) { mAMirror = clip; });
    onPlaced("MonkB", [this](TimelineMovie& clip) { mB = clip; });
    onPlaced("MonkD", [this](TimelineMovie& clip) { mD = clip; });
    onPlaced("MonkDR", [this](TimelineMovie& clip) { mDMirror = clip; });
    addMonkB();
    addMonkD();
    addTalks();
    addBubbles();
    addHotspotRules();
    onFrame([this] { updateChants(); });
}

// Without monks, mPresent stays false, which also stops updateChants and the hotspot rules; the
// change methods check their clips for themselves.
void Monks::begin(bool present) {
    mPresent = present;
    if (present)
        return mMirror.build();
    mMirror.removeMonk();
    for (Ref<TimelineMovie>* clip : {&mA, &mAMirror, &mB, &mD, &mDMirror})
        discard(*clip);
}

void Monks::startPrayer() {
    // He is already in this state, so the call matters for its side effect: changeMonkAState finds
    // his voice off and starts the chant.
    if (mPresent && monkAState() == kAPraying)
        changeMonkAState(kAPraying);
}

DisplayObject* Monks::monkAPicture() const {
    return mMirror.monk();
}

DisplayObject* Monks::monkAMirrorPicture() const {
    return mMirror.reflection();
}

int Monks::monkAState() const {
    // Zero equals neither of the shared states, so callers can compare the result without first
    // asking whether he is here.
    return mA ? mA->currentFrame() : 0;
}

void Monks::changeMonkAState(int frame) {
    // Both clips are required, so that he and his mirror image never stand in different states.
    if (!mA || !mAMirror) {
        log("The boatman is not here for state {}", frame);
        return;
    }
    if (!mVoices[A].on && frame == kAPraying)
        chantOn(A);
    else if (mVoices[A].on && frame != kAPraying)
        chantOff(A, kAChantFade);
    mA->jumpToFrame(frame);
    mAMirror->jumpToFrame(frame);
}

void Monks::changeMonkBState(int frame, TimelineMovie::Jump jump) {
    if (!mB)
        return log("Monk B is not here for state {}", frame);
    mB->jumpToFrame(frame, jump);
    // Frame 6 turns the voice on, 7 leaves it as it is, and other frames silence it: going from 7
    // to 8 fades the chant out over half a second although he still meditates.
    if (!mVoices[B].on && frame == kBBeginsPrayer)
        chantOn(B);
    else if (mVoices[B].on && frame != kBPrays)
        chantOff(B, kChantFade);
}

void Monks::changeMonkDState(int frame, TimelineMovie::Jump jump) {
    if (!mD || !mDMirror)
        return log("Monk D is not here for state {}", frame);
    // The same pattern as monk B with other numbers: 4 begins the chant, 5 keeps it and 6 ends it.
    // The loop count restarts here so that each prayer has its full minimum length.
    if (!mVoices[D].on && frame == kDBeginsPrayer) {
        chantOn(D);
        mDMeditations = 0;
    } else if (mVoices[D].on && frame != kDPrays) {
        chantOff(D, kChantFade);
    }
    mD->jumpToFrame(frame, jump);
    mDMirror->jumpToFrame(frame, jump);
}

void Monks::hurryMonkA() {
    for (const auto& clip : {mA, mAMirror})
        if (clip)
            innerClip(*clip).speedUp(60, 3, 25);
}

void Monks::chantOn(Monk monk) {
    Voice& voice = mVoices.at(monk);
    voice.on = true;
    // The loop starts silent and updateChants raises it from there; a higher start would be heard
    // at once even from far away.
    voice.volume = 0;
    atmoLoops().playAtmoLoop(voice.site.loop, 0);
}

void Monks::chantOff(Monk monk, double fade) {
    Voice& voice = mVoices.at(monk);
    // Clearing the flag first takes the voice out of updateChants, which would otherwise send new
    // volumes while the fade runs.
    voice.on = false;
    voice.volume = 0;
    atmoLoops().volumeAtmoLoop(voice.site.loop, 0, fade);
}

void Monks::updateChants() {
    if (!mPresent)
        return;
    for (Voice& voice : mVoices) {
        if (!voice.on)
            continue;
        const double distance = gnome().getDistance(voice.site.centre.x, voice.site.centre.y);
        const double target = Chant::target(distance, voice.site.radius, voice.factor);
        // Once the volume has reached its target nothing more is sent to the loop until the
        // distance or the factor changes the target.
        if (voice.volume == target)
            continue;
        voice.volume = Chant::step(voice.volume, target);
        atmoLoops().volumeAtmoLoop(voice.site.loop, voice.volume);
    }
}

void Monks::fadeChant(Monk monk, double volume) {
    // Only the loop's volume is changed; voice.volume keeps the level from which updateChants
    // reckons its next step.
    atmoLoops().volumeAtmoLoop(mVoices.at(monk).site.loop, volume, kChantWalkFade);
}

/// Gathering (sber), tasting (chutnal) and meditating.
void Monks::addMonkB() {
    onLabel("BSberStart", [this] { changeMonkBState(2); });
    // The second draw is a fresh one, taken only when the first fails: state 4 has 0.4, state 3
    // has 0.6 * 0.7 = 0.42, and in the remaining 0.18 he goes on as before.
    onLabel("BSber", [this] {
        if (chance() < 0.4)
            changeMonkBState(4);
        else if (chance() < 0.7)
            changeMonkBState(3);
    });
    onLabel("BSberEnd", [this] { changeMonkBState(chance() < 0.3 ? 1 : kBBeginsPrayer); });
    onLabel({"BChutnal", "BBubEnd"}, [this] { changeMonkBState(2); });
    onLabel("BMeditaceStart", [this] { changeMonkBState(kBPrays); });
    onLabel("BMeditace", [this] {
        if (chance() < 0.3)
            changeMonkBState(kBMeditating);
    });
    onLabel("BMeditaceEnd", [this] { changeMonkBState(1); });
}

/// Writing (pise) with his quill (pero), turning round (otocil) and meditating. His mirror image's clip sends
/// the same labels, which count for nothing.
void Monks::addMonkD() {
    const auto own = [this](const std::function<void()>& handler) {
        // The handler is captured by copy, since the reference given to own may be gone when a
        // label arrives. The sender is a child of the state clip, hence the test on its parent.
        return [this, handler](DisplayObject& sender) {
            if (mD && sender.parent() == mD.get())
                handler();
        };
    };
    onLabel("DPise", own([this] {
                ++mDWrites;
                // One draw decides all: below 0.2 he prays, below 0.4 he turns, below 0.6 he goes
                // to state 2, otherwise he writes on. Prayer is tested first, so it can come even
                // when a turn is due, and mDWrites then carries over to his next writing.
                const double n = chance();
                if (n < 0.2) {
                    changeMonkDState(kDBeginsPrayer);
                } else if (n < 0.4 || mDWrites > kDWritesBeforeTurning) {
                    mDWrites = 0;
                    changeMonkDState(kDTurning);
                } else if (n < 0.6) {
                    changeMonkDState(2);
                }
            }));
    onLabel("DPero", own([this] { changeMonkDState(1); }));
    onLabel("DOtocil", own([this] { changeMonkDState(chance() < 0.5 ? 1 : kDBeginsPrayer); }));
    onLabel("DMeditace", own([this] { changeMonkDState(chance() < 0.1 ? 6 : kDPrays); }));
    onLabel("DMeditaceLoop", own([this] {
                const bool long_ = mDMeditations > kDMeditationsBeforeWaking;
                ++mDMeditations;
                if (long_ && chance() < 0.3)
                    changeMonkDState(6);
            }));
    onLabel("DMeditaceEnd", own([this] { changeMonkDState(chance() < 0.3 ? 1 : 2); }));
    onLabel("DBubEnd", own([this] { changeMonkDState(1); }));
}

void Monks::addTalks() {
    onRelease("Mnich1", [this] {
        camera().focusTo(nearer(kMonkBView, kNearZoomB));
        actAt(kMonkBPlace, "Bublina1");
    });
    onAction("Bublina1", [this](int at) {
        // The talk belongs to this waypoint alone; the action reported from elsewhere starts
        // nothing.
        if (at != kMonkBPlace)
            return;
        sensors().disableSensor("Mnich1");
        gnome().stopWalk();
        holdStill();
        // Read before the state changes, because the forced jump below overwrites the frame.
        // States 7 and 8 count as meditating, 6 does not.
        const bool meditating = mB && mB->currentFrame() >= kBPrays;
        changeMonkBState(kBTalking, TimelineMovie::Jump::Forced);
        if (meditating && mB)
            innerClip(*mB).gotoAndPlay(kBWokenTalkFrame);
        sounds().playSoundVariation("Jezero/MonkBVyruseni01v", 1);
        lookAtTalk(camera(), nearer(kMonkBView, kNearZoomB));
    });
    onRelease("Mnich2", [this] {
        camera().focusTo(nearer(kMonkDView, kNearZoomD));
        actAt(kMonkDPlace, "Bublina2");
    });
    onAction("Bublina2", [this](int at) {
        if (at != kMonkDPlace)
            return;
        sensors().disableSensor("Mnich2");
        gnome().stopWalk();
        holdStill();
        changeMonkDState(kDTalking, TimelineMovie::Jump::Forced);
        sounds().playSoundVariation("Jezero/MonkDVyruseni01v", 2);
        lookAtTalk(camera(), nearer(kMonkDView, kNearZoomD));
    });
    onRelease("Mnich3", [this] {
        // The boat is locked together with the monk; both come back with the label
        // "MnichADomluvil". No walk is ordered, as the hotspot rules enable this sensor at
        // waypoint 16.
        sensors().disableSensors({"Mnich3", "Lod"});
        holdStill();
        changeMonkAState(kATalking);
        lookAtTalk(camera(), nearer(kMonkAView, kNearZoomB));
    });
}

void Monks::addBubbles() {
    // The list names monks other than the speaker, whose own chant has already been ended by his
    // change to the talking state.
    onLabel("BublinaA", [this] { showBubble("Bublina3", {390, 1850}, {B, D}); });
    onLabel("BublinaB", [this] { showBubble("Bublina1", {365, 1450}, {D}); });
    onLabel("BublinaD", [this] { showBubble("Bublina2", {508, 1780}, {A, B}); });
    // This label has two handlers: this one turns his gaze back and bursts the bubble, the next
    // restores the voices. Monk A counts as heard only if the gnome stands at his place at that
    // moment.
    onLabel("BublinaPraska", [] {
        gnome().iKoukaNahoruPrefered = Gaze::Ahead;
        SpeechBubble::burst();
        if (gnome().isStandingAt(kMonkAPlace))
            states().Jezero.Mnich3Mluvil = true;
    });
    onLabel("BublinaPraska", [this] {
        // Every factor is reset, not just the hushed ones, so there is no need to remember which
        // bubble was shown.
        for (Voice& voice : mVoices)
            voice.factor = 1;
    });
    onLabel("BublinaEnd", [this] { endBubble(); });
    onLabel("MnichADomluvil", [this] {
        hotspot("Lod").setCursor(Cursor::Down);
        sensors().enableSensors({"Lod", "Mnich3"});
        // His voice was switched off by the talk, so the return to prayer also starts his chant
        // anew from silence.
        changeMonkAState(kAPraying);
    });
}

void Monks::showBubble(std::string_view clip, Point at, std::initializer_list<Monk> hushed) {
    // The factor alters the target in updateChants, so the others change volume step by step and
    // not at once.
    for (const Monk monk : hushed)
        mVoices.at(monk).factor = kHushed;
    mBubble.show({clip, kBubbleArea}, mScenery.stage(), at);
    gnome().iKoukaNahoruPrefered = Gaze::Up;
}

void Monks::endBubble() {
    mBubble.remove();
    Skritek& him = gnome();
    him.noIdle = false;
    him.ano();
    him.setEnabled(true);
    camera().setZoomEnabled(true);
    // Each talk disabled its own sensor; it returns only if he still stands at that monk's place.
    // Monk A's sensor is left to "MnichADomluvil".
    if (him.isStandingAt(kMonkBPlace))
        sensors().enableSensor("Mnich1");
    else if (him.isStandingAt(kMonkDPlace))
        sensors().enableSensor("Mnich2");
}

/// Each monk can be touched only from near him; monk A only while he prays.
void Monks::addHotspotRules() {
    onAnyEnter([this](std::string_view label) {
        if (!mPresent)
            return;
        // Waypoints 5 to 7 belong to monk B and 9 to 13 to monk D. Any other, such as "P8" or a
        // label without a number, ends in the last branch, as does 16 while A is talking.
        const int n = labelNumber(label);
        if (n >= 5 && n <= kMonkBPlace) {
            sensors().enableSensor("Mnich1");
            sensors().disableSensors({"Mnich2", "Mnich3"});
        } else if (n >= 9 && n <= kDescentEnd) {
            sensors().enableSensor("Mnich2");
            sensors().disableSensors({"Mnich1", "Mnich3"});
        } else if (n == kMonkAPlace && monkAState() == kAPraying) {
            sensors().enableSensor("Mnich3");
        } else {
            sensors().disableSensors({"Mnich1", "Mnich2", "Mnich3"});
        }
    });
    // Walking back from the pier lowers the chant in two stages: 0.6 on leaving 16 towards 11,
    // then 0.2 on leaving 11 for anywhere but 16. An absent monk reports state 0, so no test of
    // mPresent is needed here.
    onLeave("P11", [this](int toward) {
        if (monkAState() == kAPraying)
            fadeChant(A, toward == kMonkAPlace ? kChantAtPier : kChantToShore);
    });
    onLeave("P16", [this](int toward) {
        if (toward == 11 && mPresent && monkAState() == kAPraying)
            fadeChant(A, kChantLeavingPier);
    });
}

} // namespace q3::jezero
