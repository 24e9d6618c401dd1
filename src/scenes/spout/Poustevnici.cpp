/*
 * Runs two walkers over one path from a single ticker. Each tick first checks whether a new walk
 * is due, then steps A, then B, and at last places the clips; B's step compares itself with the
 * frame A has just reached. Taps clear a hermit's walking flag and the scene's playA() and playB()
 * set it again, while the clip's current frame remembers whether A is alone or carries both. Once
 * B has merged, its clip stays hidden until the next walk.
 */
#include "scenes/spout/Poustevnici.h"

#include "assets/Assets.h"
#include "engine/Engine.h"

#include <algorithm>

namespace q3::spout {
namespace {

constexpr std::string_view kPath = "Totemy/PoustevniciChuze";
// Where B stands off the path: while it waits for the first walk, and after it merged into A.
constexpr double kWaitingX = -300;
constexpr double kMergedX = -200;

const Rect kAreaA{-30, -70, 70, 80};
const Rect kAreaB{-30, -55, 70, 65};

} // namespace

Poustevnici::Poustevnici(const AddHotspot& addHotspot)
    : mA(hermit("PoustevnikA")), mB(hermit("PoustevnikB")) {
    setTouchable(true);
    addChild(mA.clip);
    addChild(mB.clip);
    // The hotspots are added after the first pose is set, so that each is the top child of its
    // clip, as changePose() expects.
    mA.sensor = Ref(&addHotspot(*mA.clip, "PoustevnikA", kAreaA));
    mB.sensor = Ref(&addHotspot(*mB.clip, "PoustevnikB", kAreaB));
    mB.clip->setX(kWaitingX);
    setPosition(position() + mA.path.path().offset());
    // A path shorter than the start frames would have A start beyond its end.
    mA.path.setFrame(std::clamp(rng().below(kStartFrames), 0, std::max(last(), 0)));
    // With A at frame 120, B starts at -130 and has to count up past 0 before it is placed on the
    // path.
    mB.path.setFrame(frameA() - kGap);
    play();
}

Poustevnici::Hermit Poustevnici::hermit(std::string_view clip) {
    Hermit hermit{PathWalker(RecordedPath::load(kPath, PathLayout::Offset), kFps),
                  assets().getMovie(clip, Touchable::Yes)};
    hermit.clip->jumpToFrame(kWalking);
    return hermit;
}

void Poustevnici::play() {
    if (isPlaying())
        return;
    for (Hermit* hermit : {&mA, &mB}) {
        hermit->walking = true;
        hermit->path.alignClock();
    }
    mTicker.start(scope());
}

double Poustevnici::cycleTime() const {
    // The 150 frames of pause last six seconds at 25 frames a second.
    return mA.path.startOf(mA.path.path().frameCount() + kPauseFrames);
}

void Poustevnici::advanceTime(double passedTime) {
    // Both conditions are needed: a B that was tapped may still be on the path long after A's
    // pause has run out.
    if (mA.path.clock() >= cycleTime() && !mB.clip->visible())
        startWalk();
    stepA(passedTime);
    stepB(passedTime);
    updateFrame();
}

void Poustevnici::startWalk() {
    // A's walking and its hotspot stay as they are.
    mA.path.setFrame(0);
    mA.clip->setVisible(true);
    changePose(*mA.clip, kWalking);
    mB.path.setFrame(-kGap);
    mB.clip->setVisible(true);
    mB.walking = true;
    mB.sensor->setEnabled(true);
    changePose(*mB.clip, kWalking);
}

void Poustevnici::stepA(double passedTime) {
    if (!mA.walking)
        return;
    // A's clock runs on while it is away: it times the pause before the next walk.
    if (!mA.clip->visible()) {
        mA.path.setClock(mA.path.clock() + passedTime);
        return;
    }
    mA.path.run(passedTime, [this](int frame) {
        if (frame < last())
            return false;
        mA.clip->setVisible(false);
        changePose(*mA.clip, kGone);
        return true;
    });
}

void Poustevnici::stepB(double passedTime) {
    if (!mB.walking)
        return;
    mB.path.run(passedTime, [this](int frame) {
        // B is asked about the frame it is about to enter. The last() of A's path serves here too,
        // since hermit() loads the same path for both.
        if (frame < last())
            return meets(frame + 1);
        mB.walking = false;
        mB.clip->setVisible(false);
        changePose(*mB.clip, kGone);
        return true;
    });
}

bool Poustevnici::meets(int frame) {
    // With A stopped at 100, B meets it on entering 91. The test is an exact equality, so a gap
    // already smaller than 9 is no meeting.
    if (mA.walking || frameA() - frame != kMeetingGap)
        return false;
    mB.path.setFrame(frame);
    mB.walking = false;
    mB.sensor->setEnabled(false);
    mB.clip->setVisible(false);
    mB.clip->setX(kMergedX);
    // B is not moved again until the next walk.
    mB.path.markPlaced();
    changePose(*mB.clip, kGone);
    changePose(*mA.clip, kMeeting);
    return true;
}

void Poustevnici::updateFrame() {
    mA.path.place(*mA.clip);
    // Until its frame is above 0, B stays at the x where it was last put, off the path.
    if (frameB() > 0)
        mB.path.place(*mB.clip);
}

void Poustevnici::onPressedA() {
    mA.walking = false;
    mA.sensor->setEnabled(false);
    changePose(*mA.clip, mA.clip->currentFrame() == kPair ? kPairTapped : kTapped);
}

void Poustevnici::onPressedB() {
    mB.walking = false;
    mB.sensor->setEnabled(false);
    changePose(*mB.clip, kTapped);
}

void Poustevnici::playA() {
    mA.walking = true;
    mA.sensor->setEnabled(true);
    // From kTapped A was alone and walks on alone; from kMeeting or kPairTapped it goes on as the
    // pair.
    changePose(*mA.clip, mA.clip->currentFrame() == kTapped ? kWalking : kPair);
}

void Poustevnici::playB() {
    mB.walking = true;
    mB.sensor->setEnabled(true);
    changePose(*mB.clip, kWalking);
}

void Poustevnici::onLabel(TimelineMovie& anim, std::string_view label) {
    // A waits only while B is walking, since a stopped B would not close the gap.
    if (label == "StopA" && mB.walking && gap() < kWaitGap)
        anim.stop();
}

void Poustevnici::changePose(TimelineMovie& anim, int frame) {
    Ref<DisplayObject> hotspot;
    // Takes the top child to be the hotspot, so nothing else may be added above it. The reference
    // keeps it alive while it is out of the clip.
    if (anim.numChildren() > 0)
        hotspot = anim.removeChildAt(anim.numChildren() - 1);
    anim.jumpToFrame(frame);
    if (hotspot)
        anim.addChild(hotspot);
}

void Poustevnici::dispose() {
    // The ticker stops first, because its steps use the clips and hotspots that are released next.
    stop();
    for (Hermit* hermit : {&mA, &mB}) {
        hermit->sensor = nullptr;
        hermit->clip->dispose();
    }
    Container::dispose();
}

} // namespace q3::spout
