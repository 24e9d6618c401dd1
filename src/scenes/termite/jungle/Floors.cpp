#include "scenes/termite/jungle/Floors.h"

#include "scenes/kit/DepthBands.h"
#include "scenes/kit/Exit.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/jungle/Layout.h"
#include "scenes/termite/jungle/Soundtrack.h"
#include "state/States.h"

namespace q3::jungle {

namespace {

/// The far branches lie in shade.
constexpr Color kShade = 0xB2B2B2;
constexpr Color kUnshaded = 0xFFFFFF;
constexpr double kExitFadeSeconds = 2;
/// In the near layer, a gnome drawn above this place is up among the grey parrot's branches.
constexpr int kAmongTheBranches = 10;

// The middle of the upper floor: 9 lies below the mouth he climbs down through from 6, and 7 above the climb
// down to the middle floor.
constexpr int kBelowMouth = 9;
constexpr int kTowardClimb = 8;
constexpr int kAboveClimb = 7;

} // namespace

Floors::Floors(ScriptedScene& scene, const Anchors& anchors)
    : Feature(scene), mNear(*anchors.fog->parent()), mBands(scene.add<DepthBands>()),
      mFar(mBands.addBand({.anchor = anchors.far.childAt(anchors.far.numChildren() - 1), .tint = kShade})),
      mFog(mBands.addBand({.anchor = anchors.fog, .tint = kUnshaded})),
      mParrot(mBands.addBand({.anchor = anchors.parrot, .steps = 0})) {
    scene.add<Exit>(ExitSite{.edge = kTeaMakerEdge,
                             .inside = {kBelowEdge},
                             .level = "Cajovnik",
                             .tag = "Jungle",
                             .trigger = ExitSite::Trigger::InsideLeft,
                             .fadeSeconds = kExitFadeSeconds},
                    Soundtrack::leave);
    freeWaypointNine();
    followDepth();
}

/// He would stand on his own hotspot.
void Floors::freeWaypointNine() {
    onEnter("P9", [] { sensors().disableSensor("P9"); });
    onLeave("P9", [] { sensors().enableSensor("P9"); });
}

void Floors::followDepth() {
    onLeave("At5to6", [this] { mBands.moveGnomeTo(gnome().poseDirection() == kLeft ? mFar : mFog); });
    onLeave(waypointName(kAboveClimb), [this](int toward) {
        if (toward == kTowardClimb)
            mBands.moveGnomeTo(mParrot);
    });
    onLeave(waypointName(kBelowMouth), [this](int toward) {
        if (toward != kFirstNear)
            mBands.moveGnomeTo(mParrot);
        else if (standsAbove(kAmongTheBranches))
            mBands.moveGnomeTo(mFog);
    });
}

bool Floors::standsAbove(int index) const {
    Skritek& him = gnome();
    return him.parent() == &mNear && mNear.childIndex(him) > index;
}

void Floors::moveToFog() {
    mBands.moveGnomeTo(mFog);
}

void Floors::placeGnome() {
    arrive({{.tag = "Skluzavka",
             .setUp =
                 [] {
                     gnome().hide();
                     gnome().removeFromParent();
                 },
             .view = StartView::RightEnd},
            {.tag = "Cajovnik",
             .setUp =
                 [this] {
                     camera().focusLeft(Motion::AtOnce);
                     states().skretFromId = kTeaMakerEdge;
                     states().skretToId = kBelowEdge;
                     resume();
                 }}},
           [this] { resume(); });
}

/// Where the saved waypoints have him: on the far branches up to the climb, else among the near ones. Put on
/// the big sucker, he rides it again unseen, as he was when the game was saved.
void Floors::resume() {
    Skritek& him = gnome();
    const int from = states().skretFromId;
    mBands.moveGnomeTo(from < kFirstNear ? mFar : mFog);
    him.hide();
    him.moveToWaypoint(from, states().skretToId);
    if (from != kSuckerTop)
        him.show();
    scene().focusOnSkritek(Motion::AtOnce);
}

} // namespace q3::jungle
