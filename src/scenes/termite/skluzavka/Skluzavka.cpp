/*
 * Assembles the egg chute scene and ties the gnome's walk to it. Initialisation adds the features,
 * builds the layers, wires the walk labels and exits, and then places the gnome according to where
 * he came from. The front layer fills mClips, through which the features reach the clips they
 * share. After that the waypoint labels carry control: entering or leaving a place moves the gnome
 * between depth bands, steers the camera and switches the sensors that make sense there. The
 * platform also hands over to the egg supply and the sucking mushroom.
 */
#include "scenes/termite/skluzavka/Skluzavka.h"

#include "game/core/GameRoot.h"
#include "game/core/Screen.h"
#include "game/core/camera/Camera.h"
#include "scenes/kit/DepthBands.h"
#include "scenes/kit/GnomeDouble.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Placement.h"
#include "scenes/termite/skluzavka/EggRoll.h"
#include "scenes/termite/skluzavka/EggSupply.h"
#include "scenes/termite/skluzavka/MoundTermites.h"
#include "scenes/termite/skluzavka/Mushrooms.h"
#include "scenes/termite/skluzavka/Plug.h"
#include "scenes/termite/skluzavka/SuckingMushroom.h"
#include "scenes/termite/skluzavka/VajcoPad.h"
#include "state/States.h"

namespace q3 {

using namespace skluzavka;

namespace {

constexpr double kBackScale = 2;
constexpr double kWalkFps = 90;
constexpr double kRunFps = 240;
constexpr double kExitSeconds = 1.5;
constexpr double kOutroOut = 6;
constexpr double kOutroIn = 3;
constexpr double kMusicSeconds = 12;
constexpr std::string_view kOutro = "PlanetaTermiti/HuOutro";
constexpr std::string_view kMain = "Skluzavka/SkluzMain/";
constexpr std::string_view kBack = "Skluzavka/SkluzBack/";
constexpr std::string_view kBed = "Tancici";

constexpr Shot kFromMoundShot{-1, 1, 0.5};
constexpr Shot kOffPlatformShot{-0.7975715009775365, 0.5806703776566673, 0.04};
constexpr double kPlatformPanSlowness = 2;
constexpr double kPlatformZoomSlowness = 2.3;
constexpr double kAwayPanSlowness = 3;
constexpr double kAwayZoomSlowness = 4;
constexpr double kPreenAtPlatform = 0.7;
constexpr double kPreen = 0.4;

// The covers come in two groups because the drawing order needs other clips between them: this
// group goes in just before the plug, the next one after the plug and the sucking mushroom.
constexpr Picture kBeforePlug[] = {{"Krytka11", {{1633, 224}}},
                                   {"Krytka09", {{1162, 263}}},
                                   {"Krytka04", {{1246, 357}}},
                                   {"Krytka03", {{1729, 310}}}};
constexpr Picture kBeforeBeds[] = {
    {"Krytka14", {{1270, 817}}}, {"Krytka24Copy", {{1407, 813}}}, {"Krytka26", {{1526, 688}}},
    {"Krytka25", {{89, 368}}},   {"Krytka24", {{0, 223}}},        {"Krytka23B", {{559, 27}}},
    {"Krytka22", {{563, 343}}},  {"Krytka21", {{571, 258}}},      {"Krytka20", {{485, 848}}},
    {"Chlupy1", {{212, 535}}},   {"Chlupy2", {{924, 812}}},       {"Chlupy3", {{833, 447}}},
    {"Chlupy4", {{465, 557}}},   {"Vrstva41", {{773, 396}}},      {"Krytka16", {{675, 343}}},
    {"Krytka15", {{1014, 188}}}, {"Krytka13", {{1589, 607}}},     {"Krytka12", {{1632, 541}}},
    {"Krytka10", {{1312, 407}}}, {"Krytka07", {{1546, 12}}},      {"Stetina1", {{249, 745}}}};

// P1 and P2 start at the same corner, and P1 covers the left 81 of P2's 173 units. P1 is switched
// off while he is at it, which leaves that strip to P2.
constexpr Hotspot kWalkHotspots[] = {
    {"P0", {0, 199, 168, 158}, Cursor::WalkLeft},
    {"P2", {165, 232, 173, 144}, Cursor::Walk},
    {"P1", {165, 232, 81, 158}, Cursor::Walk},
    {"P3", {273, 290, 64, 132}, Cursor::Walk},
    {"P4", {337, 314, 92, 147}, Cursor::Walk},
    {"P5", {429, 314, 167, 147}, Cursor::Walk},
    {"P6", {626, 376, 308, 95}, Cursor::Walk, Enabled, 0.5580949675142044},
    {"P7", {867, 513, 429, 78}, Cursor::Walk},
    {"P8", {1296, 508, 279, 83}, Cursor::Walk, Enabled, -0.09061725188325419},
    {"P9", {774, 314, 500, 195}, Cursor::Walk},
    {"P10", {1274, 314, 173, 147}, Cursor::Walk},
    {"P11", {1447, 250, 223, 207}, Cursor::Walk},
    {"P14", {1700, 250, 218, 220}, Cursor::WalkRight},
};
// P14 starts at x = 1700. The wide area reaches 1786 and the narrow one 1726, so the two share a
// strip with P14 that P13 gives up while he stands there.
constexpr Hotspot kWideP13{"P13", {1640, 278, 146, 160}, Cursor::Walk};
constexpr Hotspot kNarrowP13{"P13", {1640, 278, 86, 160}, Cursor::Walk};
// The entries that start disabled wait for the moment they make sense: the bed while he is near
// it, a beetle while it shows, the plug's two while he is beside it.
constexpr Hotspot kHotspots[] = {
    {"Tahlo4", {1082, 293, 70, 85}, Cursor::Button, Disabled},
    {"Tahlo1", {809, 285, 70, 85}, Cursor::Button, Disabled},
    {"Tahlo2", {879, 263, 70, 85}, Cursor::Button, Disabled},
    {"Tahlo3", {972, 249, 70, 85}, Cursor::Button, Disabled},
    {"Vajco", {915, 348, 93, 70}, Cursor::Button, Disabled},
    {"Slapaci", {1696, 166, 84, 71}, Cursor::Button},
    {"Termit1", {640, 971, 93, 70}, Cursor::Button},
    {"Termit2", {881, 946, 93, 70}, Cursor::Button},
    {"Termit3", {1096, 863, 93, 70}, Cursor::Button},
    {"Tancici", {356, 382, 153, 87}, Cursor::Button, Disabled},
    {"Brouk1", {808, 110, 68, 59}, Cursor::Button, Disabled},
    {"Brouk2", {594, 49, 68, 55}, Cursor::Button, Disabled},
    {"Saci", {1349, 713, 109, 109}, Cursor::Button, Disabled},
    {"SpuntDole", {1506, 350, 87, 176}, Cursor::Down, Disabled},
    {"SpuntHore", {1506, 231, 87, 96}, Cursor::Button, Disabled},
    {"TermitKrmici", {1533, 653, 93, 70}, Cursor::Button},
    {"HoubaKrmici", {1698, 624, 105, 105}, Cursor::Button},
};

} // namespace

// The order matters throughout: features before clips, clips before the supply starts, walk labels
// before the gnome is placed, and the plug's entry state after that.
void Skluzavka::onInit() {
    ScriptedScene::onInit();
    atmoLoops().playAtmoLoop(kAtmosphere, 1);
    playMusic();

    // The features that take what the clips place come before the clips.
    mBands = &add<DepthBands>();
    // The egg supply holds on to the roll and the sucking mushroom to the double, so each of those
    // has to be added before the feature that takes it.
    mRoll = &add<EggRoll>(mClips);
    mSupply = &add<EggSupply>(mClips, *mRoll);
    Mushrooms& mushrooms = add<Mushrooms>(mClips);
    mDouble = &add<GnomeDouble>();
    mSucker = &add<SuckingMushroom>(mClips, *mDouble);
    add<MoundTermites>(mClips);
    Plug& plug = add<Plug>(mClips);

    addBackLayers();
    Container& front = addFront();
    mSupply->start();

    takeGnome(front);
    Skritek& skret = gnome();
    skret.setDirection(kLeft);
    skret.changeKrokSound(Ground::Drevo);
    skret.FPS_Crawl = kWalkFps;
    skret.FPS_Walk = kWalkFps;
    skret.FPS_Run = kRunFps;
    // Wired before he is placed, so that a label raised by his first steps already finds its
    // handler.
    addWalkLabels();
    addExits();
    placeGnome();
    mSupply->showFlaps();
    // Reads his current waypoint to choose which half to shut, so placeGnome has to come first.
    plug.showAtEntry();
    // Without a sector this is a random peek, so it plays no note.
    mushrooms.onSlahounKuk();
    finishInit(front, {.bottom = BottomCover{front}});
    // The cover goes back on top of the front layer at every new stage size.
    onResized([this] { covers().putBottomInto(*mClips.front); });
}

/// The tuber cave's bee got free: the planet's closing tune plays in here.
void Skluzavka::playMusic() {
    bool& due = states().Skluzavka.hudba;
    if (!due)
        return;
    // Cleared through the reference, so the saved state changes and the next visit returns early
    // unless the flag has been set again.
    due = false;
    music().stopMusic(kOutroOut, MusicEnd::Silent);
    music().playMusic(kOutro, kOutroIn);
}

void Skluzavka::addBackLayers() {
    // The lower factors, 0.7 here against 0.85 for the nearer layer, give the depth: what lies
    // farther away follows the camera less.
    Container& far = addLayer({.zoom = 0.7, .panX = 0.7});
    addImage(far, "Skluzavka/SkluzBack/Plan3b", {{202.35, 377.35}, kBackScale});
    addImage(far, "Skluzavka/SkluzBack/Plan3a", {{-140, 31}, kBackScale});
    Container& near = addLayer({.zoom = 0.85, .panX = 0.85});
    addImage(near, "Skluzavka/SkluzBack/Plan2", {{-140, 74}, kBackScale});
    addAnimation(near, "TermitiPlan2", {0, 0});
}

// The order of these calls is the drawing order of the front layer, later ones lying on top, so
// moving a line changes what covers what. The clips that features share go into mClips along the
// way.
Container& Skluzavka::addFront() {
    Container& front = addLayer();
    // Set before the rest of the layer is built; the achievement of the singing mushrooms and the
    // cover's resize handler later reach the layer through it.
    mClips.front = &front;
    const auto movie = [&](std::string_view name, Point at) {
        return addAnimation(front, name, at).as<TimelineMovie>();
    };
    addImage(front, "Skluzavka/SkluzBack/Tunel", {{560, 365}});
    const Ref<Image> tunnelFront = addImage(front, "Skluzavka/SkluzBack/Plan1", {{0, 14}});
    addImage(front, "Skluzavka/SkluzBack/Krytka25Copy", {{831, 370}, 1, 0, 0.78});
    // What the egg roll builds lies above the tunnel's front and below the termites and covers
    // added from here on.
    mRoll->build(front);
    addAnimation(front, "TermitMid", {796.2, 372.85});
    addAnimation(front, "TermitMaly", {151.95, 510.7});
    mClips.middleTermite = movie("TermitStredni", {818.1, 116.8});
    mClips.chamber = movie("Komurka1", {464, 718.75});
    // The gnome caught by the sucking mushroom hangs just behind the chamber.
    insertBelow(*mClips.chamber, mDouble->slot());
    constexpr Point kEndTermites{609.05, 718.75};
    // A braced list is evaluated from left to right, so the array index and the drawing order
    // agree. The flaps and levers below rely on the same rule.
    mClips.endTermites = {movie("Termit2", kEndTermites), movie("Termit3", kEndTermites),
                          movie("Termit4", kEndTermites)};
    addAnimation(front, "TermitTlusty", {895, 76});
    mClips.feedingTermite = movie("TermitKrmici", {1546, 564});
    addImages(front, kMain, kBeforePlug);
    mClips.plug = movie("HoubaSpunt", {1489, 150});
    addImage(front, "Skluzavka/SkluzMain/Krytka08", {{1534, 185}});
    mClips.treadingTermite = movie("TermitSlapaci", {1381, 94});
    mClips.suckingMushroom = movie("HoubaSaci", {1300, 695});
    addImages(front, kMain, kBeforeBeds);
    addAnimation(front, "Vyboje", {85.9, 796.8});
    addAnimation(front, "HoubaRidici", {85.9, 796.8});
    mClips.fedMushroom = movie("HoubaKrmici", {1546, 564});
    addAnimation(front, "HoubaTancici", {348, 283});
    mClips.flaps = {movie("Klapka1", {401, 575}), movie("Klapka2", {568, 582}), movie("Klapka3", {915, 604}),
                    movie("Klapka4", {572, 724})};
    mClips.levers = {movie("Tahlo1", {801, 261}), movie("Tahlo2", {872, 232}), movie("Tahlo3", {962, 225}),
                     movie("Tahlo4", {1072, 133})};
    mClips.mechanism = movie("Mechanismus", {1381, 94});
    mClips.bell = movie("Rolnicka2", {1518, 72});
    addImage(front, "Skluzavka/SkluzMain/Krytka06", {{1516, 110}});
    addImage(front, "Skluzavka/SkluzMain/Krytka05", {{1101, 217}});
    addImage(front, "Skluzavka/SkluzBack/Krytka02", {{1216, 312}});
    addImage(front, "Skluzavka/SkluzBack/Krytka01", {{1669, 273}});
    addAnimation(front, "Prach", {446.1, 211.1});

    addHotspots(front, kWalkHotspots);
    addHotspot(front, global().screen().fullHD() ? kWideP13 : kNarrowP13);
    // These come after the walk hotspots because some lie inside them: the egg's area, x 915 to
    // 1008, is wholly within P9's, which runs from 774 to 1274.
    addHotspots(front, kHotspots);

    // Each band is tied to a child of this layer, so it can be made only once that child exists.
    // The ids returned here are what placeGnome and the walk labels pass to moveGnomeTo, so both
    // have to run later.
    mInTunnel = mBands->addBand({tunnelFront, 0});
    mInFront = mBands->addBand({mClips.middleTermite, 0});
    mBehindPlug = mBands->addBand({mClips.plug, 0});

    // The egg that the gnome drags lies above everything.
    mClips.draggedEgg = assets().getImage("Skluzavka/SkluzMain/Vajicko");
    mClips.draggedEgg->setPivot(25, 25);
    mClips.draggedEgg->setVisible(false);
    // It hangs under the root and not under the front layer, so the layer's drawing order does not
    // apply to it. It stays hidden from the start, until something shows it.
    global().quenlithRoot().addChild(mClips.draggedEgg);
    return front;
}

/// From the mound he comes in high on the right, from the tuber cave low on the left; after a load he
/// crawls wherever the tunnels are low.
void Skluzavka::placeGnome() {
    // The tags are the same level names that the exits pass to leave. Both entries start at an
    // edge and walk one waypoint inwards, from 14 to 13 or from 0 to 1; the last function handles
    // an arrival that matches neither tag.
    arrive({{.tag = "Termiti",
             .setUp =
                 [this] {
                     mBands->moveGnomeTo(mBehindPlug);
                     gnome().moveToWaypoint(kRightEdge, kRightInside, kLeft);
                     gnome().show();
                     camera().focusTo(kFromMoundShot, Motion::AtOnce);
                 }},
            {.tag = "Brambory",
             .setUp =
                 [this] {
                     mBands->moveGnomeTo(mInFront);
                     gnome().moveToWaypoint(kLeftEdge, kLeftInside, kRight);
                     // Kept off while he walks in from the edge; entering P1 turns it on.
                     sensors().disableSensor(waypointName(kLeftEdge));
                     gnome().show();
                     camera().focusLeft(Motion::AtOnce);
                 }}},
           [this] {
               const int from = states().skretFromId;
               // This makes him crawl at 0 to 3, 6 to 8, 13 and 14, and leaves him as he is at 4,
               // 5 and 9 to 12.
               if (from < 4 || (from > 5 && from < 9) || from > 12)
                   gnome().forceCrawl();
               // While walking, the labels of P2 and P5 keep the bed touchable between 2 and 5.
               // After a load none of them has fired, so the same range is restored by hand.
               if (from > 1 && from < 6)
                   sensors().enableSensor(kBed);
               // Waypoints 6 and 7 give the tunnel band, 9 to 14 the one behind the plug, and 0 to
               // 5 as well as 8 the one in front.
               mBands->moveGnomeTo(from == 6 || from == 7 ? mInTunnel
                                   : from > kLowerLast    ? mBehindPlug
                                                          : mInFront);
               // Takes up the saved stretch again: he starts at the waypoint he was leaving and
               // heads for the one he was going to.
               gnome().moveToWaypoint(from, states().skretToId);
               focusOnSkritek(Motion::AtOnce);
               gnome().show();
           });
}

void Skluzavka::addWalkLabels() {
    const auto idle = [](double preen) {
        if (!gnome().isStanding())
            gnome().addIdleAction(rng().next() < preen ? "Opras" : "Dycha0");
    };
    onLeave("T1", [this] { mBands->moveGnomeTo(gnome().direction() < 0 ? mInTunnel : mInFront); });
    // Standing at P1 he needs no hotspot for it, so the one for the edge takes its turn. P1 comes
    // back on when he leaves.
    onEnter("P1", [] {
        sensors().enableSensor("P0");
        sensors().disableSensor("P1");
    });
    onEnter("P2", [] { sensors().enableSensor(kBed); });
    // Walking on towards 3 keeps the bed touchable; it goes off when he heads back to 1, or past
    // P5 towards 6.
    onLeave("P2", [](int toward) {
        if (toward == 1)
            sensors().disableSensor(kBed);
    });
    onEnter("P5", [this, idle] {
        camera().focusLeft();
        sensors().enableSensor(kBed);
        idle(kPreen);
    });
    onLeave("P5", [](int toward) {
        if (toward == 6)
            sensors().disableSensor(kBed);
    });
    onEnter("P6", [this] { camera().focusLeft(); });
    // The direction is known on leaving, so the camera starts for the next section before he
    // arrives there.
    onLeave("P6", [this](int toward) {
        if (toward == 5)
            camera().focusLeft();
        else
            camera().focusCenter();
    });
    onEnter("P7", [this] { camera().focusCenter(); });
    onLeave("P7", [this](int toward) {
        if (toward == kLowerLast)
            camera().focusRight();
    });
    onEnter("P8", [this] { camera().focusRight(); });
    // From 8 the way to 11 leads through the plug, so he has to go behind it; otherwise he returns
    // into the tunnel.
    onLeave("P8",
            [this](int toward) { mBands->moveGnomeTo(toward == kBelowPlug ? mBehindPlug : mInTunnel); });
    onEnter("P9", [this] {
        // The camera must stop following him here, or it would pull away from the fixed shot of
        // the platform.
        gnome().isEnabledFocus = false;
        // A mushroom that is already sucking takes him at once, so the idle action, the supply's
        // hotspots and the platform shot are skipped.
        if (mSucker->sucking())
            return mSucker->catchArriving();
        gnome().addIdleAction(rng().next() < kPreenAtPlatform ? "Opras" : "Dycha0");
        gnome().requirePoseDirection = kLeft;
        mSupply->enableHotspots();
        camera().focusTo(kPlatformShot);
        camera().setFocusAC2(kPlatformPanSlowness, kPlatformZoomSlowness);
    });
    // Undoes what arriving set up: following, free pose and no supply hotspots.
    onLeave("P9", [this] {
        gnome().isEnabledFocus = true;
        gnome().requirePoseDirection = 0;
        mSupply->disableHotspots();
        // The music was faded out on the way to the platform. While an egg is still rolling it
        // stays down, so the fade back is not started here.
        if (!mRoll->rolling())
            music().volumeMusic(1, kMusicSeconds);
        camera().focusTo(kOffPlatformShot);
        camera().setFocusAC2(kAwayPanSlowness, kAwayZoomSlowness);
    });
    // The flag is read each time he arrives, so a plug opened in the meantime is noticed. The
    // lower sensor goes on either way, since it has an answer for a closed plug too.
    const auto atPlug = [] {
        sensors().enableSensor("SpuntDole");
        if (states().Skluzavka.spunt)
            sensors().enableSensor("SpuntHore");
    };
    const auto pastPlug = [] { sensors().disableSensors({"SpuntDole", "SpuntHore"}); };
    // On the way to the platform the camera and music change before he gets there. The plug's
    // sensors go off whichever way he leaves; between 10, 11 and 12 the next enter label turns
    // them on again.
    const auto leaveUpper = [this, pastPlug](int toward) {
        if (toward == kPlatform) {
            music().volumeMusic(0, kMusicSeconds);
            gnome().isEnabledFocus = false;
            camera().focusTo(kPlatformShot);
            camera().setFocusAC2(kAwayPanSlowness, kAwayZoomSlowness);
        }
        pastPlug();
    };
    onEnter("P10", [idle, atPlug] {
        idle(kPreen);
        atPlug();
    });
    onLeave("P10", leaveUpper);
    onEnter({"P11", "P12"}, atPlug);
    onLeave("P11", [leaveUpper](int toward) {
        // Going down through the plug opens the lower half to him, whose hotspots showAtEntry may
        // have shut when he came in from above.
        if (toward == kLowerLast)
            for (int waypoint = kLeftEdge; waypoint <= kLowerLast; ++waypoint)
                sensors().enableSensor(waypointName(waypoint));
        leaveUpper(toward);
    });
    onLeave("P12", pastPlug);
    onEnter("P13", [] { sensors().disableSensor("P13"); });
    onLeave("P13", [] { sensors().enableSensor("P13"); });
}

void Skluzavka::addExits() {
    onLeave("P1", [this] {
        sensors().enableSensor("P1");
        if (gnome().direction() > 0) {
            leave("Brambory");
            gnome().setEnabled(false);
        }
    });
    onEnter("OdchaziR", [this] {
        // He also comes in from the right edge walking left; the check keeps the label from
        // sending him out again on that way.
        if (gnome().direction() == kRight)
            leave("Termiti");
    });
}

void Skluzavka::leave(std::string_view level) {
    // The picture and the atmosphere loops fade over the same 1.5 seconds, so they end together.
    // The music is not touched here.
    global().zatmeni(Fade::ToBlack, kExitSeconds, level, "Skluzavka");
    atmoLoops().stopAllAtmoLoop(kExitSeconds);
}

} // namespace q3
