/*
 * Drives a stork that wanders along two branches, with its next move chosen whenever a label in
 * its animation comes up. Step labels may stop it, and the labels that end a pose pick an idle
 * pose, a turn or more walking. A tap is only noted and hurries the current movement; the reaction
 * comes when a label next asks reactsToTap. The branch it is on decides its depth among the
 * layers.
 */
#include "scenes/monks/zahrady/Stork.h"

#include "scenes/kit/Kit.h"
#include "scenes/monks/zahrady/Depths.h"
#include "scenes/monks/zahrady/MarabuPath.h"

namespace q3::zahrady {

namespace {

constexpr Hotspot kHotspot{"Marabu", {-40, -111, 80, 111}, Cursor::Button};
constexpr int kStartFrames = 300;
// Frames of the path below this belong to the upper branch, from here on to the lower one.
constexpr int kLowerBranch = MarabuPath::kUpperEnd + 1;

constexpr int kWalking = 2;
constexpr int kStarting = 3;
constexpr int kIdleFirst = 6;
constexpr int kReactionFirst = 14;
constexpr int kMaxReactions = 3;
constexpr double kReactionMemory = 10;

constexpr int kWalkingFps = 25;
constexpr int kHurriedWalk = 60;
constexpr int kHurriedStand = 50;

constexpr double kStopChance = 0.2;
constexpr double kSleepChance = 0.4;

bool between(int frame, int first, int last) {
    return frame >= first && frame <= last;
}

} // namespace

Stork::Stork(ScriptedScene& scene, Depths& depths)
    : Feature(scene), mDepths(depths), mStork(make<MarabuPath>()) {
    mStork->setSensor(scene.addHotspot(*mStork, kHotspot));
    // A random start, so it can be met on either branch; the depth below has to be taken from the
    // frame just set.
    mStork->setFrame(rng().below(kStartFrames));
    mDepths.put(mStork, mStork->currentFrame() < kLowerBranch ? Depths::Mark::Caj5 : Depths::Mark::Caj1, 0);
    onDispose([this] { mStork->dispose(); });
    // The stork's return at the other end reaches the scene as its labels do.
    mStork->onOtherEnd([this](std::string_view label) { this->scene().onAnimLabel(mStork.get(), label); });

    onRelease("Marabu", [this] { tapped(); });
    onLabel("MKrok1", [this] { onStep(5); });
    onLabel("MKrok2", [this] { onStep(4); });
    onLabel("MStart", [this] { mStork->changePose(kStarting); });
    onLabel("MStop", [this] { mStork->stop(); });
    // A waiting tap goes before chance; otherwise one of the six poses from 6 to 11 follows.
    onLabel("MStop2", [this] {
        if (!reactsToTap())
            mStork->changePose(kIdleFirst + rng().below(6));
    });
    onLabel("MOtoc", [this] {
        if (reactsToTap())
            return;
        mStork->turn();
        // Leaves out the first idle pose, so the choice is 7 to 11.
        mStork->changePose(kIdleFirst + 1 + rng().below(5));
    });
    // Mostly it sleeps on, and then not even a tap wakes it.
    onLabel("MSpi", [this] {
        // The chance is drawn first: if it sleeps on, reactsToTap is not called and the tap stays
        // noted for later.
        if (rng().next() <= kSleepChance && !reactsToTap())
            walkOnOrStay();
    });
    onLabel({"MTrava", "MBdi", "MKuk", "MKlik"}, [this] {
        if (!reactsToTap())
            walkOnOrStay();
    });
    sends({"MTop", "MBottom"});
    onLabel("MBottom", [this] { mDepths.put(mStork, Depths::Mark::Caj1, 0); });
    onLabel("MTop", [this] { mDepths.put(mStork, Depths::Mark::Caj5, 0); });
}

Stork::~Stork() = default;

// Hurries the stork so that the next label, and with it the reaction, comes sooner. Poses from 14
// on are reactions themselves and keep their speed. Several taps before that label count as one.
void Stork::tapped() {
    if (mStork->pose() < kReactionFirst)
        mStork->setFps(mStork->isPlaying() ? kHurriedWalk : kHurriedStand);
    mTapped = true;
}

// Restores the normal speed even when it answers false. True means that the pose has been changed,
// so callers must not choose another.
bool Stork::reactsToTap() {
    mStork->setFps(kWalkingFps);
    if (!mTapped || mRecentReactions >= kMaxReactions)
        return false;
    mTapped = false;
    // Quick repeats climb through poses 14, 15 and 16. At three recent reactions it refuses, and
    // the tap stays noted until one has been forgotten after ten seconds.
    mStork->changePose(kReactionFirst + mRecentReactions);
    ++mRecentReactions;
    after(kReactionMemory, [this] { mRecentReactions = std::max(0, mRecentReactions - 1); });
    return true;
}

/// It stops when tapped; else it keeps walking into the ends of both branches, always stops walking back
/// near the start of either, and elsewhere stops at four steps out of five unless tapped twice lately.
void Stork::onStep(int stopPose) {
    const int frame = mStork->currentFrame();
    const bool forward = mStork->direction() > 0;
    const bool intoAnEnd = forward && (between(frame, 151, MarabuPath::kUpperEnd) || frame > 400);
    const bool back = !forward;
    // For example, forward at frame 100 with no tap it stops on a draw of 0.5, but with two recent
    // reactions it walks on.
    const bool stops =
        mTapped || (!intoAnEnd && ((back && frame <= 36) || (back && between(frame, 196, 232)) ||
                                   (rng().next() > kStopChance && mRecentReactions < 2)));
    if (stops)
        mStork->changePose(stopPose);
}

void Stork::walkOnOrStay() {
    const int frame = mStork->currentFrame();
    // Facing back near the start of either branch it idles instead of setting off. These ranges
    // reach a little further than those in onStep, 48 against 36 and 243 against 232, so a stork
    // stopped there stays put until it turns.
    if (mStork->direction() < 0 && (frame <= 48 || between(frame, 196, 243)))
        return mStork->changePose(kIdleFirst);
    mStork->changePose(kWalking);
    mStork->play();
}

} // namespace q3::zahrady
