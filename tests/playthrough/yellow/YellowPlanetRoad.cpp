/*
 * Walks the whole yellow planet by repeating one loop: wait until the player can act, stop if the
 * goal is reached, otherwise run the step of the current level. A step chooses what to do from the
 * state records and from where the gnome is, and keeps no memory of its own, so the walk can begin
 * from a save in the middle. It either advances the record or leaves for a neighbouring level, and
 * the next round looks again.
 */
#include "playthrough/yellow/YellowPlanetRoad.h"
#include "engine/core/Error.h"
#include "game/core/Global.h"
#include "playthrough/yellow/KlicniceSteps.h"
#include "playthrough/yellow/MlociSteps.h"
#include "playthrough/yellow/NadobaSteps.h"
#include "playthrough/yellow/PsychobroukSteps.h"
#include "playthrough/yellow/Spodek1Steps.h"
#include "playthrough/yellow/Spodek2Steps.h"
#include "playthrough/yellow/ZelvakSteps.h"

namespace q3::yellow {

namespace {

// A count of 0 still means that he has had the glue, so glue used to the last drop does not send
// him back for more.
bool hasGlueOrUsedIt() {
    return states().Mloci.vzalLepidlo || states().Nadoba.lepidloCount >= 0;
}

// A hidden gnome counts as aboard too, so this is meant for the landing site alone.
bool aboard(Player& player) {
    return player.gnome().positionId() == 24 || !player.gnome().visible();
}

void takeOff(Player& player) {
    if (!aboard(player)) {
        player.walkTo(9);
        player.tapWhenReady("Prasivka");
    }
    player.tapWhenReady("UfoOdlet");
    player.waitForExit("Vesmir", "Zluta");
}

// The cases run from the end of the story backwards. The key comes before the test for being
// aboard, or he would climb out again just when he should take off; getting out comes before
// everything that needs him to walk.
void stepAtLandingSite(Player& player) {
    const StatesNadoba& site = states().Nadoba;
    if (states().Klicnice.vzalKlic) {
        takeOff(player);
    } else if (aboard(player)) {
        nadoba::getOut(player);
    } else if (!site.nadobaSlozena && !hasGlueOrUsedIt()) {
        player.tapWhenReady("P0");
        player.waitForExit("Psychobrouk", "Nadoba");
    } else if (!site.nadobaSlozena) {
        nadoba::mendFountain(player);
    } else if (!site.voda) {
        nadoba::leaveForTurtle(player);
    } else {
        player.walkTo(19);
        player.tapWhenReady("Otvor");
        player.waitForExit("Klicnice", "Klicnice");
    }
}

void stepInTrunk(Player& player) {
    using psychobrouk::Part;
    // The qualified name matters: without it this function would call itself. When that step has
    // done something, the round ends and the next one looks at the game afresh.
    if (psychobrouk::stepInTrunk(player))
        return;
    // The waypoints used further down are on the floor, so he first comes down from wherever he
    // is, one stretch in each round.
    const Part part = psychobrouk::partOf(player);
    if (part == Part::Antennae) {
        psychobrouk::goDownFromAntennae(player);
    } else if (part == Part::Cord) {
        psychobrouk::goDownFromCord(player);
    } else if (part == Part::Chimney) {
        psychobrouk::goDownToFloor(player);
    } else if (!hasGlueOrUsedIt()) {
        player.walkTo(1);
        player.tapWhenReady("P0");
        player.waitForExit("Mloci", "Psychobrouk");
    } else {
        player.walkTo(7);
        player.tapWhenReady("P9");
        player.waitForExit("Nadoba", "Psychobrouk");
    }
}

void stepAtNewts(Player& player) {
    const StatesMloci& record = states().Mloci;
    // The lever comes first because in the cable car the gnome himself may not be under control,
    // and the other steps need him.
    if (mloci::leverInReach(player)) {
        mloci::pumpToTheTop(player);
    } else if (!record.sceneMloci) {
        record.vzalLepidlo ? mloci::leaveForBeetle(player) : mloci::rideDown(player);
    } else if (!record.slyselDucha) {
        mloci::callWillowSpirit(player);
    } else if (!record.cepickaPryc) {
        // The three calls form one step, as the choice depends only on cepickaPryc: a game resumed
        // before it is set begins again with the waking.
        mloci::wakeNewts(player);
        mloci::setChord(player);
        mloci::waitForTheDanceToEnd(player);
    } else if (!record.mladyVrbak) {
        mloci::dropSeed(player);
    } else if (!record.vzalLepidlo) {
        mloci::takeGlue(player);
    } else {
        mloci::rideUp(player);
    }
}

void stepAtTurtle(Player& player) {
    const int turtle = states().Zelvak.zelva;
    if (states().Nadoba.voda) {
        player.walkTo(1);
        player.tapWhenReady("P0");
        player.waitForExit("Nadoba", "Zelvak");
    } else if (turtle == 0) {
        zelvak::putTurtleToSleep(player);
    } else if (turtle == 1 && !states().Zelvak.slyselDucha) {
        zelvak::hearSpirit(player);
    } else if (turtle < 3) {
        zelvak::backTurtleOff(player);
    } else {
        zelvak::goDownTheHole(player);
    }
}

/// The liana cave's two banks do not meet but by the lianas: the pipe's side, and the bench's.
bool onBenchSide(Player& player) {
    // Any other waypoint counts as the pipe's side.
    const int at = player.gnome().positionId();
    return at == 4 || at == 5;
}

void stepInLianaCave(Player& player) {
    const bool bench = onBenchSide(player);
    const int liana = states().Spodek1.skretLiana;
    // Hanging on a liana he is on neither bank, so this is settled before the bank is used. The
    // value is 0 before the first jump and -1 after getting off, hence the test for more than 0.
    if (liana > 0) {
        // The liana tells the crossing where to go on: from liana 4 towards the bench, the next
        // move hangs big bat 1 on liana 1.
        states().Nadoba.voda ? spodek1::crossToPlatform(player, liana) : spodek1::crossToBench(player, liana);
    } else if (!states().Nadoba.voda) {
        if (bench) {
            // Saved at the way out, he must step back before he can take it.
            player.walkTo(5);
            player.tapWhenReady("P4");
            player.waitForExit("Spodek2", "Spodek1");
        } else {
            spodek1::crossToBench(player);
        }
    } else {
        // With the water he needs two rounds here: one across to the platform, the next up the
        // pipe.
        bench ? spodek1::crossToPlatform(player) : spodek1::climbIntoPipe(player);
    }
}

void stepInPumpCave(Player& player) {
    if (!spodek2::stepTowardsTheFullVessel(player))
        spodek2::leave(player);
}

// Keyed by level name. The lookup has no fallback, so a level where the walk can pause needs an
// entry here.
const StringMap<void (*)(Player&)> kPlaces{{"Nadoba", stepAtLandingSite},
                                           {"Psychobrouk", stepInTrunk},
                                           {"Mloci", stepAtNewts},
                                           {"Zelvak", stepAtTurtle},
                                           {"Spodek1", stepInLianaCave},
                                           {"Spodek2", stepInPumpCave},
                                           {"Klicnice", klicnice::finishChamber}};

} // namespace

bool reached(Goal goal) {
    const std::string& level = global().currentLevel();
    // The vessel is filled in the pump cave, far from the landing site, so the water goal also
    // asks for the level: he has to carry the news all the way back.
    return goal == Goal::Water ? level == "Nadoba" && states().Nadoba.voda : level == "Vesmir";
}

/// Where the player may act through something else than the gnome: the cable car's lever, a liana.
bool inControl(Player& player) {
    if (player.hasControlOrNoGnome())
        return true;
    // Between two levels there is no scene whose hotspots could be asked.
    if (!global().currentScene())
        return false;
    const std::string& level = global().currentLevel();
    if (level == "Mloci")
        return mloci::leverInReach(player);
    if (level == "Spodek1") {
        const int liana = states().Spodek1.skretLiana;
        // The neighbour is the next liana up, as Liana4 from 3; 6 is the last, so it looks back to
        // 5. A jump is finished by the same sign.
        return liana > 0 && player.isEnabled(liana == 6 ? "Liana5" : fmt::format("Liana{}", liana + 1));
    }
    return false;
}

void playUntil(Player& player, Goal goal) {
    constexpr int kMostSteps = 300;
    for (int step = 0; step < kMostSteps; ++step) {
        player.waitUntil(
            "the player is in control", [&] { return inControl(player); }, 120);
        // Checked after the wait and before the step, so a goal that already holds costs no move,
        // and Vesmir, which has no step, is not looked up when it is the goal.
        if (reached(goal))
            return;
        kPlaces.at(global().currentLevel())(player);
    }
    fail("The walk over the planet goes round in circles");
}

} // namespace q3::yellow
