/*
 * Wires three flute spots of the meadow, each described by a row of settings plus callbacks that
 * run as the flute is used. Walking events decide which markers show, and a dropped flute is
 * matched to a spot by its target, or by a marker when it lands on the gnome. Listening lowers the
 * surrounding sounds, and every path that lowers them needs its counterpart that raises them
 * again. The ghost also depends on the sixth hole, so planting and withering there are reported by
 * Holes through ghostHoleTaken and ghostHoleFreed.
 */
#include "scenes/termite/louka/FluteSpots.h"

#include "game/core/Scene.h"
#include "game/gui/Fletna.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/louka/Holes.h"
#include "scenes/termite/louka/Layout.h"
#include "scenes/termite/louka/Monster.h"
#include "scenes/termite/louka/Vessel.h"
#include "state/States.h"

namespace q3::louka {

namespace {

constexpr double kDuckSeconds = 1.5;
constexpr double kMusicWhileListening = 0.2;
constexpr double kLoopsWhileListening = 0.4;
constexpr int kGhostHole = 6;
constexpr double kGhostNearScale = 0.6;
constexpr double kGhostScale = 0.8;
/// Closer than this the camera stays where the player put it.
constexpr double kHiveZoomAbove = 0.4;
constexpr double kHiveZoom = 0.5;
constexpr Shot kFromHiveLeft{0.9110320284697508, 0.2785773507906084, kHiveZoom};
constexpr Shot kFromHiveRight{0.6181701537865798, 0.042707485134952115, kHiveZoom};
constexpr Shot kGhostShot{-0.6889130080955616, 0.218999941945076, 0.4400000000000004};

constexpr Ducking kListeningDucking{.music = kMusicWhileListening,
                                    .musicSeconds = kDuckSeconds,
                                    .atmosphere = kLoopsWhileListening,
                                    .atmosphereSeconds = kDuckSeconds};
constexpr Ducking kAfterListening{.music = 1, .musicSeconds = 0.5, .atmosphere = 1, .atmosphereSeconds = 1};

/// Inside the hive there is only the bumblebee's buzz while it lives there and is home.
std::string_view hiveTune() {
    // Both records must agree: the bumblebee is past its trapped state, and its meadow value is
    // negative. The listening callback asks for this each time, so the tune follows the state at
    // that moment.
    const bool home = states().Brambory.cmelak > kBumblebeeTrapped && states().Louka.cmelak < 0;
    return home ? "Louka/CmelNaslouch08" : "Louka/CmelNaslouchEmpty08";
}

FluteRow hiveRow() {
    return {.marker = "Ul",
            .at = {302, 313},
            .scale = 0.8,
            .hotspots = {"Ul"},
            .stands = {{kHiveRight, kLeft}, {kHiveLeft, kRight}},
            .listening = {.direction = Directions::DIRECTION_UP,
                          .ms = 2700,
                          .ducking = kListeningDucking,
                          .after = kAfterListening},
            .atmosphere = kAtmosphere,
            .bar = FluteRow::Bar::Returns,
            .inUse = FluteRow::InUse::Open};
}

FluteRow burrowRow() {
    // Starts as a copy of the hive's row, so scale, ducking, atmosphere, bar and use settings are
    // shared. A change to hiveRow reaches the burrow too unless it is overridden below.
    FluteRow row = hiveRow();
    row.marker = "Potvora";
    row.at = {290, 767};
    row.hotspots = {"Potvora"};
    // The burrow lies to his left.
    row.stands = {{kMonsterSpot, kLeft}};
    row.listenAction = "Potvora";
    row.listening.direction = Directions::DIRECTION_DOWN;
    row.listening.ms = 6000;
    return row;
}

// This row has both a listening and a playing part, each with its own tune. It names no ducking
// for afterwards, unlike the hive's, so ghostGone brings the levels back.
FluteRow ghostRow() {
    return {.marker = "Duch",
            .at = {1173, 667},
            .scale = kGhostScale,
            .hotspots = {"Dira6"},
            .stands = {{kGhostSpot, kLeft}}, // facing the sixth hole
            .listenAction = "Duch",
            .playAction = "Duch",
            .listening = {.direction = Directions::DIRECTION_UP,
                          .ms = 3000,
                          .playAlongMs = 800,
                          .ducking = kListeningDucking,
                          .tune = {"Louka/TpLoukaDuch"}},
            .playing = {.direction = Directions::DIRECTION_UP,
                        .ms = 800,
                        .ducking = kListeningDucking,
                        .tune = {"Louka/TpLoukaVyvol"}},
            .shot = kGhostShot,
            .atmosphere = kAtmosphere,
            .inUse = FluteRow::InUse::Open,
            .tuneStarts = FluteRow::TuneStarts::WhenListening};
}

constexpr SpiritLook kGhostLook{
    .spirit = {{444, 650}}, .trail = {{920, 200}, 0.5, 0, 0.9}, .upScale = 2, .glow = Glow::Screen};

} // namespace

FluteSpots::FluteSpots(ScriptedScene& scene, Container& layer, Monster& monster, Vessel& vessel, Holes& holes)
    : Feature(scene), mLayer(layer), mMonster(monster), mVessel(vessel), mHoles(holes),
      mHive(scene, layer, hiveRow(),
            {.listen =
                 [this] {
                     mHive.removeMarker();
                     // The row's own ducking covers music and atmosphere; the breeding loop is a
                     // further sound and has to be lowered separately.
                     duckLoops(kLoopsWhileListening, kDuckSeconds);
                     // A focus zoom of 0.3 moves to the shot at 0.5, while 0.45 is left alone. The
                     // shot depends on which side of the hive he stands.
                     if (camera().spring.focusZoom < kHiveZoomAbove)
                         camera().focusTo(gnome().positionId() == kHiveLeft ? kFromHiveLeft : kFromHiveRight);
                 },
             .listening = [] { sounds().playFletna(hiveTune()); },
             .listenComplete =
                 [this] {
                     // One second matches the return time of the atmosphere in kAfterListening, so
                     // both come back together.
                     duckLoops(1, 1);
                     mHive.addMarker();
                 }}),
      mBurrow(scene, layer, burrowRow(),
              {.listen =
                   [this] {
                       mBurrow.removeMarker();
                       duckLoops(kLoopsWhileListening, kDuckSeconds);
                       mMonster.onPotvoraZaleze();
                   },
               .listening = [] { sounds().playFletna("Louka/PotvorNaslouch03"); },
               .listenComplete =
                   [this] {
                       duckLoops(1, 1);
                       mBurrow.addMarker();
                   }}),
      mGhost(scene, layer, states().Louka.slyselDucha, ghostRow(),
             {.listen = [this] { callGhost(); },
              .play = [this] { callGhost(); },
              .summon =
                  [this] {
                      mSpirit.show(mLayer, "Duch", kGhostLook);
                      gnome().iKoukaNahoruPrefered = Gaze::Up;
                  },
              .unsummoned = [this] { ghostGone(); }}),
      mSpirit(scene) {
    onDrop(Items::fletna, [this](const Drop& drop) { return takeFlute(drop); });

    onEnter({"P1", "P2", "P3"}, [this] { mHive.addMarker(); });
    // Between the first three positions the marker stays. It goes only on leaving the range at
    // either end, from P3 towards 4 or from P1 towards the tent.
    onLeave("P3", [this](int toward) {
        if (toward == 4)
            mHive.removeMarker();
    });
    onLeave("P1", [this](int toward) {
        if (toward == kTentEdge)
            mHive.removeMarker();
    });
    onEnter({"P5", "P6", "P7"}, [this] { mBurrow.addMarker(); });
    // Unlike the hive's marker, this one is taken away at every leave and added again on entering
    // the next of these positions.
    onLeave({"P5", "P6", "P7"}, [this] { mBurrow.removeMarker(); });
    onEnter("P9", [this] {
        // The clip is tested rather than the saved state, because a plant whose fruit came off is
        // saved as empty while it still stands in the hole.
        if (!mHoles.clip(kGhostHole))
            markGhost(kGhostNearScale);
    });
    onEnter("P10", [this] {
        if (!mHoles.clip(kGhostHole))
            markGhost(kGhostScale);
    });
    onLeave({"P9", "P10"}, [this] { mGhost.removeMarker(); });

    onLabel("DuchComplete", [this] {
        mSpirit.remove();
        gnome().iKoukaNahoruPrefered = Gaze::Ahead;
        gnome().ano();
        // Restores the sounds and finishes the spot, but adds no marker, so that follows
        // separately.
        ghostGone();
        markGhost(kGhostScale);
    });
}

void FluteSpots::ghostHoleTaken() {
    mGhost.removeMarker();
    // markGhost asks for the glow together with the marker, so both are withdrawn once the hole is
    // planted.
    fletna().setGlow(false);
}

void FluteSpots::ghostHoleFreed() {
    // He may already be standing here, in which case no enter event would add the marker. Anywhere
    // else nothing is done, and the next arrival at P9 or P10 decides.
    const int at = gnome().positionId();
    if (at == kGhostNear)
        markGhost(kGhostNearScale);
    else if (at == kGhostSpot)
        markGhost(kGhostScale);
}

/// On a spot's own hotspot its action; elsewhere by the gnome, the spot whose marker is there.
bool FluteSpots::takeFlute(const Drop& drop) {
    if (gnome().isWalking())
        return FluteSpot::refuse();
    FluteSpot* spot = nullptr;
    if (drop.on("Ul"))
        spot = &mHive;
    else if (drop.on("Potvora"))
        spot = &mBurrow;
    else if (drop.on("Dira6"))
        spot = &mGhost;
    else if (drop.onVisibleGnome()) {
        // The first marked spot in this order wins, hive before ghost before burrow.
        for (FluteSpot* marked : {&mHive, &mGhost, &mBurrow}) {
            if (!spot && marked->marked())
                spot = marked;
        }
    }
    if (!spot)
        return FluteSpot::refuse();
    // When the spot does not take the flute, it is released here. The drop still counts as
    // handled, hence true in both cases.
    if (!spot->use())
        inventory().releaseFletna();
    return true;
}

void FluteSpots::markGhost(double scale) {
    mGhost.addMarker(scale);
    mGhost.glowIfHeard();
}

void FluteSpots::duckLoops(double level, double seconds) {
    // Touches the breeding loop alone; music and the meadow's atmosphere are set elsewhere.
    atmoLoops().volumeAtmoLoop(kBreedingLoop, level, seconds);
}

void FluteSpots::callGhost() {
    mGhost.removeMarker();
    // Shared by listening and playing. The hush set on the vessel here is lifted only in
    // ghostGone, so each call must end there.
    mVessel.setHushed(Vessel::Hush::Ghost, true);
    duckLoops(kLoopsWhileListening, kDuckSeconds);
}

/// Whether or not the ghost came, the sounds come back.
void FluteSpots::ghostGone() {
    // Reached from DuchComplete when the ghost has come, and from the unsummoned callback when it
    // has not. Finishing the spot comes last, after all levels are on their way back.
    mVessel.setHushed(Vessel::Hush::Ghost, false);
    music().volumeMusic(1, kDuckSeconds);
    atmoLoops().volumeAtmoLoop(kAtmosphere, 1, kDuckSeconds);
    duckLoops(1, kDuckSeconds);
    mGhost.finish();
}

} // namespace q3::louka
