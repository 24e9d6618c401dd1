#pragma once

#include "drive/Player.h"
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

    Player player;
};

} // namespace q3
