/*
 * Shows and hides the dream bubble over the sleeper. One clip is made on demand and reused until
 * it fades or the scene ends. Falling asleep starts it at once or through a single delayed task;
 * after that it plays to its end, which is reported through onEnded, or is interrupted. Labels in
 * the clip start its inner movies and its sound loop.
 */
#include "scenes/home/domek/Dream.h"

#include "scenes/home/domek/House.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::domek {

namespace {

constexpr std::string_view kFirstDream = "BublinaSen";
constexpr std::string_view kSecondDream = "BublinaSen2";
constexpr std::string_view kSecondDreamLoop = "Domek/SenAfterGame";
constexpr ClipArea kArea{512, 512, {295, 440}};
constexpr double kFps = 12;
constexpr double kMsBetweenDreams = 18000;
constexpr double kShortestWaitMs = 1000;
constexpr double kFadeSeconds = 2;
// Frames of the second dream.
constexpr int kLastOpeningFrame = 29;
constexpr int kEndingFrame = 69;

} // namespace

Dream::Dream(ScriptedScene& scene, House& house, Container& meadow) : Feature(scene), mMeadow(meadow) {
    onLabel("SenStop", [](ClipAnim& bubble) { bubble.setAdvanceRoot(false); });
    onLabel("SenAnim1", [](ClipAnim& bubble) { bubble.addSubMovie("Anim1"); });
    onLabel("SenAnim2", [](ClipAnim& bubble) { bubble.addSubMovie("Anim2"); });
    // The label may come after he has been woken, and then the loop must not start.
    onLabel("Sen2Loop", [&house] {
        if (house.gnomeClip().shows("SkretSpi"))
            atmoLoops().playAtmoLoop(kSecondDreamLoop, 1, 3);
    });
    onDispose([this] {
        removeBubble();
        atmoLoops().stopAtmoLoop(kSecondDreamLoop, 1);
    });
}

void Dream::fallAsleep() {
    mDreamt = false;
    // Counted from start to start: if the last dream began 5000 ms ago, 13000 remain. The initial
    // time lies far in the past, so the first dream need not wait. While an old bubble is still
    // kept, the delay is at least a second.
    const double waitMs = kMsBetweenDreams - (engine().now() - mTimeOfLastDreamStart);
    if (mBubble || (waitMs > 0 && !states().Chram.ufoPrsten))
        mDelayDream.replace(afterMs(std::max(kShortestWaitMs, waitMs), [this] { startDream(); }));
    else
        startDream();
}

void Dream::interrupt() {
    mDelayDream.cancel();
    if (!mBubble || !mBubble->onStage() || mBubble->alpha() < 1)
        return;
    const bool second = mBubble->name() == kSecondDream;
    if (second && mBubble->currentFrame() > kLastOpeningFrame) {
        // SenStop may have halted the root, so it must advance again for the ending to play.
        mBubble->setAdvanceRoot(true);
        mBubble->gotoAndPlay(kEndingFrame);
        mDreamt = true;
    } else {
        fadeAway();
    }
    if (second)
        atmoLoops().stopAtmoLoop(kSecondDreamLoop, 1.5);
}

void Dream::startDream() {
    mDelayDream.cancel();
    mTimeOfLastDreamStart = engine().now();
    if (!mBubble)
        makeBubble();
    mBubble->sourceMovie()->fadeTo(sounds().globalVolume(), 0);
    // A fade still running would discard the bubble when it finished, in the middle of the new
    // dream.
    mBubble->removeTweens();
    mBubble->setAlpha(1);
    mMeadow.addChild(mBubble);
    mBubble->gotoAndPlay(1);
}

void Dream::makeBubble() {
    const bool second = states().Chram.ufoPrsten;
    const std::string_view name = second ? kSecondDream : kFirstDream;
    mBubble = make<ClipAnim>(scope(), assets().getClipMovie(name), kArea, kFps);
    mBubble->setName(name);
    mBubble->setTouchable(false);
    Placement{{640, 468}, second ? 1 : 0.8}.applyTo(*mBubble);
    mBubble->onComplete.connect(scope(), [this] { onSenComplete(); });
    sendLabelsToScene(*mBubble);
}

void Dream::onSenComplete() {
    mBubble->gotoAndStop(1);
    mBubble->removeFromParent();
    mDreamt = true;
    // Called last, so that listeners already find wasDreamt true.
    onEnded();
}

void Dream::fadeAway() {
    animate(*mBubble, kFadeSeconds).alpha(0).ease(Ease::InOut).then([this] { removeBubble(); });
    mBubble->sourceMovie()->fadeTo(0, kFadeSeconds);
}

void Dream::removeBubble() {
    discard(mBubble);
}

} // namespace q3::domek
