#pragma once

#include "drive/Player.h"
#include "drive/Sight.h"
#include "game/core/Global.h"
#include "state/Items.h"
#include "state/States.h"

#include <gtest/gtest.h>

namespace q3 {

/// The real game on its title screen, with a `Player`. The test fails when the game reported an error, unless
/// the test took it with `takeErrors`, or when an image or a sound was missing.
class GameTest : public testing::Test {
protected:
    explicit GameTest(PlayerOptions options = {}) : player(std::move(options)) {}

    void SetUp() override { player.start(); }

    void TearDown() override {
        // Leaving is part of the test: what a scene does wrong while it is disposed counts too.
        global().unloadScene();
        EXPECT_EQ(player.game().errors(), std::vector<std::string>{});
        EXPECT_EQ(player.game().fallbacks(), std::vector<std::string>{});
    }

    /// Whether the stage holds an object of that name, hidden or not.
    [[nodiscard]] static bool shows(std::string_view name) { return findObject(name) != nullptr; }

    void waitForClip(std::string_view name, double seconds = Player::kPatience) {
        player.waitUntil(
            std::string(name) + " shows", [&] { return shows(name); }, seconds);
    }

    /// The next scene finds the gnome as a save has him: between two waypoints, or standing at one.
    static void saveGnomeAt(int waypoint) { saveGnomeAt(waypoint, waypoint); }
    static void saveGnomeAt(int from, int to) {
        states().skretFromId = from;
        states().skretToId = to;
    }

    /// Enters the level as a loaded save does, with the gnome where the save has him.
    void resumeAt(std::string_view level, int waypoint, std::string_view tag = {}) {
        resumeBetween(level, waypoint, waypoint, tag);
    }
    void resumeBetween(std::string_view level, int from, int to, std::string_view tag = {}) {
        saveGnomeAt(from, to);
        player.goTo(level, tag);
    }

    Player player;
};

} // namespace q3
