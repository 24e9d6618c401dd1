/*
 * Builds the scene from parallax layers, back to front, and ties its features to the gnome's walk,
 * the flute and the zoom. The features are created first, then the layers are filled, then the
 * hotspots and handlers are added, and last the gnome is placed and the idle movements begin.
 * Within a layer the order of the calls is the order of drawing, so moving a line in onInit() can
 * put a thing before or behind another. The ripples are more than decoration: the flute's handler
 * reads them to tell what the gnome stands beside.
 */
#include "scenes/spout/sopouchy/Sopouchy.h"

#include "engine/input/TouchEvent.h"
#include "game/core/Screen.h"
#include "game/core/camera/Camera.h"
#include "game/gui/Fletna.h"
#include "scenes/kit/DragonHeads.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "scenes/spout/sopouchy/BubbleSpirit.h"
#include "scenes/spout/sopouchy/Bubbles.h"
#include "scenes/spout/sopouchy/Crabs.h"
#include "scenes/spout/sopouchy/Layout.h"
#include "scenes/spout/sopouchy/RockingTotem.h"
#include "scenes/spout/sopouchy/Satellite.h"
#include "scenes/spout/sopouchy/Scenery.h"
#include "scenes/spout/sopouchy/Slide.h"
#include "scenes/spout/sopouchy/TotemTune.h"
#include "state/States.h"

namespace q3 {

using namespace sopouchy;

namespace {

constexpr std::string_view kPictures = "Sopouchy/";
constexpr double kExitFadeSeconds = 1.5;
constexpr double kAtmosphereFadeSeconds = 2;

/// The zoom and pan weight of each layer, back to front.
constexpr Parallax weights(double k) {
    // The gnome's layer has weight 1. Those behind have less, down to 0.72, and those in front
    // more, up to 1.33, so nearer layers shift further for the same camera move.
    return {.zoom = k, .panX = k};
}

constexpr Picture kPlan7[] = {{"Sopouchy1/Plan7", {{2.95, 317.15}, 1.0000152587890625, 0.1745363873088501}}};
constexpr Picture kPlan6[] = {{"Sopouchy1/Plan6A", {{926, 537}}}, {"Sopouchy1/Plan6B", {{1109, 580}}}};
constexpr Picture kPlan5[] = {{"Sopouchy1/Plan5D", {{1426.75, 882.15}, 1, -0.6806762777489166}},
                              {"Sopouchy1/Plan5C", {{1342, 770.15}, 1.0000152587890625, -1.0297325407678584}},
                              {"Sopouchy1/Plan5B", {{674, 487}}},
                              {"Sopouchy1/Plan5A", {{18, 315}}}};
constexpr Picture kPlan4[] = {{"Sopouchy1/Plan4B", {{783, 619}}},
                              {"Sopouchy1/Plan4C", {{1058, 348}}},
                              {"Sopouchy1/Plan4A", {{393, 396}}}};
constexpr Picture kPlan3[] = {{"Sopouchy1/Plan3C", {{1454.1, 1008.7}, 1, -0.5585010995804415}},
                              {"Sopouchy1/Plan3B1", {{344, 525}}},
                              {"Sopouchy1/Plan3B3", {{1250, 283}}},
                              {"Sopouchy1/Plan3B2", {{763, 651}}},
                              {"Sopouchy1/Plan3A", {{-1, 346}}}};
constexpr Picture kPlan3Covers[] = {{"Sopouchy1/Krytka12", {{1708, 816}}},
                                    {"Sopouchy1/Krytka11", {{1438, 281}}},
                                    {"Sopouchy1/Vez", {{31, 157}}}};
constexpr Picture kPlan2Back[] = {{"Sopouchy1/Plan2B", {{-2, 340}}}, {"Sopouchy1/Krytka6", {{344, 376}}}};
constexpr Picture kPlan2Covers[] = {{"Sopouchy1/Krytka3", {{304, 671}}},
                                    {"Sopouchy1/Krytka4", {{674, 741}}},
                                    {"Sopouchy1/Krytka5", {{969, 778}}}};
constexpr Picture kPlan22[] = {{"Sopouchy2/Plan2A2", {{1388, 463}}},
                               {"Sopouchy2/Plan2A1", {{-15, 572}}},
                               {"Sopouchy2/Krytka2", {{1550, 504}}}};
constexpr Picture kPlan1[] = {{"Sopouchy2/Plan1B", {{-55, 588}}}};
constexpr Picture kPlan0[] = {{"Sopouchy2/Plan1A", {{-55, 675}}}, {"Sopouchy2/Krytka1", {{502, 918}}}};
// This one carries its whole path, as it is not added with the kPictures prefix.
constexpr Picture kDragonHead{"Sopouchy/Sopouchy2/DrakHlavaB", {{-6, 866}}};

// P8 is absent because Slide::build() adds it, disabled until the totem is down. P9 overlaps both
// P3 and P4 and comes after them.
constexpr Hotspot kWalkHotspots[] = {
    {"P0", {0, 468, 195, 245}, Cursor::WalkLeft}, {"P1", {192, 496, 70, 264}, Cursor::Walk},
    {"P2", {262, 544, 200, 264}, Cursor::Walk},   {"P3", {462, 551, 200, 264}, Cursor::Walk},
    {"P4", {662, 556, 223, 264}, Cursor::Walk},   {"P5", {885, 566, 190, 264}, Cursor::Walk},
    {"P6", {1075, 632, 144, 198}, Cursor::Walk},  {"P7", {1217, 680, 168, 179}, Cursor::Walk},
    {"P9", {567, 550, 151, 158}, Cursor::Walk},
};

} // namespace

void Sopouchy::onInit() {
    ScriptedScene::onInit();
    assets().setSoundGroupVolume(kCrabGroup, 1);
    atmoLoops().playAtmoLoop(kAtmosphere, 1);
    add<StarSky>();

    // These take what the timelines place, so they come before the layers.
    Scenery& scenery = add<Scenery>();
    Satellite& satellite = add<Satellite>();
    // Each frame the crabs walk, then the bubbles drift, then the totem swings.
    Crabs& crabs = add<Crabs>();
    Bubbles& bubbles = add<Bubbles>();
    // The spirit is handed the bubbles, so they have to exist before it.
    BubbleSpirit& spirit = add<BubbleSpirit>(bubbles);
    RockingTotem& totem = add<RockingTotem>();
    Slide& slide = add<Slide>();
    add<TotemTune>();

    Container& plan7 = addLayer(weights(0.72));
    addImages(plan7, kPictures, kPlan7);
    Container& plan6 = addLayer(weights(0.76));
    addImages(plan6, kPictures, kPlan6);
    Container& plan5 = addLayer(weights(0.79));
    addImages(plan5, kPictures, kPlan5);
    // The ranges stop before their second index. Together the five calls use rows 0 to 9 once
    // each, though not in order, since row 7 belongs to plan2.
    scenery.addPuffs(plan5, 0, 1);
    Container& plan4 = addLayer(weights(0.85));
    addImages(plan4, kPictures, kPlan4);
    scenery.addPuffs(plan4, 1, 4);
    Container& plan3 = addLayer(weights(0.94));
    addImages(plan3, kPictures, kPlan3);
    scenery.addPuffs(plan3, 4, 7);
    addImages(plan3, kPictures, kPlan3Covers);
    // Rows 8 and 9 come after the covers and are drawn over them, while rows 4 to 6 above are
    // partly hidden behind.
    scenery.addPuffs(plan3, 8, 10);

    Container& plan2 = addLayer(weights(1));
    addImages(plan2, kPictures, kPlan2Back);
    satellite.build(plan2);
    totem.build(plan2);
    takeGnome(plan2);
    // The gnome comes after the satellite and the totem and before the covers, so he walks in
    // front of the first two and behind the last.
    plan2.addChild(gnome());
    addHotspots(plan2, kWalkHotspots);
    addImages(plan2, kPictures, kPlan2Covers);
    crabs.build(plan2);
    scenery.addPuffs(plan2, 7, 8);

    Container& plan22 = addLayer(weights(1.07));
    addImages(plan22, kPictures, kPlan22);
    Container& plan1 = addLayer(weights(1.21));
    addImages(plan1, kPictures, kPlan1);
    Container& plan0 = addLayer(weights(1.33));
    addImages(plan0, kPictures, kPlan0);
    addDragonHead({Head::B, 4}, plan0, kDragonHead);

    // Must match the rows of the steam table: layers 0, 2, 3, 4 and 5. Called after the pictures,
    // so the steam rises in front of them.
    scenery.addSteam({&plan0, &plan2, &plan3, &plan4, &plan5});
    slide.build(plan2);
    // Added later than the walk hotspots, which the satellite's rectangle overlaps at P5 and P6.
    satellite.addHotspots(plan2);
    totem.addHotspot();
    crabs.addHotspots();
    spirit.build(plan2);

    addWalkLabels();
    addFluteDrops();
    addZoomReturn();
    // The walk handlers are already registered here, so the entry at P1 finds the one that ends
    // his forced run.
    placeGnome(plan2);
    // Enables and disables hotspots, so it has to follow satellite.addHotspots().
    satellite.resume();
    totem.totemAutoPohup();
    scenery.startPuffing();
    finishInit(plan2, {.top = TopCover::Removed, .bottom = BottomCover{plan0}});
}

void Sopouchy::addWalkLabels() {
    // He may have come running from the edge; from here he walks normally. The hotspot is off
    // while he stands on it.
    onEnter("P1", [] {
        sensors().disableSensor("P1");
        gnome().setForceRun(false);
    });
    // Towards the edge he leaves the scene: P1 stays disabled, he runs, and the picture fades in
    // 1.5 seconds while the sound takes 2. Any other way just gives the hotspot back.
    onLeave("P1", [](int next) {
        if (next != kEdge) {
            sensors().enableSensor("P1");
            return;
        }
        gnome().setForceRun(true);
        global().zatmeni(Fade::ToBlack, kExitFadeSeconds, "Totemy", "Sopouchy");
        atmoLoops().stopAllAtmoLoop(kAtmosphereFadeSeconds);
    });
    // The handlers keep copies of this lambda, as the local is gone when they run. The parent is
    // looked up at that moment, so the ripple lands in the layer the gnome is in then.
    const auto showTotemRipple = [this] {
        ripples().addKruh(*gnome().parent(), kTotemRippleAt, kTotemRipple, kTotemRippleScale, kRippleAlpha);
    };
    onEnter({"P3", "P4"}, [showTotemRipple] {
        gnome().isEnabledKychnuti = true;
        showTotemRipple();
    });
    onLeave("P3", [this] { ripples().removeKruh(kTotemRipple); });
    // Only the step from P4 to the totem's foot turns the flag off; going back to P3 leaves it on.
    onLeave("P4", [this](int next) {
        ripples().removeKruh(kTotemRipple);
        if (next == kTotemFoot)
            gnome().isEnabledKychnuti = false;
    });
    onEnter("P9", showTotemRipple);
    // The ground is chosen on leaving, before the steps are heard. Between the foot and the mouth
    // he walks on the fallen totem, so both directions use Drevo, and every other way out uses
    // Earth.
    onLeave("P9", [this](int next) {
        gnome().changeKrokSound(next == kMouth ? Ground::Drevo : Ground::Earth);
        ripples().removeKruh(kTotemRipple);
    });
    onLeave("P8",
            [](int next) { gnome().changeKrokSound(next == kTotemFoot ? Ground::Drevo : Ground::Earth); });
}

/// Only the flute is taken here: at the satellite it calls the spirit, at the totem he listens.
void Sopouchy::addFluteDrops() {
    // The order of the tests decides. A running spirit refuses everything, then the place dropped
    // on counts, and only a drop on the gnome himself falls back on the ripples. There the
    // satellite is asked before the totem. P5 counts as the satellite only while its ripple shows.
    onDrop(Items::fletna, [this](const Drop& drop) {
        BubbleSpirit& spirit = feature<BubbleSpirit>();
        TotemTune& tune = feature<TotemTune>();
        if (spirit.running())
            return false;
        const bool satelliteMarked = ripples().getKruh(kSatelliteRipple) != nullptr;
        if (drop.on("Sputnik") || (drop.on("P5") && satelliteMarked))
            return spirit.summon();
        if (drop.on("P9"))
            return tune.listen();
        if (!drop.onVisibleGnome())
            return false;
        if (satelliteMarked)
            return spirit.summon();
        if (ripples().getKruh(kTotemRipple) != nullptr)
            return tune.listen();
        return false;
    });
}

/// The end of a touch on any of the scene's things gives the player the zoom back, unless a finger still
/// holds the totem or a crab, or the bubble game runs.
void Sopouchy::addZoomReturn() {
    // The names must match those the features give their hotspots, such as "Krab0" for the first
    // crab.
    Names things{"Sopouch", "Sputnik", "Kniha", "Totem"};
    for (int n = 0; n < crabs::kCount; ++n)
        things.list.push_back(fmt::format("Krab{}", n));
    // A slot that a burst adds later lives only while the spirit is out, and its leaving gives the zoom back.
    for (std::size_t slot = 0; slot < feature<Bubbles>().slots(); ++slot)
        things.list.push_back(fmt::format("Bub{}", slot));
    onTouch(things, [this](TouchEvent& event) {
        if (!event.find(event.currentTarget(), TouchPhase::Ended))
            return;
        // One finger may end its touch while another still holds something, so the end of a touch
        // is not enough by itself.
        if (feature<RockingTotem>().held() || feature<BubbleSpirit>().running() ||
            feature<Crabs>().dragging())
            return;
        camera().setZoomEnabled(true);
    });
}

void Sopouchy::placeGnome(Container& layer) {
    gnome().setDirection(kLeft);
    // From the totems he runs in from the edge, to a stop that depends on the screen's width. From
    // the cave he stays hidden, because the climbing clip stands in for him. In any other case he
    // returns to his saved waypoint.
    arrive({{.tag = "Totemy",
             .setUp =
                 [] {
                     const int next = global().screen().fullHD() ? kInside : kNarrowInside;
                     gnome().moveToWaypoint(kEdge, next, kRight);
                     gnome().setForceRun(true);
                     gnome().show();
                 },
             .view = StartView::LeftEnd},
            {.tag = "TotemyJeskyne", .setUp = [] { gnome().hide(); }}},
           [this, &layer] {
               // Adding him again moves him to the top of the layer, in front of the covers and
               // crabs that were placed after him.
               if (states().skretFromId == kFarRight)
                   layer.addChild(gnome());
               gnome().moveToSavedWaypoint();
               // Hidden while the camera jumps to him, and shown once the view is in place.
               gnome().setVisible(false);
               focusOnSkritek(Motion::AtOnce);
               gnome().show();
           });
}

} // namespace q3
