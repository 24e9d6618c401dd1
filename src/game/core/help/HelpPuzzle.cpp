/*
 * Runs the ring puzzle on the help page and then shows the level's hints. Moving the page to its
 * puzzle frame must fill the parts through onNamedObject before touches and frame updates are
 * connected and the rings dealt. A finger sets the wanted angle of one ring, update turns the
 * picture after it, and release snaps the ring and asks whether the lock is solved. Solving starts
 * an eye movie; the labels passed to onLabel then deal a second round or lead on, by way of the
 * question mark and the paws, to the open book.
 */
#include "game/core/help/HelpPuzzle.h"

#include "assets/Assets.h"
#include "assets/timeline/TimelineMovie.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/input/TouchEvent.h"
#include "engine/time/Tween.h"
#include "game/core/Cursors.h"
#include "game/core/Global.h"
#include "game/core/sound/Sounds.h"
#include "state/Levels.h"
#include "state/States.h"

#include <algorithm>
#include <cmath>

namespace q3 {

namespace {

enum PageFrame { kIdle = 1, kPuzzle, kOpenBook };
enum LampFrame { kDark = 1, kLit, kGoingOut };

constexpr std::string_view kRingNames[] = {"KruhA", "KruhB", "KruhC"};
/// A ring's children are its lamps, its band and then the lamps' glows.
constexpr int kFirstGlow = RingLock::kLamps + 1;

constexpr Point kPlateCentre{327, 398};
/// Ring n lies between the radii n and n + 1.
constexpr double kRadii[] = {280, 210, 150, 80};
/// A finger this near the centre has no clear direction, and lets go.
constexpr double kSlipRadius = 50;
constexpr double kMaxTurnPerFrame = 0.08;

constexpr Point kLeftPage{-533, -406};
constexpr Point kRightPage{24, -406};

std::optional<int> ringAt(double radius) {
    // The outer edge belongs to a ring and the inner one does not: a radius of 230 gives ring 0,
    // exactly 210 gives ring 1, and 80 gives none.
    for (int ring = 0; ring < RingLock::kRings; ++ring)
        if (radius <= kRadii[ring] && radius > kRadii[ring + 1])
            return ring;
    return std::nullopt;
}

void playSound(std::string_view name) {
    Sounds& sounds = global().sounds();
    sounds.playSound(name, sounds.menuVolume());
}

void playVariation(std::string_view family, int variants) {
    Sounds& sounds = global().sounds();
    sounds.playSoundVariation(family, variants, sounds.menuVolume());
}

void playClick(int ring) {
    playVariation(fmt::format("Univerzal/NK{}v", ring), 9);
}

void setLamp(const Container& ring, int lamp, LampFrame frame) {
    // A lit lamp goes through the going-out frame instead of straight to dark; one that is not lit
    // jumps to dark. The glow gets the same frame as its bulb, so the two stay in step.
    const auto bulb = ring.childAt(lamp).cast<TimelineMovie>();
    if (frame == kDark && bulb->currentFrame() == kLit)
        frame = kGoingOut;
    bulb->jumpToFrame(frame);
    ring.childAt(kFirstGlow + lamp).cast<TimelineMovie>()->jumpToFrame(frame);
}

void addHintPage(Container& book, std::string_view name, Point position) {
    const Ref<Image> page = assets().getImage(name);
    page->setPosition(position);
    book.addChild(page);
}

} // namespace

HelpPuzzle::HelpPuzzle() = default;
HelpPuzzle::~HelpPuzzle() = default;

void HelpPuzzle::show(TimelineMovie& page) {
    mPage = page;
    rewind();
    page.setVisible(true);
    page.gotoAndStop(kPuzzle);
    page.setTouchable(true);
    // The rewind emptied the parts, so a plate found here was reported during the jump to the
    // puzzle frame. Without one there is nothing to touch or deal.
    if (!mParts.plate)
        return;
    mParts.plate->setTouchable(true);
    mParts.plate->setCursor(Cursor::Ignore);
    mParts.plate->touched.connect(mShowing, [this](TouchEvent& event) { onTouch(event); });
    mParts.plate->onEnterFrame(mShowing, [this](double) { update(); });
    deal(Turn::AtOnce);
}

void HelpPuzzle::hide(TimelineMovie& page) {
    page.setVisible(false);
    rewind();
}

void HelpPuzzle::rewind() {
    dismantle();
    if (mPage)
        mPage->gotoAndStop(kIdle);
}

void HelpPuzzle::dismantle() {
    // The scope holds the touch and frame handlers and the ring tweens. They use the parts, so
    // they are cancelled before the parts are dropped. Clearing the grip makes touchIdNavod return
    // -1 again.
    mShowing.cancelAll();
    mGrip.reset();
    mParts = {};
}

bool HelpPuzzle::onLabel(std::string_view label) {
    if (label == "Oko1") {
        deal(Turn::Animated);
    } else if (label == "Oko2") {
        mParts.questionMark->play();
    } else if (label == "OpenPacky") {
        mParts.paws->play();
        playVariation("Univerzal/NavodPacky01v", 3);
    } else if (label == "OpenHelp") {
        openBook();
        playSound("Univerzal/DeskyOtevreniRtoL");
    } else {
        return false;
    }
    return true;
}

bool HelpPuzzle::onNamedObject(DisplayObject& object) {
    const Ref<DisplayObject> part(object);
    const std::string& name = object.name();
    // The position in the name table is the ring's number, so "KruhB" fills ring 1. The order of
    // the names must therefore match the order of the radii.
    if (const auto* ring = std::ranges::find(kRingNames, name); ring != std::end(kRingNames))
        mParts.rings.at(ring - kRingNames) = part.as<Container>();
    else if (name == "Kruh")
        mParts.plate = part;
    else if (name == "Oko1")
        mParts.firstEye = part.as<TimelineMovie>();
    else if (name == "Oko2")
        mParts.secondEye = part.as<TimelineMovie>();
    else if (name == "Otaznik")
        mParts.questionMark = part.as<TimelineMovie>();
    else if (name == "Packy")
        mParts.paws = part.as<TimelineMovie>();
    else
        return false;
    return true;
}

void HelpPuzzle::deal(Turn turn) {
    darkenLamps();
    mLock.deal(rng());
    for (int ring = 0; ring < RingLock::kRings; ++ring) {
        Container& picture = *mParts.rings[ring];
        for (const int lamp : mLock.litLamps(ring))
            setLamp(picture, lamp, kLit);
        // The lock already has the new sectors while an animated picture is still turning. Until
        // it arrives, update sets the lock to the sector in view and clicks at each change, so
        // both end on the dealt sector.
        const double angle = RingLock::angleOf(mLock.sector(ring));
        if (turn == Turn::AtOnce)
            picture.setRotation(angle);
        else if (!mGrip || mGrip->ring != ring)
            turnRing(ring, angle, 0.3 * std::abs(picture.rotation() - angle));
    }
}

void HelpPuzzle::darkenLamps() {
    for (const Ref<Container>& ring : mParts.rings) {
        for (int lamp = 0; lamp < RingLock::kLamps; ++lamp) {
            setLamp(*ring, lamp, kDark);
            ring->childAt(kFirstGlow + lamp)->setBlendMode(BlendMode::Add);
        }
    }
}

/// Along the shorter arc.
void HelpPuzzle::turnRing(int ring, double angle, double seconds) {
    const Ref<Container> picture = mParts.rings[ring];
    const double start = picture->rotation();
    picture->removeTweens();
    tween(mShowing, *picture, seconds)
        .value(start, start + normalizeAngle(angle - start),
               [picture](double now) { picture->setRotation(now); })
        .ease(Ease::Out);
}

void HelpPuzzle::update() {
    if (mGrip) {
        // The ring covers a fifth of the remaining angle per frame, up to the limit: 0.2 radians
        // left gives 0.04, while 1 radian left gives 0.08 rather than 0.2.
        mGrip->shown += std::clamp((mGrip->wanted - mGrip->shown) / 5, -kMaxTurnPerFrame, kMaxTurnPerFrame);
        mParts.rings[mGrip->ring]->setRotation(mGrip->shown);
    }
    for (int ring = 0; ring < RingLock::kRings; ++ring) {
        const int sector = RingLock::sectorOf(mParts.rings[ring]->rotation());
        if (sector != mLock.sector(ring)) {
            mLock.setSector(ring, sector);
            playClick(ring);
        }
    }
}

void HelpPuzzle::onTouch(TouchEvent& event) {
    // While the menu follows its own touch, the event passes on untouched. Otherwise propagation
    // stops here, even if the finger misses the rings.
    if (menuHasTouch && menuHasTouch())
        return;
    event.stopPropagation();
    if (const Touch* hover = event.find(*mParts.plate, TouchPhase::Hover)) {
        const double radius = fromCentre(*hover).length();
        const bool overRings = radius > kRadii[RingLock::kRings] && radius < kRadii[0];
        global().cursors().setCursor(overRings ? Cursor::Button : Cursor::Auto);
    }

    if (!mGrip) {
        // After the grab the finger is followed by its id, so a second finger can neither steer
        // the ring nor release it.
        if (const Touch* began = event.find(*mParts.plate, TouchPhase::Began))
            grab(*began);
    } else if (const Touch* held = event.findById(mGrip->touchId)) {
        if (held->phase == TouchPhase::Moved)
            drag(*held);
        else if (held->phase == TouchPhase::Ended)
            release();
    }
}

void HelpPuzzle::grab(const Touch& touch) {
    const Point finger = fromCentre(touch);
    const std::optional<int> ring = ringAt(finger.length());
    if (!ring)
        return;
    Container& picture = *mParts.rings[*ring];
    // A ring may still be snapping into place. Its tween has to go, and the wanted and shown
    // angles both start at the present rotation, so that the ring does not jump under the finger.
    picture.removeTweens();
    mGrip = Grip{*ring, touch.id, std::atan2(finger.y, finger.x), picture.rotation(), picture.rotation()};
}

void HelpPuzzle::drag(const Touch& touch) {
    const Point finger = fromCentre(touch);
    if (finger.length() < kSlipRadius)
        return release();
    const double angle = std::atan2(finger.y, finger.x);
    // Only the change since the last event is added, wrapped to the short way round. A finger
    // crossing from 3.1 to -3.1 thus adds about 0.08, not -6.2, and the ring can be turned through
    // several full circles.
    mGrip->wanted += normalizeAngle(angle - mGrip->fingerAngle);
    mGrip->fingerAngle = angle;
}

void HelpPuzzle::release() {
    // The grip is cleared first, or update would keep overwriting the snap. The sector comes from
    // the rotation in view, so any turn the ring still lagged behind is dropped.
    const int ring = std::exchange(mGrip, std::nullopt)->ring;
    const double rotation = mParts.rings[ring]->rotation();
    mLock.setSector(ring, RingLock::sectorOf(rotation));
    playClick(ring);
    const double snapped = RingLock::angleOf(mLock.sector(ring));
    // The snap takes two seconds per radian: 0.1 radians off takes 0.2 seconds.
    turnRing(ring, snapped, 2 * std::abs(normalizeAngle(snapped - rotation)));
    if (mLock.solved())
        onSolved();
}

void HelpPuzzle::onSolved() {
    darkenLamps();
    playVariation("Univerzal/NavodOko01v", 3);
    // An eye still on frame 1 has not been started, which tells the first solution from the
    // second. The chime number is kept so that the second sound is the B partner of the first
    // one's A.
    if (mParts.firstEye->currentFrame() == 1) {
        mChime = rng().below(4);
        playSound(fmt::format("Univerzal/KnihZnelk{}A", mChime));
        mParts.firstEye->play();
    } else if (mParts.secondEye->currentFrame() == 1) {
        playSound(fmt::format("Univerzal/KnihZnelk{}B", mChime));
        mParts.secondEye->play();
        mPage->setTouchable(false);
    }
}

void HelpPuzzle::openBook() {
    // The puzzle's handlers and tweens must end before the page leaves the frame that holds their
    // parts.
    dismantle();
    mPage->gotoAndStop(kOpenBook);
    // While a level is being read, its pages are not there yet.
    const Level* level = global().currentScene() ? findLevel(global().currentLevel()) : nullptr;
    // Without a level the book still opens, but no hint pages are added.
    if (!level)
        return;
    const HintPages pages = hintPages(*level, states());
    const auto book = mPage->childAt(0).cast<Container>();
    addHintPage(*book, pages.left, kLeftPage);
    addHintPage(*book, pages.right, kRightPage);
}

Point HelpPuzzle::fromCentre(const Touch& touch) const {
    // Measured in the plate's own coordinates, so the turning of a ring does not alter the
    // finger's angle.
    return touch.locationIn(*mParts.plate) - kPlateCentre;
}

} // namespace q3
