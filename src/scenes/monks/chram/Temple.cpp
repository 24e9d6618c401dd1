/*
 * Assembles the temple view and restores the visit. build() stacks the layers from the sky
 * forwards, adds the features in an order that gives each the ones it needs, then works out from
 * the entry where the gnome stands. With him placed, the ritual, goblin, basket and weather set up
 * their parts, and his waypoint decides whether the inside or the outside shows.
 */
#include "scenes/monks/chram/Temple.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "scenes/monks/chram/Basket.h"
#include "scenes/monks/chram/Exits.h"
#include "scenes/monks/chram/Goblin.h"
#include "scenes/monks/chram/Hatches.h"
#include "scenes/monks/chram/Hotspots.h"
#include "scenes/monks/chram/Layout.h"
#include "scenes/monks/chram/Props.h"
#include "scenes/monks/chram/Ritual.h"
#include "scenes/monks/chram/Stove.h"
#include "scenes/monks/chram/Views.h"
#include "scenes/monks/chram/Walks.h"
#include "scenes/monks/chram/Weather.h"
#include "state/States.h"

namespace q3::chram {

namespace {

constexpr Parallax kFlyingDragons{.zoom = 0.8, .panX = 0.8, .panY = 0.8};
constexpr Parallax kBack{.zoom = 0.98, .panX = 0.98, .panY = 0.98};
constexpr double kLakeMusicFadeSeconds = 40;
constexpr double kLakeMusicFadeFreeSeconds = 4;

} // namespace

void Temple::build() {
    auto& record = states().Chram;
    // A new record's 0 becomes kGoblinMet before the features that read it are added.
    if (record.skret == 0)
        record.skret = kGoblinMet;

    Feature::feature<StarSky>().putBehind();
    // Added before the first timeline object is fetched, so its handlers are already listening
    // when the named clips are placed.
    Props& props = add<Props>();
    Container& dragons = addLayer(kFlyingDragons);
    dragons.addChild(assets().getTimelineObject("Draci"));
    mBack = addLayer(kBack);
    mBack->addChild(assets().getTimelineObject("Plan2"));
    mFront = addLayer();
    mFront->addChild(assets().getTimelineObject("Plan1", Touchable::Yes));
    if (!props.flyingDragons)
        props.flyingDragons = dragons.childAt(0).cast<TimelineMovie>();

    addHotspots(*mFront, kHotspots);
    // A closed hatch lets in no light. The light is child 2, so the interior needs at least three
    // children.
    if (!record.poklop1 && props.interior && props.interior->numChildren() > Props::kHatchLight)
        props.interior->childAt(Props::kHatchLight)->setAlpha(0);

    Views& views = add<Views>(props, *mFront);
    Weather& weather = add<Weather>(*mFront);
    weather.addMist(views);
    add<Stove>(props);
    add<Basket>(props, views);
    add<Goblin>(props, views);
    add<Hatches>(props);
    add<Exits>();
    Ritual& ritual = add<Ritual>(*mFront);
    add<Walks>(props, views);

    Skritek& self = gnome();
    self.setDirection(kLeft);
    self.FPS_Run = 160;
    self.FPS_Walk = 90;
    scene().setAnimSkretLayer(*mFront);
    mFront->addChild(global().skritek());

    if (cameFrom(kFromLake)) {
        // The heat from the bellows does not carry over from an earlier visit, though the fire
        // itself does.
        record.fouka = 0;
        states().skretFromId = kMountainFoot;
        states().skretToId = kDragonStep;
        camera().focusTo(kWholeScene, Motion::AtOnce);
        if (music().currentMusicName() == "Jezero/JezeroVystup")
            music().stopMusic(record.drak >= 2 ? kLakeMusicFadeFreeSeconds : kLakeMusicFadeSeconds);
    } else if (cameFrom(kOutOfCorridor)) {
        record.fouka = 0;
        states().skretFromId = kInHatch1;
        states().skretToId = kHatch1Side;
    }
    placeGnome();

    if (cameFrom(kFromGardens))
        ritual.setUp();
    feature<Goblin>().arrive();
    feature<Basket>().restore();
    weather.addSmokeAndClouds(views);
    feature<Goblin>().waitOnDragon();

    // Read after placeGnome(), which may have moved him. Waypoints below the hall entry, and those
    // from the ladder's top to 18, are outdoors.
    const int from = states().skretFromId;
    if (from < kHallEntry || (from >= kLadderTop && from <= 18))
        views.showOutside();
    else
        views.showInside();
    // Left until the end because relighting reaches the goblin, the weather and the props, which
    // must all exist by then.
    if (record.destilat && record.skret < kGone)
        feature<Stove>().relightPending();
}

void Temple::placeGnome() {
    // These refer to the shared state, so the corrections below also reach the choice of view in
    // build().
    int& from = states().skretFromId;
    int& to = states().skretToId;
    // While drak is 0 he cannot start on the dragon's step and is put below it.
    if (from == kDragonStep && states().Chram.drak == 0)
        from = kBelowDragon;
    // He does not resume at the seed either, but at the end of the upper floor, with -1 in place
    // of a second waypoint.
    if (from == kSeedPlace) {
        from = kUpperFloorEnd;
        to = -1;
    }
    gnome().moveToWaypoint(from, to);
    gnome().show();
}

} // namespace q3::chram
