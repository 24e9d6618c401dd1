/*
 * Links one card of the game to the player's finger and to the box. A touch picks the card up into
 * the table's container, moves it, and on release puts it into a free slot or back on the table.
 * In a slot the picture is hidden and the box draws the card's clip, which it steps through
 * `nextFrame`; the game answers through the card's two callbacks, which change the picture or jump
 * to another segment.
 */
#include "scenes/home/houbar/cards/HoubarKarta.h"

#include "engine/clips/VectorClip.h"
#include "engine/input/TouchEvent.h"
#include "scenes/home/houbar/cards/Deal.h"
#include "scenes/home/houbar/cards/HoubarKrabicka.h"
#include "scenes/kit/DirectSound.h"
#include "scenes/kit/Kit.h"

#include <algorithm>
#include <cmath>

namespace q3::houbar {

namespace {

constexpr std::string_view kClips[kKinds] = {"Los",   "Lovci", "Stan",  "Lucisnik", "Ohen",
                                             "Rybar", "Prase", "Houba", "Mamut",    "Rybnik"};

/// By the picture's number.
constexpr Point kPicturePlaces[] = {
    {33.25, 72.75}, {27.05, 54.5},   {10.6, 54.15},  {37.2, 60.25},  {40.95, 72.95},  {38.9, 40.75},
    {31, 103.35},   {52.45, 122.05}, {19.45, 67.95}, {36.95, 93.45}, {14.2, 126.45},  {14.2, 89.3},
    {10.6, 54.15},  {38.9, 40.75},   {38.9, 40.75},  {36.9, 140.4},  {36.33, 118.55}, {28.25, 111.35},
    {28.25, 76.55}, {12.25, 107.4},  {12.25, 64.7},  {25.3, 93.5},   {10.2, 54.05},
};

constexpr Color kZelena = 0xA2E76D; ///< green
constexpr double kHeldScale = 1.02;

// Where loose cards may lie, from the table's middle.
constexpr double kTableTop = -150;
constexpr double kBottomMargin = 10;
constexpr double kTableWidth = 1700; ///< on a stage of this shape:
constexpr double kTableAspect = 1.77777777;

} // namespace

HoubarKarta::HoubarKarta(Container& karty, HoubarKrabicka& krabka, Kind id, double scale)
    : mTable(karty), mBox(krabka), mCard(krabka.game().card(id)), mCardScale(scale),
      mSourceMovie(assets().getClipMovie(kClips[id])),
      mBack(addImage(*mInner, fmt::format("Houbar/HoubarKrabicka/Karta{}", static_cast<int>(id)))) {
    setName(fmt::format("Karta{}", kClips[id]));
    mBack->setTouchable(true);
    mBack->setCursor(Cursor::Button);
    // A tent that is already won starts out green, without the slow tween of `showSegment`.
    if (mCard.animIdle == lStanKarta)
        mBack->setColor(kZelena);
    if (id == kStan)
        replaceTercAnim(fmt::format("Terc{}", mealsShown(mBox.game().record()))).stop();
    changePic();
    mPicture->setVisible(!mCard.isGone());

    setScale(scale);
    // Puts the middle of the card at its origin, so that it scales and turns about its centre.
    // Truncation keeps whole pixels: a width of 135 gives -67.
    mInner->setPosition(-std::trunc(mInner->width() / 2), -std::trunc(mInner->height() / 2));

    mCard.onPicChanged.set(scope(), [this] { changePic(); });
    mCard.onSegmentChanged.set(scope(), [this] { showSegment(); });
    touched.connect(scope(), [this](TouchEvent& event) { onTouch(event); });
}

HoubarKarta::~HoubarKarta() = default;

// The new picture takes over the visibility of the old one, so a change inside a slot does not
// reveal it. The number is also the index of its place: a roasted moose is 0 + 11 = 11, a
// fisherman with a fish 5 + 10 = 15.
void HoubarKarta::changePic() {
    const bool shown = !mPicture || mPicture->visible();
    if (mPicture)
        mPicture->removeAndDispose();
    const int number = mCard.id() + mCard.picVariant();
    mPicture =
        addImage(*mInner, fmt::format("Houbar/HoubarKrabicka/Pic{}", number), {kPicturePlaces[number]});
    mPicture->setVisible(shown);
}

TimelineMovie& HoubarKarta::replaceTercAnim(std::string_view name) {
    mInner->addChild(mAnimTerc);
    TimelineMovie& target = mAnimTerc->show(name, {{14.2, 20.35}});
    target.setFps(kCardFps);
    return target;
}

void HoubarKarta::showSegment() {
    if (!mCard.animated())
        return mBox.hideSlotAnim(mCard.inSlotId);
    mBox.showSlotAnim(mCard.inSlotId);
    mSourceMovie->gotoAndStop(mCard.currentLabel());
    // The segment can come round again during the three seconds, so the tween starts only from
    // white and only if none is running.
    if (mCard.currentLabel() == lStanKarta && mBack->color() == kWhite && !mGreening.active())
        mGreening = tween(scope(), *mBack, 3).color(kZelena).ease(Ease::In);
}

// Frames count from 1 and wrap: of 40 frames, 39 leads to 40, and 40 to 40 % 40 + 1 = 1. A label
// other than the card's means that the step has left the segment.
void HoubarKarta::nextFrame() {
    mSourceMovie->gotoAndStop(mSourceMovie->currentFrame() % mSourceMovie->totalFrames() + 1);
    if (mSourceMovie->currentLabel() != mCard.currentLabel())
        mBox.game().onKartaLabel(mCard);
}

// Dragging

DisplayObject* HoubarKarta::hitTest(Point local) {
    // Null lets the touch go through to whatever lies below.
    return mCard.touchable ? Container::hitTest(local) : nullptr;
}

void HoubarKarta::onTouch(const TouchEvent& event) {
    if (mCard.bCekaniNaNavrat)
        return;
    // A handler called from here may dispose the card, so this reference keeps it alive until the
    // touch is dealt with.
    const Ref<HoubarKarta> keepAlive(this);
    if (const Touch* began = event.find(*this, TouchPhase::Began))
        return pickUp(*began);
    // Other fingers do not move the card; only the one that picked it up is looked for.
    const Touch* held = mTouchId ? event.findById(*mTouchId) : nullptr;
    if (held && held->phase == TouchPhase::Moved) {
        mLastMovement = held->movementIn(mTable);
        follow(*held);
    } else if (held && held->phase == TouchPhase::Ended) {
        drop(*held);
    }
}

void HoubarKarta::pickUp(const Touch& touch) {
    playDirectly(mCard.inSlot() ? "Houbar/KartaVzaniZKrabicky" : "Houbar/KartaVzani");
    if (mCard.inSlot())
        liftFromSlot();
    // Where the finger holds the card, measured before the scale changes. With an offset of (20,
    // 10), a finger at (300, -40) on the table puts the card at (280, -50).
    mDragOffset = touch.locationIn(*this);
    // The hand takes over from a slide, and from the deal.
    removeTweens();
    setAlpha(1);
    // Has to follow `removeTweens`, which would otherwise end this turn as well.
    rotateTo(0);
    setScale(kHeldScale * mCardScale);
    mTable.addChild(*this);
    follow(touch);
    mTouchId = touch.id;
}

// The slot number and the picture's visibility are settled before the game is told, since it may
// change the card's state. A card that is not animated keeps its picture hidden until it is put on
// the table.
void HoubarKarta::liftFromSlot() {
    const int slot = mCard.inSlotId;
    if (mCard.animated())
        mPicture->setVisible(!mCard.isGone());
    mBox.game().onKartaFromSlot(mCard);
    mBox.onKartaRemoved(slot);
    if (!mAnimTerc->empty())
        mAnimTerc->clip().stop();
}

void HoubarKarta::follow(const Touch& touch) {
    setPosition(touch.locationIn(mTable) - mDragOffset);
}

void HoubarKarta::drop(const Touch& touch) {
    mTouchId.reset();
    setScale(mCardScale);
    // The finger's place decides, not the card's outline. An occupied slot counts as none, so the
    // card then goes to the table.
    if (const auto slot = mBox.freeSlotAt(touch.position))
        putIntoSlot(*slot);
    else
        putOnTable();
}

void HoubarKarta::putIntoSlot(int slot) {
    playDirectly("Houbar/KartaPolozeniDoKrabicky");
    mPicture->setVisible(false);
    // Ends the straightening turn begun in `pickUp`. Scale and rotation must be plain before
    // `onKartaAdded`, which measures the card to place the slot's image.
    removeTweens();
    setScale(1);
    setRotation(0);
    mBox.onKartaAdded(*this, slot);
    if (!mAnimTerc->empty())
        mAnimTerc->clip().play();
}

void HoubarKarta::putOnTable() {
    playDirectly("Houbar/KartaPolozeni");
    if (mBox.game().onKartaOnTable(mCard))
        mPicture->setVisible(true);
    // The place is partly random, so it is asked for once and kept for both the test and the move.
    if (const Point place = placeOnTable(); place != position())
        moveTo(place);
    // A quick swing would otherwise spin the card over, even upside down.
    rotateTo(std::clamp(rng().next() * mLastMovement.x / 10, -kMostTilt, kMostTilt));
    // A card still on its way from white to green counts as green too.
    if (mBack->color() != kWhite)
        onGreenCardDropped();
}

Point HoubarKarta::placeOnTable() const {
    const CameraFit& stage = global().currentScene()->camera().fit;
    // Half the table's width, adapted to the stage: 850 at 16:9, and about 637 at 4:3.
    const double edge = kTableWidth * (stage.stageWidth / stage.stageHeight / kTableAspect) / 2;
    Point place = position();
    if (y() < kTableTop || y() > stage.stageHeight - kBottomMargin - mTable.y())
        place.y = rng().between(-100, 0);
    if (std::abs(x()) > edge)
        place.x = std::copysign(edge - width() * rng().next(), x());
    return place;
}

void HoubarKarta::moveTo(Point goal) {
    tween(scope(), *this, 0.5).position(goal).ease(Ease::Out);
}

void HoubarKarta::rotateTo(double radians) {
    // One handle holds the turn, so that a new one replaces a turn still running.
    mRotate.replace(tween(scope(), *this, 0.4).rotation(radians).ease(Ease::Out));
}

} // namespace q3::houbar
