#pragma once

#include "drive/Hand.h"
#include "drive/Player.h"
#include "drive/Sight.h"
#include "engine/core/Error.h"
#include "game/core/Scene.h"
#include "game/core/SensorQuad.h"
#include "scenes/termite/TermiteTypes.h"
#include "scenes/termite/TermitiCesta.h"

#include <algorithm>
#include <vector>

// The main road over the termite mound: its paths by the ladder, the front area and the termites' choir.
namespace q3::termiti {

/// The termites now walking, in the order of the display tree.
inline std::vector<termite::TermitiCesta*> termites(DisplayObject& root) {
    std::vector<termite::TermitiCesta*> found;
    if (auto* termite = dynamic_cast<termite::TermitiCesta*>(&root))
        found.push_back(termite);
    if (auto* container = dynamic_cast<Container*>(&root))
        for (int i = 0; i < container->numChildren(); ++i) {
            const auto more = termites(*container->childAt(i));
            found.insert(found.end(), more.begin(), more.end());
        }
    return found;
}

/// Pulls the ladder's flap down and waits until the ladder is down and the other path open.
inline void lowerLadder(Player& player, std::string_view otherPath) {
    player.waitForHotspot("Zebrik");
    const Point flap = player.reach("Zebrik");
    player.hand().press(flap);
    player.waitFrames(2);
    for (int step = 1; step <= 4; ++step) {
        player.hand().move(flap + Point{0, 15.0 * step});
        player.waitFrames(2);
    }
    player.hand().release(flap + Point{0, 60});
    player.waitForHotspot(otherPath);
}

/// From the upper path over the ladder down to the lower one.
inline void climbDown(Player& player) {
    player.walkTo(17);
    lowerLadder(player, "P9");
    player.walkTo(6);
}

/// From the lower path over the ladder up to the upper one.
inline void climbUp(Player& player) {
    player.walkTo(6);
    lowerLadder(player, "P18");
    player.walkTo(17);
}

/// The first termite that stares and can be touched, of a voice that is not among these.
inline termite::TermitiCesta* staringTermite(Player& player, const std::vector<int>& voicesLeftOut) {
    for (termite::TermitiCesta* termite : termites(player.scene()))
        if (termite->staring() && termite->tapArea().visible() &&
            std::ranges::count(voicesLeftOut, termite::voiceOf(termite->type())) == 0 &&
            findTouchPoint(termite->tapArea()))
            return termite;
    return nullptr;
}

/// Taps staring termites of the voices not yet singing until all three voices sing.
inline void completeChoir(Player& player) {
    constexpr double kLongestSeconds = 400;
    constexpr double kLook = 0.2;
    std::vector<int> singing;
    for (double waited = 0; singing.size() < 3; waited += kLook) {
        if (waited > kLongestSeconds)
            fail("The choir is not complete after {} s", kLongestSeconds);
        player.wait(kLook);
        if (termite::TermitiCesta* termite = staringTermite(player, singing)) {
            player.tap(termite->tapArea());
            if (termite->bZpiva)
                singing.push_back(termite::voiceOf(termite->type()));
        }
    }
}

} // namespace q3::termiti
