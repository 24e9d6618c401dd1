/*
 * Performs the small moon's steps by taps, drags and dropped items. The star is solved in layers:
 * solveStar takes the arms in turn, whitenArm shuffles the cells of one, and moveCell and
 * tapStarAt turn and tap. The steps wait for a hotspot, an arrival or a state flag before they go
 * on.
 */
#include "MesicekSteps.h"

#include "scenes/kit/ScriptedScene.h"
#include "scenes/space/mesicek/star/StarGhost.h"
#include "scenes/space/mesicek/surface/SurfaceView.h"
#include "state/Items.h"
#include "state/States.h"

#include <algorithm>

namespace q3::mesicek {

namespace {

constexpr int kArms = StarRules::kArms;

StarGhost& ghost(Player& player) {
    return dynamic_cast<ScriptedScene&>(player.scene()).feature<SurfaceView>().feature<StarGhost>();
}

// Drags along an arc by the turn still missing. Arm 1 on an unturned star needs -2 * kPi / kArms;
// once the star stands at that rotation, the difference is 0.
void turnToTop(Player& player, int arm) {
    const double angle = normalizeAngle(-2 * kPi * arm / kArms - star(player).ramena().rotation());
    const Point middle = ghost(player).middle();
    const std::vector<Point> path =
        arc(middle, 0.35 * player.object("HvezdiceRamena").bounds(nullptr).width, 0, angle);
    player.hand().press(path.front());
    player.hand().glide(path);
    player.wait(1);
    player.hand().release(path.back());
}

void moveCell(Player& player, int from, int to) {
    tapStarAt(player, from);
    tapStarAt(player, to);
}

/// Parks the arm's two inner cells on its neighbours, whitens the third where it is, and fetches the two
/// back.
void whitenArm(Player& player, int arm) {
    // Adding kArms before the subtraction keeps the index from going negative: arm 0 has the
    // neighbours 1 and kArms - 1.
    const int neighbours[] = {(arm + 1) % kArms, (arm + kArms - 1) % kArms};
    for (const int neighbour : neighbours)
        moveCell(player, arm, neighbour);
    moveCell(player, arm, arm);
    for (const int neighbour : neighbours)
        moveCell(player, neighbour, arm);
}

} // namespace

DuchHvezdice& star(Player& player) {
    return *ghost(player).star();
}

void tapStarAt(Player& player, int arm) {
    player.waitForHotspot("HvezdiceStred");
    // An arm already on top is not turned, so moving a cell from an arm to itself is two taps on
    // the centre.
    if (star(player).aktivniRameno != arm)
        turnToTop(player, arm);
    player.tap("HvezdiceStred");
}

void getOut(Player& player) {
    player.tapWhenReady("UfoVystup");
    player.waitForArrival(3);
}

void callStar(Player& player) {
    player.walkTo(7);
    player.drop(Items::fletna, "Dira");
    player.waitForHotspot("HvezdiceStred");
    // The hotspot is enabled while the star is still arriving, hence the further wait.
    player.wait(5);
}

void solveStar(Player& player) {
    for (int arm = 0; arm < kArms; ++arm)
        whitenArm(player, arm);
    player.waitUntil("the hole opens", [] { return states().Mesicek.diraOtevrena; });
    player.wait(1);
}

void goDown(Player& player) {
    player.walkTo(7);
    player.tapWhenReady("Dira");
    player.waitForArrival(16);
}

void wakeBeetle(Player& player) {
    for (const int antenna : {1, 2, 2, 1, 1, 2}) {
        player.tap(antenna == 1 ? "Tykadlo1" : "Tykadlo2");
        player.wait(0.5);
    }
    player.tapWhenReady("Prso");
    player.waitUntil("the skull is open", [] { return states().Mesicek.prsoOvevreny; });
}

void useKey(Player& player) {
    // Remembered before the drop because the key flips the flag: the step works for bending the
    // tail either way.
    const bool wasUp = states().Mesicek.letiNahoru;
    player.drop(Items::klic, "Prso");
    player.waitUntil("the tail bends", [wasUp] { return states().Mesicek.letiNahoru != wasUp; });
    player.waitForHotspot("Prso");
}

void climbOut(Player& player) {
    player.tapWhenReady("Vychod2");
    player.waitForArrival(7);
}

void takeOff(Player& player) {
    player.walkTo(5);
    player.tapWhenReady("Prasivka");
    player.tapWhenReady("UfoOdlet");
    player.waitForExit("Vesmir", "MesicekZluta");
}

} // namespace q3::mesicek
