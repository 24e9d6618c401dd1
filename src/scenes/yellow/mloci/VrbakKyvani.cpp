/*
 * Assembles the two willows' bodies from images and a head clip moved by a matrix track, and ties
 * effects to the frame the track shows. Setting a frame on a body leads to its onShown handler,
 * which may drop the old willow's seed or pose the young one's cap. The old willow's shadow is
 * instead set directly from the requested frame. Parts inside the head are found by child index,
 * so the code depends on the order of children in the head clips.
 */
#include "scenes/yellow/mloci/VrbakKyvani.h"

#include "assets/Assets.h"
#include "assets/timeline/TimelineMovie.h"
#include "engine/core/Angle.h"
#include "engine/display/Image.h"
#include "state/States.h"

#include <algorithm>

namespace q3::mloci {

namespace {

constexpr int kOldParts = 4;
constexpr int kYoungParts = 12;
/// The head's children that the bodies use.
constexpr int kOldSeed = 1;
constexpr int kOldDrawnHair = 3;
constexpr int kOldHairPlace = 4;
constexpr int kYoungDrawnHair = 1;
constexpr int kYoungHairPlace = 5;

/// The shadow is darkest with the body bent this far to the left.
constexpr double kShadowReach = 196;
constexpr double kShadowDeepest = 195.9;
constexpr double kShadowLast = 195;

constexpr Point kCapPivot{1.85, 18.9};
constexpr double kFirstHingeX = -8.3;
// Pivot x and position x both differ from the first hinge by 15.95 (17.8 - 1.85 and 7.65 + 8.3),
// so changing hinge does not move an unturned cap.
constexpr double kSecondHingePivot = 17.8;
constexpr double kSecondHingeX = 7.65;
constexpr int kHingeFrame = 360;
constexpr int kCapTurns = 129;
constexpr int kCapTurnsRight = 600;
constexpr double kCapMostTurn = 80;
constexpr int kLastYoungFrame = VrbakMladyKyvani::kLastFrame;

// The track places one object per part, so parts must be the number of images plus one for the
// head: 3 + 1 or 11 + 1. The head goes in last, where headOf looks for it.
Ref<MatrixTrackPlayer> makeBody(std::string_view track, int parts, std::string_view head,
                                std::initializer_list<std::string_view> images, double start,
                                MatrixTrackPlayer::Rounding rounding) {
    std::vector<Ref<DisplayObject>> objects;
    for (const std::string_view image : images)
        objects.push_back(assets().getImage("Mloci/MlociMain/" + std::string(image)));
    Ref<DisplayObject> headClip = assets().getTimelineObject(head, Touchable::Yes);
    objects.push_back(headClip);
    auto body = make<MatrixTrackPlayer>(MatrixTrack::load(track, parts), std::move(objects), start, rounding);
    body->setTouchable(true);
    return body;
}

// Gives an empty reference when the head has too few children or the child is not a movie, so
// callers must test it.
Ref<TimelineMovie> seedMovie(const Container& head) {
    return head.numChildren() > kOldSeed ? head.childAt(kOldSeed).as<TimelineMovie>() : Ref<TimelineMovie>{};
}

Container& headOf(const MatrixTrackPlayer& body) {
    return *body.childAt(body.numChildren() - 1).cast<Container>();
}

void putBack(Container& head, const Ref<DisplayObject>& chlupy, int drawnHair, int place) {
    // Does nothing unless both children exist; for the old willow, with indices 3 and 4, the head
    // needs at least five.
    if (head.numChildren() <= std::max(drawnHair, place))
        return;
    head.childAt(drawnHair)->setVisible(false);
    chlupy->removeFromParent();
    head.childAt(place).cast<Container>()->addChild(chlupy);
}

} // namespace

VrbakKyvani::VrbakKyvani(const Ref<Image>& shadow)
    : mBody(makeBody("Mloci/VrbakKyvani", kOldParts, "VrbakHlavaInteraktivni",
                     {"VrbakNohaC", "VrbakNohaB", "VrbakNohaA"}, kUpright,
                     MatrixTrackPlayer::Rounding::HalfUp)),
      mShadow(shadow) {
    // The seed waits unseen until it falls.
    if (const auto seed = seedMovie(head())) {
        seed->gotoAndStop(1);
        seed->setVisible(false);
    }
    mBody->onShown([this](int) { onShown(); });
    // The body already starts upright; this gives the shadow its matching alpha. As 250 is over
    // 195, that is 1 - 195.9 / 196, about 0.0005.
    setCurrentFrame(kUpright);
}

Container& VrbakKyvani::head() const {
    return headOf(*mBody);
}

void VrbakKyvani::setCurrentFrame(double frame) {
    mShadow->setAlpha(shadowAlpha(frame));
    mBody->setCurrentFrame(frame);
}

void VrbakKyvani::onShown() {
    StatesMloci& record = states().Mloci;
    // The seed falls once only, and not before the cap is off.
    if (mBody->shownFrame() >= kSeedFrame || record.seminkoVypadlo || !record.cepickaPryc)
        return;
    const auto seed = seedMovie(head());
    if (!seed || seed->visible())
        return;
    seed->setVisible(true);
    seed->gotoAndPlay(1);
    // seminkoVypadlo bars a second fall, while mladyVrbak is what YoungWillow reads when it is
    // built, so on a later visit the young willow is already grown.
    record.seminkoPada = record.mladyVrbak = record.seminkoVypadlo = true;
}

void VrbakKyvani::addChlupyBack(const Ref<DisplayObject>& chlupy) const {
    putBack(head(), chlupy, kOldDrawnHair, kOldHairPlace);
}

VrbakMladyKyvani::VrbakMladyKyvani()
    : mBody(makeBody("Mloci/VrbakMladyKyvani", kYoungParts, "VrbakMladyTelo",
                     {"MladyVrbakDilek001", "MladyVrbakDilek002", "MladyVrbakDilek003", "MladyVrbakDilek004",
                      "MladyVrbakDilek005", "MladyVrbakDilek006", "MladyVrbakDilek007", "MladyVrbakDilek008",
                      "MladyVrbakDilek009", "MladyVrbakDilek010", "MladyVrbakDilek011"},
                     kUpright, MatrixTrackPlayer::Rounding::TowardZero)) {
    Container& clip = head();
    if (clip.numChildren() > 0) {
        mCap = clip.childAt(clip.numChildren() - 1);
        mCap->setPivot(kCapPivot);
        // Shifting the position by as much as the pivot keeps the cap where the head placed it;
        // otherwise it would jump by the pivot's offset.
        mCap->setPosition(mCap->position() + kCapPivot);
    }
    mBody->onShown([this](int previous) { onShown(previous); });
}

Container& VrbakMladyKyvani::head() const {
    return headOf(*mBody);
}

void VrbakMladyKyvani::addChlupyBack(const Ref<DisplayObject>& chlupy) const {
    putBack(head(), chlupy, kYoungDrawnHair, kYoungHairPlace);
}

void VrbakMladyKyvani::onShown(int previous) {
    if (!mCap)
        return;
    const CapHinge::Pose pose = mHinge.follow(realFrame(), previous);
    // Only x differs between the hinges, so the pivot's y stays as the constructor set it.
    if (pose.changed) {
        mCap->setPivot({pose.pivotX, mCap->pivot().y});
        mCap->setX(pose.x);
    }
    mCap->setRotation(pose.rotation);
}

double shadowAlpha(double frame) {
    // The alpha falls evenly up to frame 195, for example 0.5 at 98, and then holds one faint
    // value.
    const double bent = frame > kShadowLast ? kShadowDeepest : frame;
    return std::clamp(1 - bent / kShadowReach, 0.0, 1.0);
}

// The hinge changes only when the frame is past 360 in the direction of movement. Going from 362
// to 355 takes the second hinge, going on from 355 to 365 takes the first again, and frame 360
// itself changes nothing.
CapHinge::Pose CapHinge::follow(int frame, int previous) {
    const bool wasSecond = mSecond;
    if (mSecond && frame > kHingeFrame && frame > previous)
        mSecond = false;
    else if (!mSecond && frame < kHingeFrame && frame < previous)
        mSecond = true;
    // Between 129 and 600 the cap does not turn. Outside, the angle grows evenly over 129 frames
    // on either side: 0 at 600, about -40 at 665 and -80 at 729, and likewise +80 at frame 0.
    double turn = 0;
    if (frame > kCapTurnsRight)
        turn = -kCapMostTurn * (1 - (kLastYoungFrame - frame) / double(kCapTurns));
    else if (frame < kCapTurns)
        turn = kCapMostTurn * (1 - frame / double(kCapTurns));
    const bool changed = mSecond != wasSecond;
    return mSecond ? Pose{changed, kSecondHingePivot, kSecondHingeX, degrees(turn)}
                   : Pose{changed, kCapPivot.x, kFirstHingeX, degrees(turn)};
}

} // namespace q3::mloci
