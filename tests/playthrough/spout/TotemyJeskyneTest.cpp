#include "TotemyJeskyneSteps.h"
#include "assets/timeline/TimelineMovie.h"
#include "drive/Sight.h"
#include "game/core/Scene.h"
#include "game/core/Sensors.h"
#include "game/core/camera/Camera.h"
#include "game/core/sound/Music.h"
#include "game/gnome/Skritek.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

namespace q3::totemyjeskyne {

namespace {

constexpr int kFramesBetweenSaves = 300;

int wheelFrame() {
    return dynamic_cast<const TimelineMovie&>(*findObject("Kolo")).currentFrame();
}

bool polesFree(const Player& player) {
    return player.isEnabled("Totem1") && player.isEnabled("Totem2") && player.isEnabled("Totem3");
}

/// The frame of the crawl that carries the centipede's hotspot; 0 while it has none.
int crawlFrame() {
    const Container* segment = global().sensors().getSensor("Stonozka")->parent();
    const auto* crawl = segment ? dynamic_cast<const TimelineMovie*>(segment->parent()) : nullptr;
    return crawl ? crawl->currentFrame() : 0;
}

/// Two turns of the centipede while it crawls over the floor, well away from its hole: the first takes it
/// from early in its crawl to late in the other way's, and the second back.
void turnTheCentipedeTwice(Player& player) {
    player.tapWhenReady("Dira");
    struct Span {
        int from;
        int to;
    };
    for (const Span span : {Span{150, 200}, Span{100, 400}}) {
        player.waitUntil("the centipede is out on the floor", [&] {
            return player.isEnabled("Stonozka") && crawlFrame() > span.from && crawlFrame() < span.to;
        });
        player.tap("Stonozka");
    }
    player.waitUntil("the centipede has earned its badge", [&] { return player.hasAchievement("Stonozka"); });
}

/// Whatever a save has him doing, he opens the lift and climbs back to the spouts.
void finishTheVisit(Player& player) {
    if (!global().destination().empty())
        return;
    player.waitForControl();
    openTheLift(player);
    climbToSpouts(player);
}

std::vector<CollectedSave> savesOfTheVisit() {
    Player player;
    player.start();
    const SaveCollector collector(player, kFramesBetweenSaves);
    slideIn(player);
    openTheLift(player);
    turnTheCentipedeTwice(player);
    climbToSpouts(player);
    return collector.saves();
}

class TotemCave : public GameTest {};

} // namespace

TEST_F(TotemCave, ThePolesSetTheTotemsAndTheRightNotchesTurnTheWheel) {
    slideIn(player);
    EXPECT_EQ(player.gnome().WPCurrentId(), 6);
    // A new game's heights 3, 0 and 5 hang the poles in the notches 3, 6 and 1.
    EXPECT_EQ(notchNow(0), 3);
    EXPECT_EQ(notchNow(1), 6);
    EXPECT_EQ(notchNow(2), 1);
    EXPECT_EQ(wheelFrame(), 1);

    openTheLift(player);
    EXPECT_TRUE(player.scene().camera().zoomEnabled());
    EXPECT_EQ(global().music().currentMusicName(), "TotemyJeskyne/MikroSmejiciTotem");
    EXPECT_TRUE(states().Totemy.microHudba);
    // The wheel turns, and the poles are locked until it has.
    EXPECT_FALSE(polesFree(player));
    player.waitUntil("the wheel has turned", [&] { return polesFree(player); });
    EXPECT_EQ(wheelFrame(), 2);

    // One notch off the solved setting turns it back; the tune's second time is the echo.
    setPole(player, 0, 3);
    EXPECT_EQ(states().Totemy.totem1, 3);
    EXPECT_FALSE(polesFree(player));
    player.waitUntil("the wheel has turned back", [&] { return polesFree(player); });
    EXPECT_EQ(wheelFrame(), 1);
    setPole(player, 0, 4);
    EXPECT_EQ(global().music().currentMusicName(), "TotemyJeskyne/MikroSmejiciEcho");
    climbToSpouts(player);
}

TEST_F(TotemCave, TheSettingIsKeptByAGameClosedAsSoonAsTheLastPoleIsLetGo) {
    slideIn(player);
    openTheLift(player);
    player.restart();
    player.resume();
    EXPECT_EQ(global().currentLevel(), "TotemyJeskyne");
    EXPECT_EQ(wheelFrame(), 2);
    for (int pole = 0; pole < kPoles; ++pole)
        EXPECT_EQ(notchNow(pole), kSolvedNotches.at(static_cast<std::size_t>(pole))) << pole;
}

TEST_F(TotemCave, APoleStaysWithinItsNotchesWhateverTheDrag) {
    slideIn(player);
    // The middle pole hangs at its top notch: pushing further only holds it at the stop.
    const Point at = player.reach("Totem2");
    player.hand().press(at);
    player.hand().glide(at, at + Point{0, -kPullPixels}, 10);
    player.wait(4);
    player.hand().release(at + Point{0, -kPullPixels});
    EXPECT_EQ(states().Totemy.totem2, 0);
    setPole(player, 1, 0);
    EXPECT_EQ(states().Totemy.totem2, 6);
}

TEST_F(TotemCave, TheCentipedeTurnedTwiceEarnsItsBadgeAndCreepsBack) {
    slideIn(player);
    turnTheCentipedeTwice(player);
    player.waitForHotspot("Dira");
    EXPECT_FALSE(player.isEnabled("Stonozka"));
}

TEST_F(TotemCave, ALoadedCaveStartsNoMusicOfItsOwn) {
    player.set("Totemy.jeskyneHudba=true");
    player.goTo("TotemyJeskyne", "Saved");
    player.wait(10);
    EXPECT_EQ(global().music().currentMusicName(), "");
}

TEST(TotemCaveSaves, EachResumesAndTheLiftIsOpened) {
    const std::vector<CollectedSave> saves = savesOfTheVisit();
    ASSERT_FALSE(saves.empty());
    for (const CollectedSave& save : saves)
        checkResume(save, finishTheVisit);
}

} // namespace q3::totemyjeskyne
