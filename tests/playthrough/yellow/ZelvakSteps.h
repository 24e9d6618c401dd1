#pragma once

#include "drive/Player.h"
#include "engine/display/Container.h"
#include "state/Items.h"
#include "state/States.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

// The main road through the turtle's meadow. Each step begins where the one before it ends.
namespace q3::zelvak {

/// Large ones first: the small ones spring back soonest.
inline constexpr std::string_view kEveryButton[] = {
    "L16", "L15", "L14", "L13", "L12", "L11", "L10", "L9", "L8", "L7", "L6", "L5", "L4",
    "L3",  "L2",  "L1",  "M7",  "M6",  "M5",  "M4",  "M3", "M2", "M1", "S3", "S2", "S1",
};
inline constexpr std::string_view kCode[] = {"L14", "L12", "L10", "L9", "L8", "L7",
                                             "L6",  "L5",  "L1",  "M2", "S3", "S2"};

/// The turtle's animation is the one that holds the shell.
inline bool showsTurtle(const Player& player, std::string_view animation) {
    const Container* shown = player.object("Shell").parent();
    return shown && shown->name() == animation;
}

template <std::size_t N>
void press(Player& player, const std::string_view (&buttons)[N]) {
    for (const std::string_view button : buttons)
        player.tap(button);
}

/// A button's picture shows only while it is down.
inline bool allButtonsUp(const Player& player) {
    return std::ranges::all_of(kEveryButton,
                               [&](std::string_view button) { return player.object(button).alpha() == 0; });
}

/// Until it sleeps and its buttons are up again: they stay down for a while after all have been pressed,
/// and one pressed while it is down does not count.
inline void putTurtleToSleep(Player& player) {
    player.waitForControl();
    press(player, kEveryButton);
    player.waitUntil("the turtle has fallen asleep",
                     [&] { return states().Zelvak.zelva == 1 && showsTurtle(player, "ZelvaSpi"); });
    player.waitUntil(
        "its buttons are up again", [&] { return allButtonsUp(player); }, 10);
}

/// Until the spirit has shown the code and gone.
inline void hearSpirit(Player& player) {
    player.walkTo(2);
    player.drop(Items::fletna, "ZelvaHlava");
    // The spirit waits with the code until a touch anywhere.
    player.waitForHotspot("FG", 120);
    player.tap("FG");
    player.waitForControl();
}

/// Until the hole is free.
inline void backTurtleOff(Player& player) {
    player.waitForControl();
    press(player, kCode);
    player.waitForHotspot("Dira", 30);
    player.waitUntil("it has backed off", [] { return states().Zelvak.zelva == 3; });
}

inline void goDownTheHole(Player& player) {
    player.tapWhenReady("Dira");
    player.waitForExit("Spodek1", "Zelvak");
}

/// From whatever the turtle does when the scene starts, down the hole.
inline void finishScene(Player& player) {
    const int turtle = states().Zelvak.zelva;
    if (turtle == 0)
        putTurtleToSleep(player);
    if (turtle < 3)
        backTurtleOff(player);
    goDownTheHole(player);
}

} // namespace q3::zelvak
