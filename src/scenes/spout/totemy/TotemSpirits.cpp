/*
 * Runs the three totems' flute spots: listening, calling a spirit, and clearing up once it has
 * gone. A dropped flute is handed by takeFlute() to one of the spots, whose callbacks return here
 * to play a call or to show the spirit. The actions and the flute's label lower the sounds and
 * remove the ripples for all three alike; the spirit's end label leads to spiritGone(), which
 * restores them. The spots share a single spirit display and a single call channel, and a totem's
 * index 0 to 2 selects its row, spot, flag and height throughout.
 */
#include "scenes/spout/totemy/TotemSpirits.h"

#include "game/core/Scene.h"
#include "game/gui/Fletna.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/totemy/Layout.h"
#include "state/States.h"

namespace q3::totemy {

namespace {

// One totem's waypoint, ripple, clip and label names, and sounds. The rows are in the order of the
// totem indices that Layout's heightOf() uses, so they must not be rearranged alone.
struct SpiritRow {
    int stand;
    std::string_view marker;
    Point ripple;
    std::string_view spirit;
    std::string_view end;
    std::string_view head;
    std::string_view listening;
    std::string_view summoning;
    /// Where the spirit's trail stands, by the totem's height.
    std::array<Point, 7> places;
};

const std::array<SpiritRow, 3> kRows{{
    {kLeftSpot,
     "Totem1",
     {1149, 576},
     "Duch1",
     "Duch1End",
     "Hlava1",
     "Totemy/SpTotemLevyDuch",
     "Totemy/SpTotemLevyVyvolani",
     {{{841, -73}, {846, -31}, {848, 19}, {852, 56}, {853, 89}, {857, 132}, {857, 173}}}},
    {kMiddleSpot,
     "Totem2",
     {1359, 554},
     "Duch2",
     "Duch2End",
     "Hlava2",
     "Totemy/SpTotemProstredniDuch",
     "Totemy/SpTotemProstredniVyvolani",
     {{{1019, -65}, {1017, 12}, {1016, 27}, {1016, 65}, {1016, 105}, {1015, 144}, {1014, 181}}}},
    {kRightSpot,
     "Totem3",
     {1551, 592},
     "Duch3",
     "Duch3End",
     "Hlava3",
     "Totemy/SpTotemPravyDuch",
     "Totemy/SpTotemPravyVyvolani",
     {{{1494, -45}, {1493, -2}, {1488, 43}, {1485, 84}, {1480, 122}, {1475, 159}, {1469, 202}}}},
}};

/// The flute's drop hotspots of each totem.
constexpr std::string_view kDropSpots[][2] = {{"P14", ""}, {"P15", ""}, {"P16", "P17"}};

constexpr int kFluteMs = 4000;
constexpr double kSpiritFps = 12;
constexpr double kSpiritScale = 0.5;
constexpr double kSpiritAlpha = 0.9;
constexpr double kQuietAmbience = 0.01;
constexpr double kListenMusicSeconds = 3.5;
constexpr double kDuckSeconds = 2.5;
constexpr double kCallDuckSeconds = 3.5;
constexpr double kBackSeconds = 3;
constexpr double kCallFadeSeconds = 1;

// Returns a reference into the saved record instead of a copy, so that the spot is given the
// record's own flag.
bool& heardFlag(StatesTotemy& record, int totem) {
    switch (totem) {
    case 0: return record.slyselDucha1;
    case 1: return record.slyselDucha2;
    default: return record.slyselDucha3;
    }
}

FluteRow spotRow(const SpiritRow& spirit) {
    return {.marker = spirit.marker,
            .at = spirit.ripple,
            .stands = {{spirit.stand, kRight}},
            .listening = {.direction = Directions::DIRECTION_UP, .ms = kFluteMs, .playAlongMs = kFluteMs},
            .playing = {.direction = Directions::DIRECTION_UP, .ms = kFluteMs},
            .shot = kTotemsView,
            .atmosphere = kAtmosphere,
            .inUse = FluteRow::InUse::Open,
            .heard = FluteRow::Heard::WhenListening,
            .tuneStarts = FluteRow::TuneStarts::WhenListening};
}

// Only the music's fade is the caller's choice: 3.5 seconds for listening, 2.5 for playing. The
// ambience sinks almost to nothing in 2.5 either way.
void duck(double musicSeconds) {
    music().volumeMusic(loweredMusic(), musicSeconds);
    atmoLoops().volumeAtmoLoop(kAtmosphere, kQuietAmbience, kDuckSeconds);
}

} // namespace

TotemSpirits::TotemSpirits(ScriptedScene& scene, Container& layer)
    : Feature(scene),
      mLayer(layer), mSpots{FluteSpot(scene, layer, heardFlag(states().Totemy, 0), spotRow(kRows[0]),
                                      {.listening = [this] { playCall(kRows[0].listening); },
                                       .summon = [this] { summon(0); }}),
                            FluteSpot(scene, layer, heardFlag(states().Totemy, 1), spotRow(kRows[1]),
                                      {.listening = [this] { playCall(kRows[1].listening); },
                                       .summon = [this] { summon(1); }}),
                            FluteSpot(scene, layer, heardFlag(states().Totemy, 2), spotRow(kRows[2]),
                                      {.listening = [this] { playCall(kRows[2].listening); },
                                       .summon = [this] { summon(2); }})},
      mSpirit(scene) {
    addHeads();
    addWalkLabels();
    addCalls();
    onDrop(Items::fletna, [this](const Drop& drop) { return takeFlute(drop); });
    // The call's sound could outlast the scene, so it is faded out over a second.
    onDispose([this] { sounds().stopChannel(mCall, kCallFadeSeconds); });
}

TotemSpirits::~TotemSpirits() = default;

void TotemSpirits::addKruhy() {
    for (FluteSpot& spot : mSpots)
        spot.addMarker();
}

void TotemSpirits::removeKruhy() {
    for (FluteSpot& spot : mSpots)
        spot.removeMarker();
}

/// Each head has two looks: the one for a totem at its right height, and the other.
void TotemSpirits::addHeads() {
    for (int totem = 0; totem < 3; ++totem)
        onPlaced(kRows.at(static_cast<std::size_t>(totem)).head, [totem](Container& head) {
            // Removing child 0 leaves the look for the right height, removing child 1 leaves the
            // other. The heights are read at each placing, so a head that is placed again follows
            // the record.
            head.removeChildAt(standsRight(states().Totemy, totem) ? 0 : 1);
        });
}

void TotemSpirits::addWalkLabels() {
    for (int totem = 0; totem < 3; ++totem) {
        const int stand = kRows.at(static_cast<std::size_t>(totem)).stand;
        // The left and right totems each answer to two neighbouring waypoints, the middle one only
        // to its stand.
        Names labels = waypointName(stand);
        if (stand == kLeftSpot)
            labels = {"P13", "P14"};
        else if (stand == kRightSpot)
            labels = {"P16", "P17"};
        onEnter(labels, [this, totem] {
            mSpots.at(static_cast<std::size_t>(totem)).glowIfHeard();
            addKruhy();
        });
    }
    // The ripples go only when he leaves the totems' stretch at either end, here toward waypoint
    // 12 and below toward the spouts' path. Between the totems they stay.
    onLeave("P13", [this](int next) {
        if (next == kLeftSpot - 1)
            removeKruhy();
    });
    onLeave("P17", [this](int next) {
        if (next == kSpoutsPath)
            removeKruhy();
    });
}

/// What the three spots share as the gnome lifts the flute: the sounds go down, the ripples away.
void TotemSpirits::addCalls() {
    onAction("ListenFluete", [this] {
        duck(kListenMusicSeconds);
        removeKruhy();
        fletna().setGlow();
    });
    onAction("PlayFluete", [this] {
        duck(kDuckSeconds);
        removeKruhy();
    });
    onLabel("FletnaStart2", [this] {
        music().volumeMusic(loweredMusic(), kCallDuckSeconds);
        // Brings the ambience to the level meant for a call, for instance 0.3 under the crater's
        // theme, where duck() asks for 0.01.
        atmoLoops().volumeAtmoLoop(kAtmosphere, loweredAmbience(), kCallDuckSeconds);
        // Only the totem at whose stand he is sounds its call; at other waypoints none does.
        for (const SpiritRow& row : kRows)
            if (gnome().WPCurrentId() == row.stand)
                playCall(row.summoning);
    });
    for (int totem = 0; totem < 3; ++totem)
        onLabel(kRows.at(static_cast<std::size_t>(totem)).end, [this, totem] { spiritGone(totem); });
}

// The drop's own place decides first: a totem's hotspot picks that totem, wherever the gnome is.
// Otherwise the flute must land on the visible gnome, and his position picks the spot. A drop
// anywhere else is refused with false.
bool TotemSpirits::takeFlute(const Drop& drop) {
    for (std::size_t totem = 0; totem < mSpots.size(); ++totem)
        for (const std::string_view name : kDropSpots[totem])
            if (!name.empty() && drop.on(name))
                return mSpots.at(totem).use();
    if (!drop.onVisibleGnome())
        return false;
    if (FluteSpot* spot = spotAt(gnome().positionId())) {
        spot->act(gnome().positionId());
        return true;
    }
    // Away from the totems he goes to the first whose spirit he has not heard yet.
    for (FluteSpot& spot : mSpots)
        if (!spot.heard())
            return spot.use();
    // With all three spirits heard, the left totem is the fallback.
    return mSpots.front().use();
}

// Knows only the exact stands 13, 15 and 16; at 14 or 17 it yields null, and takeFlute() goes on
// to choose an unheard totem.
FluteSpot* TotemSpirits::spotAt(int waypoint) {
    for (std::size_t totem = 0; totem < mSpots.size(); ++totem)
        if (kRows.at(totem).stand == waypoint)
            return &mSpots.at(totem);
    return nullptr;
}

void TotemSpirits::summon(int totem) {
    const SpiritRow& row = kRows.at(static_cast<std::size_t>(totem));
    const int height = heightOf(states().Totemy, totem);
    // The height is the index into the places, so it has to lie within 0 to 6. The middle totem at
    // height 2 puts the trail at 1016, 27.
    const Point at = row.places.at(static_cast<std::size_t>(height));
    mSpirit.show(mLayer, row.spirit,
                 {.trail = {at, kSpiritScale, 0, kSpiritAlpha}, .upScale = 2, .fps = kSpiritFps});
    // He stays the spirit's until it has gone, and so does the camera.
    camera().setZoomEnabled(false);
    // At the middle totem he also runs to the right one's stand and must face left, back toward
    // the spirit. The order is forced, and the required direction holds until spiritGone() clears
    // it.
    if (row.stand == kMiddleSpot) {
        gnome().setForceRun(true);
        gnome().onSensorPressed(kRightSpot, Order::Forced);
        gnome().setForceRun(false);
        gnome().requirePoseDirection = kLeft;
    }
}

void TotemSpirits::spiritGone(int totem) {
    music().volumeMusic(1, kBackSeconds);
    // The music returns to full level, but the ambience only to what suits the current music, such
    // as 0.5 under the crater's theme.
    atmoLoops().volumeAtmoLoop(kAtmosphere, ambienceLevel(), kBackSeconds);
    mSpirit.remove();
    gnome().requirePoseDirection = 0;
    mSpots.at(static_cast<std::size_t>(totem)).finish();
    addKruhy();
}

void TotemSpirits::playCall(std::string_view sound) {
    // Only the latest channel is kept, so the fade on disposal reaches just the last call.
    mCall = sounds().playSound(sound);
}

} // namespace q3::totemy
