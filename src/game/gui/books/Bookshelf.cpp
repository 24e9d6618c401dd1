/*
 * Places two books on a page and moves them as they are read. `initBooks` sets the resting layout
 * from each book's current page, and `onTap` sends a tap to one of four handlers, which slide both
 * books and turn one. The handlers' end positions mirror the cases of `placePair`, so a change to
 * one needs the same change in the other. With a single book visible, taps turn its pages without
 * sliding anything. A book that is away has alpha 0, and comes back reset to its front cover.
 */
#include "game/gui/books/Bookshelf.h"

#include "engine/time/Delay.h"
#include "engine/time/Tween.h"
#include "game/gui/books/BookParts.h"
#include "game/gui/menu/MenuSound.h"
#include "state/States.h"

#include <cmath>

namespace q3 {

namespace {

// Shifts of books that lie side by side, and gaps of a book that is away or about to come back.
constexpr double kFirstAside = 570;
constexpr double kSecondAside = 560;
constexpr double kAway = 2000;
constexpr double kFarAway = 2500;
constexpr double kWaiting = 2600;

// A book slides (posun) between the left, the middle and the right.
constexpr std::string_view kMiddleToRight = "Univerzal/KnihaPosunMtoR";
constexpr std::string_view kMiddleToLeft = "Univerzal/KnihaPosunMtoL";
constexpr std::string_view kRightToMiddle = "Univerzal/KnihaPosunRtoM";
constexpr std::string_view kLeftToMiddle = "Univerzal/KnihaPosunLtoM";

} // namespace

// Members are initialised in the order of their declaration, so `mSecond` becomes a child first
// and lies below `mFirst`.
Bookshelf::Bookshelf()
    : mSecond(emplaceChild<Book>(secondBookParts())), mFirst(emplaceChild<Book>(firstBookParts())) {}

void Bookshelf::initBooks(const MenuMetrics& metrics) {
    mMetrics = metrics;
    mFirst->setVisible(states().Domek.vzalKnihu);
    mSecond->setVisible(states().Sopouchy.vzalKnihu);
    for (Book* book : {mFirst.get(), mSecond.get()}) {
        book->setScale(metrics.scale * (metrics.column ? 1.3 : 1.2));
        book->setY(std::trunc((metrics.stage.y - book->height()) * (metrics.column ? 0.5 : 0.08)));
        // A book that had slid away may be the only one of a game that was loaded since.
        book->setAlpha(1);
    }
    if (mFirst->visible() && mSecond->visible())
        return placePair();
    mFirst->setX(middle(*mFirst));
    mSecond->setX(middle(*mSecond));
}

// The first book is tested first, so it wins if it is open. The last case takes in an open second
// book, whichever cover the first one shows.
void Bookshelf::placePair() {
    const bool firstFaceUp = mFirst->page() == Book::kFrontCover;
    if (mFirst->isOpen()) {
        placeReading(*mFirst, *mSecond);
    } else if (mSecond->page() == Book::kFrontCover) {
        // On its back cover the first book rests in the middle, as `forwardFirst` leaves it, with
        // the second at its right.
        mFirst->setX(middle(*mFirst, firstFaceUp ? -kFirstAside : 0));
        mSecond->setX(middle(*mSecond, kSecondAside));
    } else if (mSecond->page() == Book::kBackCover && firstFaceUp) {
        mFirst->setX(middle(*mFirst, kFirstAside));
        // Centred by the first book's width, the same target that `forwardSecond` slides to.
        mSecond->setX(middle(*mFirst));
    } else {
        placeReading(*mSecond, *mFirst);
    }
}

void Bookshelf::placeReading(Book& read, Book& other) {
    read.setX(std::trunc(mMetrics.stage.x - read.width()) / 2);
    // The other book stays on the side where it already is, judged after `read` has its new x.
    // Equal positions count as left.
    other.setX(other.x() > read.x() ? rightOfStage(kAway) : leftOfStage(*mSecond, kAway));
    other.setAlpha(0);
}

// Finds the side by the name of the tapped object, and does nothing if no row matches. With both
// books there, taps are dropped while either one slides, so that a new move can't start from a
// half-finished layout.
void Bookshelf::onTap(const DisplayObject& object) {
    struct Side {
        std::string_view name;
        void (Book::*turn)();
        void (Bookshelf::*turnBesideOther)();
    };
    static constexpr Side kSides[] = {
        {kBookRight, &Book::pageLeft, &Bookshelf::forwardFirst},
        {kBookLeft, &Book::pageRight, &Bookshelf::backFirst},
        {kBookBRight, &Book::pageLeft, &Bookshelf::forwardSecond},
        {kBookBLeft, &Book::pageRight, &Bookshelf::backSecond},
    };
    for (const Side& side : kSides) {
        if (side.name != object.name())
            continue;
        Book& book = mFirst->contains(object) ? *mFirst : *mSecond;
        // A book that has faded away may still reach into the stage.
        const bool atHand = book.alpha() > 0 && !mFirst->hasTweens() && !mSecond->hasTweens();
        if (!mFirst->visible() || !mSecond->visible())
            (book.*side.turn)();
        else if (atHand)
            (this->*side.turnBesideOther)();
    }
}

// From the front cover the book slides to the middle before it turns. From page 8 the second book
// is reset out at the right and slides in, while the first turns to its back cover at once. On
// other pages it just turns.
void Bookshelf::forwardFirst() {
    if (mFirst->page() == Book::kFrontCover) {
        slide(*mFirst, middle(*mFirst), 1, 0.7);
        // `rightOfStage` multiplies the gap by the scale, so the width is divided by it first. The
        // second book ends half its own width further right than `kAway` alone would put it.
        slideAway(*mSecond, *mFirst, rightOfStage(kAway + mSecond->width() / mMetrics.scale));
        return turnLater(*mFirst, &Book::pageLeft, 0.6);
    }
    if (mFirst->page() == Book::kLastSpread) {
        mSecond->setX(rightOfStage(kWaiting));
        mSecond->reset();
        slide(*mFirst, middle(*mFirst), 1, 0.7);
        slide(*mSecond, middle(*mFirst, kSecondAside), 1, 0.7);
        playMenuSound(kRightToMiddle);
    }
    mFirst->pageLeft();
}

// The reverse of `forwardFirst`: page 9 reopens the book in the middle, and page 1 closes it on
// the left with the second book coming in beside it.
void Bookshelf::backFirst() {
    if (mFirst->page() == Book::kBackCover) {
        slide(*mFirst, middle(*mFirst), 1, 0.7);
        slideAway(*mSecond, *mFirst, rightOfStage(kAway));
        return turnLater(*mFirst, &Book::pageRight, 0.3);
    }
    if (mFirst->page() == Book::kFirstSpread) {
        mSecond->setX(rightOfStage(kWaiting));
        mSecond->reset();
        slide(*mFirst, middle(*mFirst, -kFirstAside), 1, 0.6);
        slide(*mSecond, middle(*mSecond, kSecondAside), 1, 0.8);
        playMenuSound(kRightToMiddle);
    }
    mFirst->pageRight();
}

// The first book may be on either cover here. It leaves to the left, and is reset only when it
// returns, after page 8.
void Bookshelf::forwardSecond() {
    if (mSecond->page() == Book::kFrontCover) {
        slide(*mFirst, leftOfStage(*mFirst, kFarAway), 0, 0.6);
        slide(*mSecond, middle(*mFirst), 1, 0.7);
        playMenuSound(kMiddleToLeft);
        return turnLater(*mSecond, &Book::pageLeft, 0.6);
    }
    if (mSecond->page() == Book::kLastSpread) {
        mFirst->setX(rightOfStage(kWaiting));
        mFirst->reset();
        slide(*mFirst, middle(*mFirst, kFirstAside), 1, 0.6);
        slide(*mSecond, middle(*mFirst), 1, 0.7);
        playMenuSound(kRightToMiddle);
    }
    mSecond->pageLeft();
}

void Bookshelf::backSecond() {
    if (mSecond->page() == Book::kBackCover) {
        mFirst->reset();
        slide(*mSecond, middle(*mSecond), 1, 0.7);
        slideAway(*mFirst, *mSecond, rightOfStage(kAway));
        return turnLater(*mSecond, &Book::pageRight, 0.3);
    }
    if (mSecond->page() == Book::kFirstSpread) {
        mFirst->reset();
        // After a reading begun from the back cover, the first book is away on the right. It is
        // moved over unseen, so that it enters from the left, where it lies when both show their
        // front covers.
        if (mFirst->x() > mSecond->x())
            mFirst->setX(leftOfStage(*mFirst, kAway));
        slide(*mFirst, middle(*mFirst, -kFirstAside), 1, 0.6);
        slide(*mSecond, middle(*mSecond, kSecondAside), 1, 0.7);
        playMenuSound(kLeftToMiddle);
    }
    mSecond->pageRight();
}

void Bookshelf::slide(Book& book, double x, double alpha, double seconds) {
    tween(scope(), book, seconds).x(x).alpha(alpha).ease(Ease::Out);
}

// Sends `other` off to the side that it is on, with the sound to match. Its alpha ends at 0, which
// makes `onTap` ignore it.
void Bookshelf::slideAway(Book& other, const Book& read, double rightX) {
    const bool toRight = other.x() > read.x();
    playMenuSound(toRight ? kMiddleToRight : kMiddleToLeft);
    slide(other, toRight ? rightX : leftOfStage(other, kAway), 0, 0.6);
}

// The delays used, 0.3 and 0.6 seconds, are shorter than the 0.7 second slide of the same book, so
// the turn comes before `onTap` accepts another tap.
void Bookshelf::turnLater(Book& book, void (Book::*turn)(), double seconds) {
    delayCall(scope(), seconds, [&book, turn] { (book.*turn)(); });
}

// On a stage 1920 wide, a book of width 1000 at scale 1.3 lies at 460; a shift of 560 adds half of
// 728 and gives 824.
double Bookshelf::middle(const Book& book, double shift) const {
    return std::trunc((mMetrics.stage.x - book.width() + shift * book.scaleX()) / 2);
}

// With a stage of 1920, a width of 1000, a gap of 2000 and scale 1, x is -540. The right edge is
// then at 460, still on the stage, so hiding the book depends on its alpha.
double Bookshelf::leftOfStage(const Book& book, double gap) const {
    return std::trunc((mMetrics.stage.x - book.width() - gap * mMetrics.scale) / 2);
}

double Bookshelf::rightOfStage(double gap) const {
    return std::trunc((mMetrics.stage.x + gap * mMetrics.scale) / 2);
}

} // namespace q3
