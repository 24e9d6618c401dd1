/*
 * Moves the gnome between the ledge, the hanging platform and the devils' cave. Waypoint labels
 * tell when he steps on or off, labels from the platform's own clip tell when a jolt or a ride has
 * ended, and each answer shows another platform frame with him inside one of its holders. A
 * landing jolts the platform, the jolt's end decides whether it descends, and the descent's label
 * fades over to the next scene. The platform's current frame and the resuming flag keep an arrival
 * from below or a load from being taken for a fresh step onto it.
 */
#include "scenes/spout/totemy/Lift.h"

#include "scenes/kit/DepthBands.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/totemy/Layout.h"
#include "scenes/spout/totemy/Soundtrack.h"
#include "state/States.h"

namespace q3::totemy {

namespace {

constexpr double kDescentFadeSeconds = 0.5;
constexpr double kDescentAmbienceSeconds = 1;
constexpr double kDescentMusicSeconds = 5;
/// At the edge he shakes his head as often as he looks over it.
constexpr double kHeadShakeChance = 0.5;
/// Facing the platform from the ledge, he sometimes looks down at it.
constexpr double kLookDownChance = 0.4;

} // namespace

Lift::Lift(ScriptedScene& scene, DepthBands& depths) : Feature(scene), mDepths(depths) {
    // The platform places its holders anew with its frames, so these references are renewed at
    // each placing; one kept from an earlier frame would be stale.
    onPlaced("PlosinaSkret", [this](Container& holder) { mStanding = holder; });
    onPlaced("PlosinaSkretLet", [this](Container& holder) { mStepping = holder; });
    addWalkLabels();
    addPlatformLabels();
    onWalkOrder([this](int waypoint) { return refuseWalkOnto(waypoint); });
}

TimelineMovie& Lift::build(Container& layer) {
    mPlatform = assets().getMovie("Plosina");
    mPlatform->setPosition({0, 0});
    mPlatform->setVisible(liftReady(states().Totemy));
    layer.addChild(mPlatform);
    return *mPlatform;
}

bool Lift::shown() const {
    return mPlatform->visible();
}

void Lift::addWalkLabels() {
    // The platform's end of the way goes nowhere further: reaching 19 is standing on it.
    onEnter("P19", [this] {
        // He rides down only if the platform hangs at rest and he has really arrived. On the jolt
        // frame joltEnded() decides later, on the ascent frame he has just come up, and while
        // resuming he was merely put back.
        if (mPlatform->currentFrame() == kResting && !mResuming)
            descend();
        else
            setMetalSteps();
    });
    onEnter("P20", setMetalSteps);
    onLeave("P20", [](int next) { gnome().setEnabled(next == kPlatform); });
    onEnter("P21", [this] {
        gnome().setEnabled(true);
        // Coming off the platform he is still inside a holder, so he has to go back among the
        // ground's layers, behind the rocks.
        if (gnome().parent() != mPlatform->parent())
            mDepths.moveGnomeTo(kBackDepth);
        // Facing left, he looks down whenever the platform is missing, and in 40 percent of cases
        // when it hangs there.
        if (gnome().poseDirection() == kLeft && (!shown() || rng().next() < kLookDownChance))
            gnome().nakloneni();
        gnome().sndJump = "Univerzal/SkritekSkokZemePlech01";
        gnome().sndKrok = "Univerzal/SkritekKrok01";
        gnome().sndKroky = "Univerzal/SkritekKroky04";
    });
    onLeave("P21", [this](int next) {
        if (next != kPlatformStep) {
            gnome().setEnabled(true);
            return;
        }
        holder(Holder::Stepping).addChild(gnome());
        gnome().sndJump = "Univerzal/SkritekSkok";
        gnome().setEnabled(false);
    });
    onEnter("SkretPlosina", [this] { jolt(); });
}

void Lift::addPlatformLabels() {
    onLabel("PlosinaDotres", [this] { joltEnded(); });
    onLabel("VytahDolu", [] {
        global().zatmeni(Fade::ToBlack, kDescentFadeSeconds, "Certi", "Totemy");
        Soundtrack::leave(kDescentAmbienceSeconds);
    });
    onLabel("VytahNahore", [this] { ascended(); });
}

bool Lift::refuseWalkOnto(int waypoint) {
    if (shown() || (waypoint != kPlatform && waypoint != kPlatformStep))
        return false;
    // From elsewhere he is sent to the ledge instead. At the ledge he shakes his head whenever he
    // faces right, and half the time when he faces left; otherwise he leans over.
    if (gnome().WPCurrentId() != kLedge) {
        gnome().onSensorPressed(kLedge);
    } else if (rng().next() < kHeadShakeChance || gnome().poseDirection() == kRight) {
        gnome().ne();
    } else {
        gnome().nakloneni();
    }
    return true;
}

/// He lands on it, or leaves it.
void Lift::jolt() {
    rideInto(kJolt, gnome().direction() == kRight ? Holder::Stepping : Holder::Standing,
             TimelineMovie::Jump::Forced);
}

// Someone still stepping, or already off the platform, just brings it back to rest. If he stands
// on it, the totems' heights are read again: with all three right it goes down, else it rests and
// he shrugs.
void Lift::joltEnded() {
    if (isIn(Holder::Stepping)) {
        rideInto(kResting, Holder::Stepping);
    } else if (!isIn(Holder::Standing)) {
        mPlatform->jumpToFrame(kResting);
    } else if (gnome().isStandingAt(kPlatform) && liftReady(states().Totemy)) {
        music().stopMusic(kDescentMusicSeconds);
        descend();
    } else {
        rideInto(kResting, Holder::Standing);
        gnome().nevi();
    }
}

void Lift::descend() {
    gnome().setEnabled(false);
    rideInto(kDescent, Holder::Standing);
}

void Lift::arriveFromBelow() {
    // The ascent frame has to show before he is moved to the platform's waypoint: at the resting
    // frame, the handler of "P19" would send him straight down again. He stays disabled until
    // ascended().
    rideInto(kAscent, Holder::Standing);
    gnome().show();
    gnome().moveToWaypoint(kPlatform);
    gnome().setEnabled(false);
}

void Lift::standOnPlatform() {
    holder(Holder::Standing).addChild(gnome());
    // Put back where a save left him, he has not stepped on: the platform waits.
    mResuming = true;
    gnome().moveToSavedWaypoint();
    mResuming = false;
}

void Lift::ascended() {
    rideInto(kResting, Holder::Standing);
    gnome().setEnabled(true);
}

// The order matters. He leaves the old holder before the jump can replace it, and the new holder
// is looked up only after the jump, when the frame has placed it.
void Lift::rideInto(Frame frame, Holder kind, TimelineMovie::Jump jump) {
    gnome().removeFromParent();
    mPlatform->jumpToFrame(frame, jump);
    holder(kind).addChild(gnome());
}

bool Lift::isIn(Holder kind) const {
    const Container* held = kind == Holder::Standing ? mStanding.get() : mStepping.get();
    return held && gnome().parent() == held;
}

// Fails loudly when the current platform has not placed such a holder yet, where isIn() simply
// answers no.
Container& Lift::holder(Holder kind) const {
    const Ref<Container>& held = kind == Holder::Standing ? mStanding : mStepping;
    if (!held)
        fail("The platform has placed no {} holder", kind == Holder::Standing ? "standing" : "stepping");
    return *held;
}

void Lift::setMetalSteps() {
    gnome().sndJump = "Univerzal/SkritekSkokPlechZeme01";
    gnome().sndKrok = "Univerzal/SkritekKrokPlech";
    gnome().sndKroky = "Univerzal/SkritekKrokyPlech07";
}

} // namespace q3::totemy
