/*
 * Solves the ring puzzle on the help page with a simulated finger and checks what turns, when a
 * hold ends and what opens. The fixture puts the page on the stage around kCentre. lights() reads
 * the lit lamps from the display objects as sectors of the circle, and lineUp() uses it to work
 * out how far turn() has to drag each inner ring. An outer ring without lit lamps is taken as the
 * sign that a pattern is solved.
 */
#include "game/core/help/HelpPuzzle.h"

#include "AppTest.h"
#include "engine/display/Stage.h"

#include <set>

namespace q3 {
namespace {

constexpr Point kCentre{960, 540};
// From the outer ring to the inner one, in the order of kRings, so one index serves both.
constexpr double kRadii[] = {245, 180, 115};
constexpr const char* kRings[] = {"KruhA", "KruhB", "KruhC"};

class HelpPuzzleTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        enter("Domek");
        page = assets().getMovie("BookHelp");
        page->setPosition(kCentre);
        engine().stage().addChild(page);
        puzzle.show(*page);
    }

    Ref<Container> ring(int index) { return page->childByName(kRings[index]).cast<Container>(); }

    /// The sectors in which a player sees the ring's lit lamps, were it turned by so many more.
    std::set<int> lights(int index, int turn = 0) {
        std::set<int> sectors;
        for (int lamp = 0; lamp < RingLock::kLamps; ++lamp) {
            const auto bulb = ring(index)->childAt(lamp).cast<TimelineMovie>();
            // Measured from the centre of the page in global coordinates, so the ring's present
            // rotation is already included and `turn` comes on top.
            const Point place = bulb->localToGlobal({}) - kCentre;
            if (bulb->currentFrame() == 2)
                sectors.insert(RingLock::sectorOf(std::atan2(place.y, place.x) + RingLock::angleOf(turn)));
        }
        return sectors;
    }

    void turn(double radius, double angle) {
        // The arc begins at 3 radians and covers `angle` more, on a circle that picks the ring by
        // its radius.
        const std::vector<Point> path = arc(kCentre, radius, 3, 3 + angle);
        player.hand().press(path.front());
        player.hand().glide(path);
        player.wait(2);
        player.hand().release(path.back());
        player.wait(0.3);
    }

    /// Turns the two inner rings to the outer one. A pattern that repeats may need a further round.
    void lineUp() {
        for (int middle = 0; middle < RingLock::kSectors && !lights(0).empty(); ++middle) {
            for (const int index : {1, 2}) {
                // A repeating pattern looks right in several places. The inner ring therefore
                // moves on by at least one sector in each round, while the middle one is forced on
                // only in rounds 0, 4, 8 and so on. That tries up to four places of the inner ring
                // against one of the middle.
                int sectors = index == 2 || middle % 4 == 0 ? 1 : 0;
                // Ends only because some turn of the ring shows the same sectors as the outer one.
                while (!lights(0).empty() && lights(index, sectors) != lights(0))
                    ++sectors;
                if (!lights(0).empty())
                    turn(kRadii[index], RingLock::angleOf(sectors));
            }
        }
    }

    HelpPuzzle& puzzle = global().helpPuzzle();
    Ref<TimelineMovie> page;
};

TEST_F(HelpPuzzleTest, LiningTheLightsUpTwiceOpensTheLevelsHints) {
    lineUp();
    player.waitUntil(
        "a new pattern is dealt", [&] { return !lights(0).empty(); }, 2);
    player.wait(3);
    EXPECT_EQ(page->currentFrame(), 2);
    lineUp();
    EXPECT_FALSE(page->touchable());
    player.waitUntil(
        "the book is open", [&] { return page->currentFrame() == 3; }, 5);

    const auto book = page->childAt(0).cast<Container>();
    // The two pages are the last children of the book, left before right.
    const auto left = book->childAt(book->numChildren() - 2).cast<Image>();
    const auto right = book->children().back().cast<Image>();
    EXPECT_EQ(left->position(), (Point{-533, -406}));
    EXPECT_EQ(left->texture(), assets().getSubTexture("Domek/DomekPopredi/Strana1"));
    EXPECT_EQ(right->texture(), assets().getSubTexture("Domek/DomekPozadi/Strana2"));
    EXPECT_THAT(yard().heard,
                testing::Each(testing::Not(testing::AnyOf("Zoff", "Oko1", "Kruh", "OpenHelp"))));

    player.goTo("Pahyl");
    // Going to another level has set the page back to its first frame, and showing it makes it
    // touchable again.
    EXPECT_EQ(page->currentFrame(), 1);
    puzzle.show(*page);
    EXPECT_TRUE(page->touchable());
    EXPECT_EQ(page->childByName("Oko1").cast<TimelineMovie>()->currentFrame(), 1);
}

TEST_F(HelpPuzzleTest, OnlyARingUnderTheFingerTurnsAndItSnapsToASector) {
    const auto sectors = [&] {
        std::vector<double> turned;
        for (const int index : {0, 1, 2})
            turned.push_back(ring(index)->rotation() / RingLock::angleOf(1));
        return turned;
    };
    const std::vector<double> before = sectors();
    // One circle lies inside the inner ring, the next outside the outer one, and the third is on a
    // ring but while the menu has the touch. None may turn anything.
    turn(70, 1);
    turn(290, 1);
    puzzle.menuHasTouch = [] { return true; };
    turn(kRadii[0], 1);
    EXPECT_EQ(sectors(), before);

    puzzle.menuHasTouch = nullptr;
    turn(kRadii[1], RingLock::angleOf(2) + 0.1);
    // The remainder takes out full turns: with 12 sectors, going from 11 to 1 differs by -10,
    // which becomes 2. The extra 0.1 radians must be gone after the snap.
    EXPECT_NEAR(std::remainder(sectors()[1] - before[1], RingLock::kSectors), 2, 1e-6);
    EXPECT_EQ(sectors()[0], before[0]);
    EXPECT_EQ(sectors()[2], before[2]);
}

TEST_F(HelpPuzzleTest, AHoldEndsNearTheCentreOrWhenThePageIsHidden) {
    const Point onRing = kCentre + Point{kRadii[0], 0};
    player.hand().move(onRing);
    EXPECT_EQ(player.game().window().cursor(), "button");
    player.hand().press(onRing);
    EXPECT_EQ(puzzle.touchIdNavod(), 0);
    // 40 pixels from the centre is close enough to end the hold, though the finger is still down.
    player.hand().move(kCentre + Point{40, 0});
    EXPECT_EQ(puzzle.touchIdNavod(), -1);
    player.hand().release(onRing);

    player.hand().press(onRing);
    puzzle.hide(*page);
    EXPECT_EQ(puzzle.touchIdNavod(), -1);
    // The page is hidden by now; the drag only has to pass without trouble.
    player.hand().drag({onRing, kCentre});
}

} // namespace
} // namespace q3
