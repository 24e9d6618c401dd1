/*
 * Drives what happens as the gnome passes the labels of his walk. The constructor fills two maps
 * keyed by label, one for arriving and one for departing, and entered and left look the label up
 * and hand the reaction the waypoint at the other end of the step. Reactions switch hotspots and
 * platform groups, fade him out and in, change his depth and steps, and often order the next walk,
 * whose labels carry the chain on. buildDepths has to run before place and before reactions that
 * use the depths or mMiddle. Leave reactions mostly undo what the matching enter reaction set up.
 */
#include "scenes/yellow/psychobrouk/Walkways.h"

#include "scenes/kit/DepthBands.h"
#include "scenes/kit/Exit.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/psychobrouk/Cook.h"
#include "scenes/yellow/psychobrouk/Finale.h"
#include "scenes/yellow/psychobrouk/Layout.h"
#include "scenes/yellow/psychobrouk/MushroomSpirit.h"
#include "scenes/yellow/psychobrouk/Platforms.h"
#include "scenes/yellow/psychobrouk/SavedPlace.h"
#include "scenes/yellow/psychobrouk/Scenery.h"
#include "scenes/yellow/psychobrouk/Soundtrack.h"
#include "state/States.h"

namespace q3::psychobrouk {

namespace {

constexpr double kExitSeconds = 1.5;
constexpr double kPlanetIntroChance = 0.4;
constexpr double kCameraSpring = 2;
constexpr double kCameraBackSpring = 8;
// Compared with the waypoint he comes from; P25 treats it like an arrival from 24 and brings him
// out to the stage.
constexpr int kNowhere = -1;

// Returned by reference, so that a write such as the one in leaving lands in the game state
// itself.
auto& record() {
    return states().Psychobrouk;
}

bool trance() {
    return record().isPsychoMode;
}

/// In the trance, until the Jing-Jang is his, the beetle is a flute spot.
bool beetleCalls() {
    return trance() && !record().dostalJing;
}

void show() {
    gnome().setAlpha(1);
}

// Touches only the alpha, so he goes on walking and firing labels while he can't be seen. The
// label where he comes out has to call show again.
void hide() {
    gnome().setAlpha(0);
}

void sendTo(int waypoint) {
    gnome().onSensorPressed(waypoint, Order::Forced);
}

// Enter reactions ask for kLeft or kRight; the leave reactions pass 0 to lift the demand.
void face(int direction) {
    gnome().requirePoseDirection = direction;
}

void groundSteps() {
    gnome().changeKrokSound();
}

void woodSteps() {
    gnome().changeKrokSound(Ground::Drevo);
}

void jumpSound(std::string_view name) {
    gnome().sndJump = name;
}

void enable(std::string_view name) {
    sensors().enableSensor(name);
}

void disable(std::string_view name) {
    sensors().disableSensor(name);
}

/// The trance ends as he leaves, and so do the loops.
void leaving() {
    record().isPsychoMode = false;
    atmoLoops().stopAllAtmoLoop(kExitSeconds);
}

// The chance is drawn only when no music plays, so a running track is never replaced; otherwise
// about four arrivals in ten start the intro.
void startPlanetIntroSometimes() {
    if (!music().currentMusic() && rng().chance(kPlanetIntroChance))
        music().playMusic(kPlanetIntro);
}

} // namespace

// Both exits end the trance through leaving; the right one also makes him run.
Walkways::Walkways(ScriptedScene& scene, Scenery& scenery)
    : Feature(scene), mScenery(scenery), mBands(scene),
      mLeftExit(
          scene,
          {kLeftEdge, {kLeftInside}, "Mloci", "Psychobrouk", ExitSite::Trigger::InsideLeft, kExitSeconds},
          [] { leaving(); }),
      mRightExit(
          scene,
          {kRightEdge, {kRightInside}, "Nadoba", "Psychobrouk", ExitSite::Trigger::InsideLeft, kExitSeconds},
          [] {
              leaving();
              gnome().setForceRun(true);
          }) {
    addEnterReactions();
    addLeaveReactions();
    addCookRule();
    // One hook serves all labels, so a new reaction needs only a map entry; a label without one is
    // passed over by the lookup.
    onAnyEnter([this](std::string_view label) { entered(label); });
    onAnyLeave([this](std::string_view label, int toward) { left(label, toward); });
}

// The numbers that addBand returns are what moveGnomeTo takes later. The middle layer is kept
// because the ripples are added to it.
void Walkways::buildDepths(Container& middle, Container& blueLights) {
    mMiddle = middle;
    mFront = mBands.addBand({blueLights, 1});
    mBehindCovers = mBands.addBand({mScenery.shadows(), 0});
    mAtDoor = mBands.addBand({mScenery.cookEntrance(), 0});
}

void Walkways::place() {
    // Builds an entry without a tag, which the caller fills in. The waypoints are captured by
    // copy, since the setup runs after this lambda has returned.
    const auto tagged = [this](int at, int walkTo, int facing, StartView view) {
        return Entry{.tag = {},
                     .setUp =
                         [this, at, walkTo, facing] {
                             mBands.moveGnomeTo(mFront);
                             gnome().moveToWaypoint(at, walkTo, facing);
                             gnome().setForceRun(true);
                             gnome().show();
                         },
                     .view = view};
    };
    Entry fromCableCar = tagged(kLeftEdge, kStageLeft, 0, StartView::LeftEnd);
    fromCableCar.tag = "Lanovka";
    Entry fromLanding = tagged(kRightEdge, 6, kLeft, StartView::RightEnd);
    fromLanding.tag = "Nadoba";
    // The fallback writes mTarget itself from the saved stretch; the two tagged setups leave it
    // alone.
    arrive({fromCableCar, fromLanding}, [this] { mTarget = resume(); });
    if (cameFrom("Lanovka") || cameFrom("Nadoba")) {
        // Must name the same waypoints as the entries above walk to, or the wrong hotspot group is
        // switched on for his arrival.
        mTarget = cameFrom("Lanovka") ? kStageLeft : 6;
        startPlanetIntroSometimes();
    }
    switchGroupsFor(mTarget);
}

// Puts him back on the saved stretch, at its first waypoint and walking to its second, and returns
// the second as his target.
int Walkways::resume() {
    const Stretch saved{states().skretFromId, states().skretToId};
    const auto [from, to] = resumedStretch(saved);
    // Picks the depth that the leave reactions would have given him: 9 puts him in front, 12
    // behind the covers unless it is one of the two named places, which also lie in front.
    const bool front = from < 10 || from == kSpiritPlace || from == kChimneyLeft;
    mBands.moveGnomeTo(front ? mFront : mBehindCovers);
    gnome().moveToWaypoint(from, to);
    // Transparent while the camera jumps to him, and shown once the view is in place.
    hide();
    scene().focusOnSkritek(Motion::AtOnce);
    gnome().show();
    show();
    return to;
}

// Sets up at once the hotspots that the reactions would have switched had he walked there. The
// tests run in order and the first match wins; a target that fits none leaves the groups as they
// are.
void Walkways::switchGroupsFor(int target) {
    auto& groups = feature<Platforms>();
    if (target < kFirstPlatformWaypoint) {
        groups.enableSpodek();
    } else if (target == kAtCord || target == kAtLever || gnome().isStandingAt(kAtLever)) {
        // Also on his way to the lever: its platform's hotspots are his only way back.
        groups.enablePlosinaTahlo();
        // Cuts straight to the view here, whereas P32 lets the camera drift there while he walks.
        camera().focusTo(kCordView, Motion::AtOnce);
    } else if (target <= kDropTop) {
        groups.enablePlosinaKominek();
    } else if (onAntennaPlatform(target)) {
        groups.enablePlosinaTykadla();
        // He is already bound for that place, so its own hotspot is off, just as when he leaves
        // P29 toward it.
        if (target == kAntennaPlace)
            disable("P30");
    }
}

/// While the cook is out his doorway is open, and the gnome will not walk off along the floor.
void Walkways::addCookRule() {
    // Returning true refuses the order and false lets it go on. With the cook out, a waypoint
    // below kBeforeDoor gets the gnome's ne() and he stays; with the cook inside, the rule never
    // interferes.
    onWalkOrder([this](int waypoint) {
        auto& cook = feature<Cook>();
        if (!cook.outside())
            return false;
        // Comes before the range test, so the cook is told even though this check doesn't decide
        // about the order.
        if (waypoint == kDoorway)
            cook.keepOut();
        if (waypoint >= kBeforeDoor)
            return false;
        gnome().ne();
        return true;
    });
}

void Walkways::entered(std::string_view label) {
    auto& ripples = scene().ripples();
    // Read before the reaction runs, so that a ripple which the reaction adds or removes doesn't
    // change the answer.
    const bool calling = ripples.getKruh(kPsychoRipple) != nullptr;
    const auto reaction = mOnEnter.find(label);
    if (reaction != mOnEnter.end()) {
        // Reactions take this as the waypoint he comes from, and many use it to tell going into
        // the trunk from coming out.
        const int from = gnome().WPCurrentId();
        if (label == "P21" && from == kChimneyMiddle) {
            // Off the chimney platform he goes straight on down the drop.
            reachDropTop();
            // Returning here skips the usual P21 reaction, so the hotspot groups, his facing and
            // the jump sound stay as they were, and the flute check below is skipped too.
            gnome().moveToWaypoint(kDropTop, kDropBottom);
            return;
        }
        reaction->second(from);
    }
    // A marker that is told to go fades out, and is still there meanwhile.
    const bool removes = label == "P6" || label == "P11" || label == "P17";
    // The flute glows only where the psycho ripple is up and stays up, the beetle still has
    // something to give and the carousel stands still.
    if (calling && !removes && beetleCalls() && !feature<Finale>().carouselRuns())
        fletna().setGlow();
}

// Shared by the stop at P21 and the straight run down from kChimneyMiddle. P23 is switched off
// again as he leaves P21.
void Walkways::reachDropTop() {
    enable("P23");
    if (!feature<MushroomSpirit>().shown() && !trance())
        feature<MushroomSpirit>().offer();
}

void Walkways::left(std::string_view label, int toward) {
    const auto reaction = mOnLeave.find(label);
    if (reaction != mOnLeave.end())
        reaction->second(toward);
}

// The helper lambdas are captured by copy because the map outlives this call; ripples refers to
// the scene's own object, not to a local.
void Walkways::addEnterReactions() {
    auto& ripples = scene().ripples();
    // The ripple and button cursor mark the beetle outside the trance only; in the trance the
    // psycho ripple takes over.
    const auto beetleRipple = [this, &ripples] {
        if (trance())
            return;
        ripples.addKruh(*mMiddle, kBeetleRippleAt, kBeetleRipple);
        hotspot("Brouk").setCursor(Cursor::Button);
    };
    // Takes an unused number so that it can stand in the map as a reaction by itself, as for P6
    // and P17.
    const auto dropPsychoRipple = [&ripples](int) { ripples.removeKruh(kPsychoRipple); };
    const auto offerSpirit = [this] {
        if (!trance())
            feature<MushroomSpirit>().offer();
    };
    const auto introRule = [this] { feature<Soundtrack>().startIntroIfQuiet(); };

    mOnEnter = {
        {"P2",
         [this, beetleRipple](int) {
             enable("P25");
             mBands.moveGnomeTo(mFront);
             beetleRipple();
             face(kRight);
             groundSteps();
         }},
        {"P3",
         [beetleRipple](int) {
             face(kLeft);
             beetleRipple();
         }},
        {"P4",
         [beetleRipple](int) {
             face(kLeft);
             beetleRipple();
         }},
        {"P6", dropPsychoRipple},
        {"P7",
         [](int) {
             disable("P7");
             // Ends the run that place forced on him at the entry.
             gnome().setForceRun(false);
         }},
        {"P8",
         [this](int) {
             enable("P31");
             mBands.moveGnomeTo(mFront);
         }},
        {"P11",
         [this, dropPsychoRipple](int from) {
             // The cook's door can be pressed only from here, and only while he is inside; leaving
             // P11 switches it off again.
             if (!feature<Cook>().outside())
                 enable("DvereKuchar");
             dropPsychoRipple(from);
         }},
        {"P14",
         [this](int from) {
             // From kLadderFoot he goes into the trunk: the groups are swapped, he is hidden and
             // sent on to kChimneyLanding. From anywhere else he is coming out and only has to be
             // seen again. P15 mirrors this for the way down.
             if (from != kLadderFoot)
                 return show();
             feature<Cook>().letReturn();
             feature<Platforms>().enablePlosinaKominek();
             feature<Platforms>().disableSpodek();
             sendTo(kChimneyLanding);
             hide();
         }},
        {"P15",
         [this](int from) {
             if (from != kChimneyLanding)
                 return show();
             hide();
             feature<Platforms>().disablePlosinaKominek();
             feature<Platforms>().enableSpodek();
             sendTo(kLadderFoot);
         }},
        {"P16", [introRule](int) { introRule(); }},
        {"P17", dropPsychoRipple},
        {"P18",
         [this, introRule](int) {
             // Read once, before the offer below can change it, so both tests go by the state he
             // arrived in.
             const bool spiritShown = feature<MushroomSpirit>().shown();
             if (!spiritShown)
                 enable("Kominek");
             jumpSound("Univerzal/SkritekSkokZemeDrevo01");
             introRule();
             // With the spirit already up, or in the trance, there is nothing to offer and he just
             // turns left.
             if (!spiritShown && !trance())
                 feature<MushroomSpirit>().offer();
             else
                 face(kLeft);
         }},
        {"P19",
         [offerSpirit](int) {
             face(kLeft);
             offerSpirit();
         }},
        {"P20", [offerSpirit](int) { offerSpirit(); }},
        {"P21",
         [this](int) {
             reachDropTop();
             feature<Platforms>().enablePlosinaKominek();
             disable("Kominek");
             face(kRight);
             jumpSound("Univerzal/SkritekSkokDrevoZeme01");
             // He stands on this hotspot now; leaving P21 switches it on again.
             disable("P21");
         }},
        {"P22",
         [](int from) {
             // Coming down the drop he is sent on, so he doesn't stop halfway.
             if (from == kDropTop)
                 sendTo(kDropBottom);
         }},
        {"P25",
         [this](int from) {
             // From 24, or with no earlier waypoint, he comes out of the trunk: the floor hotspots
             // return and he walks visibly to kStageLeft. From elsewhere, say 2, he goes in: the
             // floor is switched off and he heads hidden for kDropTop.
             if (from == 24 || from == kNowhere) {
                 disable("P21");
                 feature<Platforms>().enableSpodek();
                 sendTo(kStageLeft);
                 show();
                 return;
             }
             feature<Platforms>().disableSpodek();
             sendTo(kDropTop);
             hide();
         }},
        {"P26",
         [](int from) {
             // Only a step from kAtCord leads down the stairs. The cord platform's hotspots go off
             // before he sets out, since they can't be reached from inside.
             if (from != kAtCord)
                 return show();
             sensors().disableSensors({"P27", "P28"});
             gnome().moveToWaypoint(kCordStairs, kBelowCorridor);
             hide();
         }},
        {"P27",
         [this, introRule](int) {
             groundSteps();
             introRule();
             camera().focusLeft();
         }},
        {"P28", [](int) { disable("P28"); }},
        {"P29",
         [this](int from) {
             // From kCorridorTop he steps out onto the antenna platform; otherwise he is leaving
             // it, so its group goes off and he walks hidden to kBelowCorridor.
             if (from == kCorridorTop) {
                 feature<Platforms>().enablePlosinaTykadla();
                 return show();
             }
             feature<Platforms>().disablePlosinaTykadla();
             hide();
             gnome().moveToWaypoint(kAntennaStairs, kBelowCorridor);
         }},
        {"P30",
         [introRule](int from) {
             face(kLeft);
             introRule();
             if (from == kAntennaStairs)
                 gnome().mustCrawl = false;
             gnome().addIdleAction("Naklon");
         }},
        {"P31",
         [this](int from) {
             // Coming from anywhere but kBelowCorridor means he is stepping out to the floor; from
             // there he goes in.
             if (from != kBelowCorridor) {
                 show();
                 feature<Platforms>().enableSpodek();
                 return groundSteps();
             }
             feature<Platforms>().disableSpodek();
             hide();
             woodSteps();
             // The saved flag decides where the corridor leads: set, he goes up to kAntennaPlace
             // with the camera following; clear, he ends at kDropTop and the camera stays.
             if (record().chodbaNahoru) {
                 gnome().moveToWaypoint(kCorridor, kAntennaPlace);
                 camera().weekFocusTo(kAntennaView, kCameraSpring);
             } else {
                 gnome().moveToWaypoint(kCorridor, kDropTop);
             }
         }},
        {"P32",
         [this](int) {
             feature<Platforms>().disableSpodek();
             hide();
             feature<Cook>().letReturn();
             woodSteps();
             gnome().moveToWaypoint(kDoorway, kAtCord);
             camera().weekFocusTo(kCordView, kCameraSpring);
         }},
    };
}

void Walkways::addLeaveReactions() {
    auto& ripples = scene().ripples();
    // Undoes beetleRipple and the facing. It also runs in the trance, when no beetle ripple was
    // added.
    const auto forgetBeetle = [&ripples] {
        face(0);
        ripples.removeKruh(kBeetleRipple);
        hotspot("Brouk").setCursor(Cursor::Auto);
    };
    // Sets the ripple that makes the flute glow. Leaving P6 toward 5 adds it and entering P6 again
    // drops it, so it marks the stretch beyond; P11 and P17 work the same way.
    const auto callBeetle = [this, &ripples] {
        if (beetleCalls())
            ripples.addKruh(*mMiddle, kPsychoRippleAt, kPsychoRipple);
    };
    const auto leaveSpirit = [this] { feature<MushroomSpirit>().withdraw(); };

    mOnLeave = {
        {"P2",
         [this, forgetBeetle](int toward) {
             // The way to kDropBottom runs behind the covers; entering P2 brings him to the front
             // again.
             if (toward == kDropBottom)
                 mBands.moveGnomeTo(mBehindCovers);
             disable("P25");
             forgetBeetle();
         }},
        {"P3", [forgetBeetle](int) { forgetBeetle(); }},
        {"P4", [forgetBeetle](int) { forgetBeetle(); }},
        {"P6",
         [callBeetle](int toward) {
             if (toward == 5)
                 callBeetle();
         }},
        {"P7",
         [](int toward) {
             // Stays off when he is on his way out at the right edge.
             if (toward != kRightEdge)
                 enable("P7");
         }},
        {"P8",
         [this](int toward) {
             disable("P31");
             mBands.moveGnomeTo(toward == kCorridor ? mBehindCovers : mFront);
         }},
        {"P10", [this](int toward) { mBands.moveGnomeTo(toward == kBeforeDoor ? mBehindCovers : mFront); }},
        {"P11",
         [this, callBeetle](int toward) {
             disable("DvereKuchar");
             // Each way on from here has its own effect: into the doorway changes his depth,
             // toward 10 calls the beetle, and others do neither.
             if (toward == kDoorway)
                 mBands.moveGnomeTo(mAtDoor);
             else if (toward == 10)
                 callBeetle();
         }},
        {"At1314",
         [](int) {
             // Goes by the way he faces, not by the waypoint: facing left he gets ground steps and
             // the ladder sound, otherwise wood steps.
             if (gnome().poseDirection() != kLeft)
                 return woodSteps();
             groundSteps();
             gnome().sndClimb = "Univerzal/SkritekZebrikDrevo01";
         }},
        {"P15", [](int toward) { toward == kChimneyLanding ? groundSteps() : woodSteps(); }},
        {"P17",
         [callBeetle](int toward) {
             if (toward == kChimneyMiddle)
                 callBeetle();
         }},
        {"P18",
         [this, leaveSpirit](int toward) {
             face(0);
             leaveSpirit();
             // Has to agree with the depth rule in resume, which puts him in front at kSpiritPlace
             // as well.
             mBands.moveGnomeTo(toward == kSpiritPlace ? mFront : mBehindCovers);
             if (toward == kDropTop) {
                 woodSteps();
                 disable("Kominek");
             } else {
                 jumpSound("Univerzal/SkritekSkok");
             }
         }},
        {"P19",
         [leaveSpirit](int) {
             face(0);
             leaveSpirit();
         }},
        {"P20", [leaveSpirit](int) { leaveSpirit(); }},
        {"P21",
         [this](int toward) {
             disable("P23");
             face(0);
             // Toward 22 he goes down the drop and gives up the chimney platform's hotspots; any
             // other way he stays on it.
             if (toward == 22) {
                 feature<Platforms>().disablePlosinaKominek();
             } else {
                 groundSteps();
                 jumpSound("Univerzal/SkritekSkokDrevoZeme01");
             }
             enable("P21");
         }},
        {"P22", [](int toward) { toward == kDropTop ? show() : hide(); }},
        {"P23",
         [this](int toward) {
             toward == 24 ? show() : hide();
             feature<Cook>().letReturn();
         }},
        {"P24", [](int toward) { toward == kDropBottom ? hide() : show(); }},
        {"P25", [](int toward) { toward == kStageLeft ? groundSteps() : woodSteps(); }},
        {"P26",
         [this](int toward) {
             if (toward == kAtCord)
                 feature<Platforms>().enablePlosinaTahlo();
             else
                 feature<Platforms>().disablePlosinaTahlo();
         }},
        {"P27",
         [this](int toward) {
             // Toward the lever he remains on the platform, so only the lever's own hotspot goes
             // off and the camera keeps its view; any other way the view widens to the whole
             // scene.
             if (toward == kAtLever)
                 return disable("P28");
             camera().weekFocusTo(kWholeScene, kCameraBackSpring);
             woodSteps();
         }},
        {"P28",
         [](int toward) {
             if (toward == kAtCord)
                 enable("P28");
         }},
        {"P29",
         [this](int toward) {
             // Toward kAntennaPlace the platform view is kept; otherwise the camera goes back to
             // the whole scene.
             if (toward == kAntennaPlace)
                 return disable("P30");
             camera().weekFocusTo(kWholeScene);
         }},
        {"P30", [](int) { face(0); }},
    };
}

} // namespace q3::psychobrouk
