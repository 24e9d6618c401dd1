/*
 * Runs the two parrot clips as linked state machines, in which a label reached in a movie picks
 * the next frame of one clip or both. Rattles that come while the first parrot is off his branch
 * are only counted, in mSterchu; the labels at the turning points read that count and either carry
 * the quarrel further or let the birds settle. Most of those answers also clear it, so that a
 * later step asks for new rattling. Papuch1 and Papuch2 in the game's state record how far things
 * have gone.
 */
#include "scenes/termite/cajovnik/Parrots.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/cajovnik/Fruit.h"
#include "scenes/termite/cajovnik/Layout.h"
#include "scenes/termite/cajovnik/Stage.h"
#include "scenes/termite/cajovnik/TeaMaker.h"
#include "state/States.h"

namespace q3::cajovnik {

namespace {

// The first parrot's clip.
constexpr int kOnBranch = 1;
// Both clips use this frame and kOnBranch; the second parrot's own numbers begin at 3.
constexpr int kWaking = 2;
constexpr int kLookingAbout = 3;
constexpr int kRoused = 4;
constexpr int kOverThere = 5;
constexpr int kWaiting = 6;
constexpr int kRousedAgain = 7;
constexpr int kGoingBack = 8;
constexpr int kTurned = 9;
constexpr int kTugging = 10;
constexpr int kAfterFall = 11;

// The second parrot's clip.
constexpr int kHiccup = 3;
constexpr int kDropping = 4;
constexpr int kAnswering = 5;
constexpr int kCalming = 6;
constexpr int kProvoked = 7;
constexpr int kTugging2 = 8;
constexpr int kAfterFall2 = 9;

constexpr double kHiccupChance = 0.4;
/// After a hiccup, the first parrot wakes too if the fruit is gone.
constexpr double kHiccupSeconds = 2.5;

} // namespace

Parrots::Parrots(ScriptedScene& scene, Container& stage)
    : Feature(scene), mFirst(stageClip(stage, "Papouch1Vse")), mSecond(stageClip(stage, "Papouch2Vse")) {
    onRelease("Papouch1", [this] {
        first(kWaking);
        sensors().disableSensor("Papouch1");
    });
    onRelease("Papouch2", [this] {
        sensors().disableSensor("Papouch2");
        second(kWaking);
    });
    answerFirst();
    answerShouts();
    answerSecond();
}

void Parrots::first(int frame) const {
    mFirst->jumpToFrame(frame);
}

void Parrots::second(int frame) const {
    mSecond->jumpToFrame(frame);
}

int Parrots::firstFrame() const {
    return mFirst->currentFrame();
}

int Parrots::secondFrame() const {
    return mSecond->currentFrame();
}

void Parrots::spiritBurst() {
    // At 0 the next decrement in secondAwake() gives -1, so he drops at that waking if the first
    // parrot is on his branch, the tent is clean and the tea maker is there.
    mKadi = 0;
    second(kWaking);
}

void Parrots::afterFall() {
    mFirst->setVisible(true);
    mSecond->setVisible(true);
    first(kAfterFall);
    second(kAfterFall2);
    // The same values that calmDown() records.
    states().Cajovnik.Papuch1 = 1;
    states().Cajovnik.Papuch2 = 1;
}

void Parrots::answerFirst() {
    onLabel("Sterch", [this] { rattle(); });
    onLabel("Probuzeny1", [this] { awake(); });
    onLabel("Ceka1", [this] {
        // The count is left standing here; the answer to Papuch1NaP2 clears it.
        if (mSterchu > 0 && firstFrame() == kLookingAbout)
            rouse();
    });
    onLabel("Ceka2", [this] {
        // Two frames share this label, so the current frame decides. Without a rattle, looking
        // about ends on the branch and waiting ends in going back; with one, they lead to rouse()
        // and to kRousedAgain.
        if (mSterchu == 0) {
            if (firstFrame() == kLookingAbout) {
                first(kOnBranch);
                sensors().enableSensor("Papouch1");
            } else if (firstFrame() == kWaiting) {
                first(kGoingBack);
            }
            return;
        }
        mSterchu = 0;
        if (firstFrame() == kLookingAbout) {
            rouse();
        } else if (firstFrame() == kWaiting) {
            first(kRousedAgain);
            states().Cajovnik.Papuch1 = 3;
        }
    });
    onLabel("Papuch1NaP2", [this] {
        mSterchu = 0;
        first(kOverThere);
    });
    onLabel("Papouch1NaP1", [this] {
        // A rattle during the way back is honoured here: he is roused again instead of settling.
        if (mSterchu == 0) {
            first(kOnBranch);
            sensors().enableSensor("Papouch1");
        } else {
            mSterchu = 0;
            rouse();
        }
    });
    onLabel("OtocenyP2", [this] { first(kTurned); });
    onLabel("Pap1NaP3", [this] {
        first(kRousedAgain);
        states().Cajovnik.Papuch1 = 3;
    });
    onLabel("Papuch1NaP3", [this] {
        mSterchu = 0;
        first(kTugging);
        second(kTugging2);
        feature<Fruit>().beginTug();
    });
}

void Parrots::answerShouts() {
    onLabel("Papuch1Kricel1", [this] {
        // Only a parrot on his branch is woken, so a dropping or a hiccup under way is not cut
        // short.
        if (secondFrame() == kOnBranch) {
            second(kWaking);
            sensors().disableSensor("Papouch2");
        }
    });
    onLabel("Papuch1Kricel1End", [this] {
        // The child count is tested first, so innerClip() is asked only when the frame holds a
        // single movie. If that one has stopped, going back to the branch also reopens his
        // hotspot.
        if (mSecond->numChildren() == 1 && !innerClip(*mSecond).isPlaying())
            backOnBranch2();
        if (mSterchu == 0)
            first(kGoingBack);
    });
    onLabel("Papuch1Kricel2", [this] {
        mSterchu = 0;
        second(kAnswering);
    });
    onLabel("Papuch1Kricel2End", [](TimelineMovie& sender) { sender.stop(); });
}

void Parrots::answerSecond() {
    onLabel("Papouch2Probuzeny", [this] { secondAwake(); });
    onLabel({"Papouch2Skyt", "Papouch2NaP1"}, [this] { backOnBranch2(); });
    onLabel("Papouch2Kadil", [this] {
        backOnBranch2();
        feature<TeaMaker>().showStain();
    });
    onLabel("Papouch2NaP2", [this] {
        // One rattle is not enough at this label: a count of 1 is thrown away, while 2 provokes
        // him.
        if (mSterchu > 1) {
            second(kProvoked);
            states().Cajovnik.Papuch2 = 3;
        }
        mSterchu = 0;
    });
    onLabel("Papouch2ZP2", [this] {
        // Here a single rattle will do, and silence sends both parrots back.
        if (mSterchu == 0) {
            calmDown();
        } else {
            second(kProvoked);
            states().Cajovnik.Papuch2 = 3;
        }
    });
    onLabel("Papouch2NaP3", [](TimelineMovie& sender) { sender.stop(); });
}

void Parrots::rattle() {
    // The waking rattle sets the count to 1, so awake() finds it and goes on to rouse(). A tap
    // leaves the count alone, and at 0 he merely looks about.
    if (firstFrame() == kOnBranch) {
        sensors().disableSensor("Papouch1");
        first(kWaking);
        mSterchu = 1;
    } else {
        ++mSterchu;
    }
}

void Parrots::awake() {
    // This goes round rouse(), so Papuch1 keeps its value and the count is not cleared.
    if (states().Cajovnik.utrzeny) {
        first(kRoused);
    } else if (mSterchu > 0) {
        mSterchu = 0;
        rouse();
    } else {
        first(kLookingAbout);
    }
}

void Parrots::rouse() {
    first(kRoused);
    states().Cajovnik.Papuch1 = 2;
}

void Parrots::calmDown() {
    states().Cajovnik.Papuch1 = 1;
    states().Cajovnik.Papuch2 = 1;
    second(kCalming);
    first(kGoingBack);
}

void Parrots::backOnBranch2() {
    second(kOnBranch);
    sensors().enableSensor("Papouch2");
}

/// With the first one asleep he may drop on the tent, every other time that the tent is clean and its
/// keeper at home; else he may hiccup.
void Parrots::secondAwake() {
    if (firstFrame() != kOnBranch) {
        backOnBranch2();
        return;
    }
    const TeaMaker& teaMaker = feature<TeaMaker>();
    // The decrement stands last, so a waking with a stain or with the tea maker away does not
    // count. From 1, the first waking that counts gives 0 and no dropping, the next gives -1 and
    // one.
    if (!teaMaker.stainShown() && teaMaker.frame() != CajPryc && --mKadi < 0) {
        second(kDropping);
        mKadi = 1;
    } else if (rng().next() < kHiccupChance) {
        second(kHiccup);
        mHiccup.replace(after(kHiccupSeconds, [this] {
            // Tested when the time is up, since the first parrot may have been woken meanwhile.
            if (states().Cajovnik.utrzeny && firstFrame() == kOnBranch)
                first(kWaking);
        }));
    } else {
        backOnBranch2();
    }
}

} // namespace q3::cajovnik
