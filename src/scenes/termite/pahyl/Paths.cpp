/*
 * Brings the gnome in, keeps him on one of two tracks and lets him out again. placeGnome runs once
 * after construction: it handles the entry tag or the saved waypoint, and from the waypoint he
 * then has it derives his depth band and the track to shut. During the visit, waypoint handlers
 * end his run, reopen the edge he came from and change his band at the fork.
 */
#include "scenes/termite/pahyl/Paths.h"

#include "scenes/kit/DepthBands.h"
#include "scenes/kit/Exit.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/pahyl/Layout.h"
#include "scenes/termite/pahyl/Soundtrack.h"
#include "state/States.h"

namespace q3::pahyl {

namespace {

constexpr double kExitFadeSeconds = 1.5;

// addExits and addArrivals both go through this table, so a new row gets its exit and the
// reopening of its edge. Its entry in placeGnome and its name in the track lists have to be added
// separately.
constexpr WayOut kWaysOut[] = {
    {kMeadowEdge, kBesideHole, "Louka", "Pahyl"},
    {kBackTrackEdge, kBeforeBackTrack, "Termiti", "PahylPozadi"},
    {kHoleTrackEdge, kBeforeHoleTrack, "Termiti", "PahylPozadiDira"},
    {kFrontTrackEdge, kBeforeFrontTrack, "Termiti", "PahylPopredi"},
};

// Dira and Pahyl belong to this list because they are reached from the upper track; left out, they
// would stay open to a gnome on the lower one.
constexpr std::string_view kUpperTrack[] = {"P0", "P1", "P2", "P3",   "P4",   "P5",
                                            "P6", "P7", "P8", "Dira", "Pahyl"};
constexpr std::string_view kLowerTrack[] = {"P9", "P10", "P11", "P12", "P13", "P14", "P15"};

/// He comes in at a run from an edge, whose hotspot stays off until he has reached the first waypoint inside.
Entry runIn(std::string_view tag, int edge, int inside) {
    return {.tag = tag,
            .setUp =
                [edge] {
                    // The meadow's edge is excepted here and in addArrivals alike. Shutting P0
                    // here alone would leave it off, since no handler there turns it on again.
                    if (edge != kMeadowEdge)
                        sensors().disableSensor(waypointName(edge));
                    gnome().setForceRun(true);
                },
            .at = edge,
            .walkTo = inside};
}

} // namespace

// mBands is declared first in the class and so is initialised first, which the three bands need
// because each is added through it.
Paths::Paths(ScriptedScene& scene, const Ref<DisplayObject>& backGrass)
    : Feature(scene), mBands(scene.add<DepthBands>()), mFront(mBands.addBand({backGrass, 3})),
      mBetween(mBands.addBand({backGrass, 1})), mBehind(mBands.addBand({backGrass, 0})) {
    addExits();
    addArrivals();
    addDepths();
    onEnter("P9", [] { gnome().nakloneni(); });
}

void Paths::placeGnome() {
    mBands.moveGnomeTo(mBetween);
    arrive({runIn("TermitiPozadi", kBackTrackEdge, kBeforeBackTrack),
            runIn("TermitiPozadiDira", kHoleTrackEdge, kBeforeHoleTrack),
            runIn("TermitiPopredi", kFrontTrackEdge, kBeforeFrontTrack),
            runIn("Louka", kMeadowEdge, kBesideHole)},
           [] {
               gnome().moveToSavedWaypoint();
               gnome().show();
           });
    // He is at 13 when he runs in from the front track and may be at 12 by a save. Both lie beyond
    // the fork, so the band that P11 would have given him is set here.
    const int start = gnome().WPCurrentId();
    if (start == kBeforeFrontTrack || start == kFrontTrackEdge)
        mBands.moveGnomeTo(mFront);
    shutOtherTrack();
}

void Paths::shutOtherTrack() const {
    // Waypoint 7 is below kLowerEnd (9), so P9 to P15 are shut; waypoint 12 is not, so P0 to P8,
    // the hole and the stump are.
    const bool upper = gnome().WPCurrentId() < kLowerEnd;
    const std::span<const std::string_view> shut = upper ? std::span<const std::string_view>(kLowerTrack)
                                                         : std::span<const std::string_view>(kUpperTrack);
    for (const std::string_view name : shut)
        sensors().disableSensor(name);
}

void Paths::addExits() {
    for (const WayOut& way : kWaysOut)
        scene().add<Exit>(way.site(ExitSite::Trigger::InsideLeft, kExitFadeSeconds), Soundtrack::leave);
}

/// He stops running on his way in; the edge he came from is open again once he is inside.
void Paths::addArrivals() {
    onEnter("P1", [] { gnome().setForceRun(false); });
    for (const WayOut& way : kWaysOut) {
        if (way.edge == kMeadowEdge)
            continue;
        onEnter(waypointName(way.inside), [edge = way.edge] {
            sensors().enableSensor(waypointName(edge));
            gnome().setForceRun(false);
        });
    }
}

/// On the way to the front track he passes in front of the grass, and on the others behind it.
void Paths::addDepths() {
    // The band is chosen at the fork by where he is heading: from 11 to 12 he moves to the front,
    // from 11 to 10 or 14 behind. Until then he keeps the band from placeGnome.
    mBands.moveOnLeaving("P11", mFront, {kBeforeFrontTrack});
    mBands.moveOnLeaving("P11", mBehind, {kBeforeFork, kBeforeHoleTrack});
}

} // namespace q3::pahyl
