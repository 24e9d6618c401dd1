/*
 * Checks the menu's two books, alone and as a pair. Taps left or right of the middle turn pages
 * back or on, from front cover 0 to back cover 9. In a pair the open book slides to the middle
 * while the other fades away, and it returns when the open one is closed. own() sets which books
 * the player has, and turn() waits after each tap, because taps during a slide are lost.
 */
#include "MenuTest.h"
#include "game/gui/books/Book.h"

namespace q3 {
namespace {

constexpr Point kLeft{660, 400};
constexpr Point kMiddle{960, 400};
constexpr Point kRight{1260, 400};

class BooksTest : public MenuTest {
protected:
    // Sets the flags the menu reads, then lets it match its tabs to them before it opens.
    void own(bool first, bool second) {
        states().Domek.vzalKnihu = first;
        states().Sopouchy.vzalKnihu = second;
        menu().matchTabsToGame();
        player.openMenu(Menu::MENU_BOOK);
    }

    /// Taps, and lets the books come to rest.
    void turn(Point point, int times = 1) {
        for (int tap = 0; tap < times; ++tap) {
            player.hand().tap(point);
            player.wait(0.9);
        }
    }

    static std::pair<int, int> pages() { return {menu().book().page(), menu().bookB().page()}; }
    static double middleOf(const Book& book) { return book.bounds(nullptr).center().x; }
};

TEST_F(BooksTest, EitherBookAloneTurnsFromCoverToCoverAndBack) {
    for (Book* book : {&menu().book(), &menu().bookB()}) {
        own(book == &menu().book(), book == &menu().bookB());
        turn(kMiddle);
        // Moves up 200 and back by 100, so the finger lifts away from where it pressed; this must
        // not turn a page.
        player.hand().drag({kRight, kRight - Point{0, 200}, kRight - Point{0, 100}});
        player.wait(0.3);
        EXPECT_EQ(book->page(), 1);
        // Eight taps lead from page 1 to the back cover at 9; the ninth must change nothing.
        turn(kRight, 9);
        EXPECT_EQ(book->page(), Book::kBackCover);
        turn(kLeft, 8);
        EXPECT_EQ(book->page(), 1);
        turn(kLeft);
        EXPECT_EQ(book->page(), Book::kFrontCover);
    }
}

TEST_F(BooksTest, OneOfAPairIsReadInTheMiddleAndTheOtherReturnsWhenItCloses) {
    own(true, true);
    const Book& first = menu().book();
    const Book& second = menu().bookB();
    // No wait here, so that the next tap comes during the slide. It is lost, and the first book
    // stays at page 1.
    player.hand().tap(kLeft);
    // While they slide.
    turn(kRight);
    EXPECT_EQ(pages(), std::pair(1, 0));
    EXPECT_NEAR(middleOf(first), 960, 1);
    EXPECT_EQ(second.alpha(), 0);

    // The eighth tap closes the first book at its back cover, which brings the second one back;
    // the tap after that opens it.
    turn(kRight, 8);
    EXPECT_EQ(second.alpha(), 1);
    turn(kRight);
    EXPECT_EQ(pages(), std::pair(9, 1));
    EXPECT_NEAR(middleOf(second), 960, 1);
    EXPECT_EQ(first.alpha(), 0);

    turn(kRight, 8);
    EXPECT_EQ(pages(), std::pair(0, 9));
    // Once the second book is read to its end, the first lies closed at its right. Nine taps back
    // restore the old order.
    EXPECT_GT(first.x(), second.x());
    turn(kLeft, 9);
    EXPECT_EQ(pages(), std::pair(0, 0));
    EXPECT_LT(first.x(), second.x());
    EXPECT_EQ(first.alpha(), 1);
}

TEST_F(BooksTest, ABookThatHasFadedAwayTakesNoTapAndIsSeenAgainOnceItIsAlone) {
    own(true, true);
    turn(kRight);
    player.tap(menu().book());
    player.wait(1);
    EXPECT_EQ(pages(), std::pair(0, 1));

    own(true, false);
    EXPECT_EQ(menu().book().alpha(), 1);
    EXPECT_NEAR(middleOf(menu().book()), 960, 1);
}

} // namespace
} // namespace q3
