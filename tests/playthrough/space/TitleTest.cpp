/*
 * Tests the title, which is the scene Vesmir in another role: what it shows for the game to be
 * resumed, where a tap leads, its theme and its approach. Most tests write a resumable game into
 * storage and restart, so that the title has to build itself from what was saved. The
 * parameterised tests let each scene save itself instead and then resume it. Levels that cannot be
 * found must end back on the title with one error.
 */
#include "assets/Assets.h"
#include "drive/Monkey.h"
#include "drive/Sight.h"
#include "game/core/GameRoot.h"
#include "game/core/Scene.h"
#include "game/core/sound/Music.h"
#include "game/gui/menu/Menu.h"
#include "game/saves/SaveSlots.h"
#include "game/system/Notice.h"
#include "playthrough/space/VesmirSteps.h"
#include "scenes/space/vesmir/Vesmir.h"
#include "state/save/Capture.h"
#include "support/GameTest.h"
#include "support/Visits.h"

#include <map>

namespace q3 {

namespace {

class TitleScreen : public GameTest {
protected:
    /// Starts again, with a game to resume that has the present records.
    void restartWithGameIn(std::string_view level, int waypoint = 1) {
        // Copies the records as they stand, so a test sets them before calling this. The save goes
        // straight into storage and the restart then reads it.
        SaveGame game =
            captureSave(states(), {.level = level, .gnome = SaveGame::Position{waypoint}}).value();
        SlotStore(player.game().storage(), 0).saveResume(std::move(game), 1);
        player.restart();
    }

    static bool themePlays() { return global().music().currentMusicName() == "Vesmir/MainTheme"; }
    static bool helpOffered() {
        // A tab that is not found counts as not offered, the same as a hidden one.
        const DisplayObject* tab = findObject(Menu::MENU_HELP);
        return tab && tab->visible();
    }
};

// Builds its own Player with Vesmir as the only scene, so each other level is missing.
TEST(TitleAlone, ALevelThatIsMissingLeadsBackToTheTitle) {
    PlayerOptions options{.scenes = {}};
    options.scenes.add<Vesmir>("Vesmir");
    Player player(std::move(options));
    player.start();
    const auto expectTitle = [&] {
        EXPECT_TRUE(dynamic_cast<Vesmir&>(player.scene()).isTitle());
        // Taking the errors also clears them: the second call of this check again expects exactly
        // one.
        EXPECT_EQ(player.game().takeErrors().size(), 1U);
    };

    player.tap("PlanetaDomovska");
    player.wait(4);
    player.tap(*global().quenlithRoot().childAt(0).cast<Notice>());
    player.waitForLevel("Vesmir");
    expectTitle();

    // The second way to a missing level: a saved game names it, so the resume fails instead of the
    // new game.
    SlotStore(player.game().storage(), 0).saveResume(captureSave(states(), {.level = "Chram"}).value(), 1);
    player.restart();
    player.resume();
    expectTitle();
}

/// Each way into a scene, saved by the scene itself and resumed from the title in a fresh application.
class TitleResumes : public testing::TestWithParam<std::size_t> {
protected:
    const Visit& mVisit = visits()[GetParam()];
};

TEST_P(TitleResumes, WhatTheSceneHasSavedByItself) {
    if (mVisit.level == "Vesmir")
        GTEST_SKIP() << "space saves no game of its own";
    Player player;
    player.start();
    mVisit.begin(player);
    player.waitUntil("the game has saved itself",
                     [] { return global().saveSlots().store().resumePoint().has_value(); });
    // Copied before the restart, to be compared with what the resumed game brings back.
    const std::vector<std::string> items = states().items;

    player.restart();
    player.resume();
    EXPECT_EQ(global().currentLevel(), mVisit.level);
    EXPECT_EQ(states().items, items);
    // A resumed scene may still be busy, so the monkey gets a limit of 300 to reach what this
    // visit counts as control.
    EXPECT_TRUE(Monkey(player, 1).regainControl(300, [&] { return mVisit.inControlBy(player); }));
    EXPECT_EQ(player.game().takeErrors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, TitleResumes, testing::Range(std::size_t{0}, visits().size()),
                         [](const auto& row) { return std::string(visits()[row.param].name); });

} // namespace

TEST_F(TitleScreen, AFreshStartLeadsToTheHouse) {
    EXPECT_EQ(enabledHotspots(), std::vector<std::string>{"PlanetaDomovska"});
    EXPECT_TRUE(themePlays());
    EXPECT_TRUE(player.object("UfoMaly").visible());
    EXPECT_FALSE(player.object("MustekDown").visible());
    player.openMenu(Menu::MENU_LOAD);
    EXPECT_FALSE(helpOffered());
    player.closeMenu();

    vesmir::startNewGame(player);
    EXPECT_FALSE(themePlays());
    player.goTo("Robot", "Vesmir");
    player.openMenu(Menu::MENU_HELP);
    EXPECT_TRUE(helpOffered());
}

TEST_F(TitleScreen, AFingerLiftedDuringTheResumeFadeStartsNoNewGame) {
    player.goTo("Mustek", "Domek");
    player.restart();
    player.wait(3);
    const Point planet = player.reachPlanet();
    // Finger 1 stays down on the planet while another finger taps it and starts the resume.
    // Lifting finger 1 then falls into the fade and must not count as a second tap.
    player.hand().press(planet, 1);
    player.hand().tap(planet);
    player.hand().release(planet, 1);
    // The scene is asked for as well as the name, so the wait ends only when a level is really
    // there.
    player.waitUntil("the title is left",
                     [] { return global().currentLevel() != "Vesmir" && global().currentScene(); });
    EXPECT_EQ(global().currentLevel(), "Mustek");
}

TEST_F(TitleScreen, ItShowsTheBodyOfEveryLevelAndResumesThere) {
    const std::map<std::string, std::vector<std::string_view>> levelsOn{
        {"PlanetaDomovska", {"Domek", "Konstrukter", "Mustek", "Prasivka", "Houbar"}},
        {"MesicekZluta", {"Mesicek"}},
        {"PlanetaZluta", {"Nadoba", "Psychobrouk", "Mloci", "Zelvak", "Spodek1", "Spodek2", "Klicnice"}},
        {"PlanetaTermiti", {"Cajovnik", "Louka", "Pahyl", "Termiti", "Skluzavka", "Brambory", "Jungle"}},
        {"PlanetaSopouchova", {"Krater", "Totemy", "Sopouchy", "Certi", "TotemyJeskyne"}},
        {"MesicSopouchova", {"Mesic"}},
        {"PlanetaMnisi", {"Zahrady", "Jezero", "Mravenecnik", "Chram"}},
        {"MesicHlidac", {"Hlidac"}},
        {"MesicRobot", {"Robot"}},
    };
    for (const auto& [body, names] : levelsOn) {
        for (const std::string_view level : names) {
            SCOPED_TRACE(level);
            // Set anew for each level, because the round before has restarted the game and may
            // have resumed another.
            player.set("Domek.videlIntro=true");
            player.set("Prasivka.sestavilUfo=true");
            restartWithGameIn(level);
            EXPECT_EQ(enabledHotspots(), std::vector{body});
            EXPECT_TRUE(themePlays());
            // A level without a registered scene is checked on the title only and not resumed.
            if (player.game().options().scenes.knows(level)) {
                player.resume();
                EXPECT_EQ(global().currentLevel(), level);
            }
        }
    }
    // Seeing a planet on the title is no first visit.
    EXPECT_EQ(SlotStore(player.game().storage(), 0).find(1), nullptr);
}

TEST_F(TitleScreen, ItShowsWhereTheGnomeStandsAndWhatHeHasDone) {
    const auto frameOf = [this](std::string_view name) {
        return dynamic_cast<TimelineMovie&>(player.object(name)).currentFrame();
    };
    // Both records go in before the save is captured, since the title draws the moon from the
    // saved game.
    player.set("Hlidac.dalSem=true");
    player.set("Chram.hlavaC=5");
    restartWithGameIn("Hlidac", 13);
    EXPECT_EQ(frameOf("HlidacSkret"), 13);
    EXPECT_EQ(frameOf("Hlidac"), 2);
    EXPECT_TRUE(player.object("HlidacHlava").visible());
    EXPECT_TRUE(player.object("UfoResume").visible());
    EXPECT_FALSE(player.object("SkretUfo").visible());

    restartWithGameIn("Hlidac", 0);
    EXPECT_TRUE(player.object("SkretUfo").visible());

    // Waypoint 13 shows frame 13 but waypoint 4 shows frame 5, so the frame is not simply the
    // waypoint's number.
    restartWithGameIn("Hlidac", 4);
    EXPECT_EQ(frameOf("HlidacSkret"), 5);
    // Arriving by ship is no title: the figure returns to frame 1 and the mark for resuming
    // disappears.
    player.goTo("Vesmir", "Hlidac");
    EXPECT_EQ(frameOf("HlidacSkret"), 1);
    EXPECT_FALSE(player.object("UfoResume").visible());
}

TEST_F(TitleScreen, ItEndsItsApproachAtTheScaleOfTheWindowAsItIsThen) {
    EXPECT_NEAR(player.scene().scaleX(), 0.75, 0.01);
    player.wait(2);
    // Resized two seconds into the approach. The end must match the new window's 0.5; a target
    // fixed at the start would miss it.
    player.resize({960, 540});
    player.wait(11);
    EXPECT_DOUBLE_EQ(player.scene().scaleX(), 0.5);
}

TEST_F(TitleScreen, TheThemeComesBackAfterHalfAMinute) {
    player.waitUntil("the theme is over", [] { return !themePlays(); });
    // With the wait of 2 below, the silence has to last between 29 and 31 seconds.
    player.wait(29);
    EXPECT_FALSE(themePlays());
    player.waitUntil("the theme is back", themePlays, 2);
}

} // namespace q3
