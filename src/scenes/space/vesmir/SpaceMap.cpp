/*
 * Builds the map view and turns touches on its bodies into flights. The constructor assembles
 * tablet, chart, hotspots and vessel, then picks one of two modes: sensors limited to what the
 * berth reaches, or a chart that can be dragged. A touch goes through touchBody to a fixed route
 * or a chase; both pass depart first and end in a fade, to a level or to a close-up that Vesmir
 * opens behind the black. Meanwhile step scrolls the chart after the vessel, and the delayed calls
 * share the single mPending.
 */
#include "scenes/space/vesmir/SpaceMap.h"

#include "engine/input/TouchEvent.h"
#include "game/gui/Inventory.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "scenes/space/vesmir/Routes.h"
#include "scenes/space/vesmir/Theme.h"
#include "scenes/space/vesmir/Vesmir.h"
#include "scenes/space/vesmir/Windows.h"
#include "state/States.h"

namespace q3::vesmir {

namespace {

using enum UfoState;

constexpr Rect kScreen{470, 215, 985, 620};
constexpr Hotspot kDragArea{"Tablet", {480, 228, 970, 600}, Cursor::Button};
// Index among the chart content's children, so the content must hold at least four before the
// stars go in.
constexpr int kStarsDepth = 4;
constexpr double kWideStageScale = 0.9;
/// How long a dragged chart stays where it was left.
constexpr double kHoldSeconds = 5;

/// The termite planet's fruit cannot be taken away from it.
constexpr std::string_view kFruit[] = {Items::plodA,  Items::plodB,  Items::plodC,
                                       Items::plodAB, Items::plodAC, Items::plodBC};

/// Fades to the body's close-up or, for a moon that has none, into its level.
void arriveAt(const Destination& body, double seconds, std::string_view tag = Vesmir::kLandingTag) {
    if (body.level.empty())
        global().zatmeni(Fade::ToBlack, seconds, {}, Vesmir::kCloseUpTag);
    else
        global().zatmeni(Fade::ToBlack, seconds, body.level, tag, Atmo::Stop);
}

} // namespace

SpaceMap::SpaceMap(Vesmir& space)
    : View(space), mBerth(berthAt(space.state(), states().Mesicek.letiNahoru)), mChart(space),
      mScroll(space.chartScroll()) {
    // The scroll belongs to Vesmir and outlives this view, so a hold left from the last opening is
    // dropped here.
    mScroll.letGo();
    Hvezdy& sky = feature<StarSky>().stars();
    sky.reset();
    sky.setVisible(false);
    feature<Theme>().openMap();
    hotspot("BG").setCursor(Cursor::Auto);
    sensors().enableSensor("BG");

    buildTablet();
    addBodies();
    moorVessel();
    if (space.starsTurn())
        allowDragging();
    else
        limitTravel();
    // Comes last because step dereferences mVessel and mStars, which the calls above fill in.
    onFrame([this] { step(); });
}

void SpaceMap::buildTablet() {
    const auto tablet = own(assets().getTimelineObject("VesmirOvladac", Touchable::Yes));
    tablet->setPivot(kGameCenter);
    space().addChild(tablet);
    onLayout([this, tablet](const CameraView& view) {
        // On a wide stage a scalePercent of 0.1 gives 1.1 * 0.9 = 0.99.
        tablet->setScale((1 + view.scalePercent) * (camera().fit.isWide ? kWideStageScale : 1));
    });

    const auto mask = own(make<Container>());
    mask->setClipRect(Rect{0, 0, kScreen.width, kScreen.height});
    mask->setPosition(kScreen.x, kScreen.y);
    // The mask takes the place of the tablet's first child; the drag area then goes beneath it, so
    // the bodies on the chart lie above the drag area.
    tablet->removeChildAt(0)->dispose();
    tablet->addChildAt(mask, 0);
    tablet->setChildIndex(addHotspot(*tablet, kDragArea), 0);

    mask->addChild(mChart.content());
    mChart.content()->setY(mBerth.chartY);
    mStars = own(make<HvezdyVesmir>());
    mChart.content()->addChildAt(mStars, kStarsDepth);
}

void SpaceMap::addBodies() {
    for (const Destination& body : destinations()) {
        const Ref<Container> carrier = mChart.carrierOf(body.place);
        if (!carrier)
            continue;
        // A touch reaches the hotspot only if each container above it is touchable. The carrier
        // must hang below the chart's content, where the climb ends.
        for (Container* holder = carrier.get(); mChart.content() != holder; holder = holder->parent())
            holder->setTouchable(true);
        addHotspot(*carrier, {body.hotspot, body.area, Cursor::Down});
        onTap(body.hotspot, [this, &body](const Touch& touch) { touchBody(body, touch); });
    }
}

void SpaceMap::moorVessel() {
    mVessel.emplace(space(), mChart, space().state(), mBerth);
    own(mVessel->clip());
    if (!states().Chram.ufoPrsten)
        return;
    if (states().Chram.ufoKruhyPryc)
        mVessel->hideCircles();
    else
        mPending = after(1.5, [this] { mVessel->removeUfoKruh(); });
}

void SpaceMap::limitTravel() {
    sensors().disableAllSensors();
    for (const std::string_view body : mBerth.reachable)
        sensors().enableSensor(body);
    for (const WindowEdge& edge : windowEdges()) {
        onLabel(edge.label, [this, &edge] {
            if (space().state() == edge.from)
                sensors().setSensorEnabled(edge.hotspot, edge.reach == Reach::Opens);
        });
    }
}

void SpaceMap::allowDragging() {
    // Pressing cancels a return still waiting from the last drag, which would otherwise pull the
    // chart from under the finger.
    onPress(kDragArea.name, [this](const Touch& touch) {
        mFinger = Finger{touch.id, touch.position.y};
        mScroll.grab(mChart.content()->y());
        mPending.cancel();
    });
    onTouch(kDragArea.name, [this](TouchEvent& event) {
        // Drags are measured from the press: pressed at 300 and moved to 340, the chart gets 40.
        // Other fingers do not move it, nor does this one during a pinch.
        const Touch* touch = mFinger ? event.findById(mFinger->id) : nullptr;
        if (touch && touch->phase == TouchPhase::Moved && !camera().pinching())
            mScroll.drag(touch->position.y - mFinger->startY);
        // Also when the touch was cancelled, or the chart would never come back.
        if (event.find(event.currentTarget(), TouchPhase::Ended)) {
            if (mScroll.held())
                mPending.replace(after(kHoldSeconds, [this] { mScroll.scrollToUfo(); }));
            mFinger.reset();
        }
    });
}

void SpaceMap::step() {
    if (mChase)
        mChase->step();
    Container& chart = *mChart.content();
    chart.setY(mScroll.step(chart.y(), mVessel->positionOnChart().y + mBerth.followOffset));
    mStars->setPosun(chart.y() / ChartScroll::kRange);
}

void SpaceMap::touchBody(const Destination& body, const Touch& touch) {
    touchFeedback().displayTouchCursor(Cursor::Down);
    if (body.isAt(space().state()))
        return arriveAt(body, body.stayFade, body.stayTag);
    if (space().starsTurn())
        return setUfoTarget(body);

    const auto orbit = mChart.orbitOf(body.place);
    // Copied before depart, which may change the state that the route depends on.
    const Departure departure{space().state(), orbit ? orbit->currentFrame() : 0,
                              states().Mesicek.letiNahoru};
    if (const Route* route = findRoute(body.hotspot, departure))
        flyRoute(body, *route, touch.locationIn(*mChart.content()));
}

void SpaceMap::depart(const Destination& body) {
    // Must run before the state changes below, as it asks which body is being left.
    if (space().state() == UFO_TERMITI)
        for (const std::string_view fruit : kFruit)
            global().guiInventory()->removeAllByName(fruit);
    sensors().disableAllSensors();
    mPending.cancel();
    mScroll.letGo();
    mVessel->ufoToVesmir();
    atmoLoops().playAtmoLoop("Vesmir/Ufo", 1, 1);
    // Such a body opens as a close-up in this same scene, and Vesmir::returnFromMap shows whatever
    // state is set by then. A body with a level leaves the state alone.
    if (body.level.empty())
        space().setState(body.place);
}

void SpaceMap::flyRoute(const Destination& body, const Route& route, Point touched) {
    depart(body);
    mVessel->ufoTweenTo(route.seconds, route.end.value_or(touched));
    mScroll.hurry();
    if (route.chartY)
        animate(*mChart.content(), 5).y(*route.chartY).ease(Ease::InOut);

    // With no delay the fade starts together with the flight. The delayed call keeps references,
    // so body and route must still exist when it runs.
    if (route.fadeDelay > 0)
        mPending = after(route.fadeDelay, [&body, &route] { arriveAt(body, route.fadeSeconds); });
    else
        arriveAt(body, route.fadeSeconds);
}

void SpaceMap::setUfoTarget(const Destination& body) {
    depart(body);
    mChase.emplace(space(), mVessel->clip(), chasedPart(body), body.aim, [this, &body] {
        mPending.cancel();
        if (space().state() == UFO_HLIDAC || space().state() == UFO_ROBOT)
            mChase->lockOn();
        const std::string_view tag = body.level.empty() ? Vesmir::kCloseUpTag : Vesmir::kLandingTag;
        global().zatmeni(Fade::ToBlack, 2, body.level, tag, Atmo::Stop);
    });
}

// addBodies gives a hotspot only to bodies with a carrier, so the carrier of a touched body is not
// null here.
Ref<DisplayObject> SpaceMap::chasedPart(const Destination& body) const {
    switch (body.place) {
    case UFO_MESICEK_A: return mChart.carrierOf(body.place);
    case UFO_TERMITI:
    case UFO_HLIDAC:
    case UFO_ROBOT: return mChart.carrierOf(body.place)->childAt(0);
    default: return hotspot(body.hotspot);
    }
}

} // namespace q3::vesmir
