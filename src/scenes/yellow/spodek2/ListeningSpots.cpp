/*
 * Runs two spots where the gnome listens through the flute, and quiets the cave meanwhile.
 * Entering and leaving P0 and P3 opens and closes them, and a flute dropped on a spot or on him
 * starts one. The spot's callbacks take its marker away, hush the cave, restore the sound and
 * bring the marker back. hush() and unhush() have to come in pairs, because one undoes the other's
 * scaling.
 */
#include "scenes/yellow/spodek2/ListeningSpots.h"

#include "scenes/kit/Kit.h"
#include "scenes/yellow/spodek2/Layout.h"
#include "scenes/yellow/spodek2/SteamLeaks.h"
#include "state/States.h"

namespace q3::spodek2 {

namespace {

constexpr double kListeningMs = 6000;
/// While he listens the monkeys are this much quieter.
constexpr double kHushed = 0.2;

FluteRow spotRow(std::string_view name, Point at, int waypoint, int side) {
    return {.marker = name,
            .at = at,
            .scale = 0.8,
            .alpha = 0.4,
            .hotspots = {name},
            .stands = {{waypoint, side}},
            .listening = {.direction = Directions::DIRECTION_UP, .ms = static_cast<int>(kListeningMs)},
            .bar = FluteRow::Bar::Returns,
            .inUse = FluteRow::InUse::Open};
}

// Multiplies the present volume, so each group returns to its own level: 0.5 × 0.2 gives 0.1 while
// he listens, and 0.1 × 5 gives 0.5 afterwards.
void scaleGroups(double factor) {
    for (const std::string_view group : {"Op1", "Op2"})
        assets().setSoundGroupVolume(group, assets().getSoundGroupVolumeByName(group) * factor);
}

} // namespace

ListeningSpots::ListeningSpots(ScriptedScene& scene, Container& layer, SteamLeaks& leaks)
    : Feature(scene), mLeaks(leaks), mLeft(scene, layer, spotRow("PoslechL", {450, 324}, kLeftSpot, kLeft),
                                           {.listen = [this] { mLeft.removeMarker(); },
                                            .listening = [this] { hush(); },
                                            .listenEnding = [this] { unhush(); },
                                            .listenComplete = [this] { mLeft.addMarker(); }}),
      mRight(scene, layer, spotRow("PoslechR", {1092, 332}, kLadderTop, kRight),
             {.listen = [this] { mRight.removeMarker(); },
              .listening = [this] { hush(); },
              .listenEnding = [this] { unhush(); },
              .listenComplete = [this] { mRight.addMarker(); }}) {
    onEnter("P0", [this] { mLeft.open(); });
    onLeave("P0", [this] { mLeft.close(); });
    onEnter("P3", [this] { mRight.open(); });
    onLeave("P3", [this] { mRight.close(); });
    onDrop(Items::fletna, [this](const Drop& drop) { return take(drop); });
    // The listening sound could otherwise play on after the scene is gone.
    onDispose([this] { sounds().stopChannel(mSound); });
}

ListeningSpots::~ListeningSpots() = default;

void ListeningSpots::withdrawRight() {
    mRight.removeMarker();
}

void ListeningSpots::offerRight() {
    mRight.open();
}

bool ListeningSpots::take(const Drop& drop) const {
    // Off both spots, the flute dropped on the gnome serves the spot that he stands at.
    const bool onGnome = !drop.on("PoslechL") && !drop.on("PoslechR") && drop.onVisibleGnome();
    const FluteSpot* spot = nullptr;
    // A drop on the gnome counts only where a marker shows. The marker is gone while he listens,
    // so a second drop on him is refused then.
    if (drop.on("PoslechL") || (onGnome && mLeft.marked()))
        spot = &mLeft;
    else if (drop.on("PoslechR") || (onGnome && mRight.marked()))
        spot = &mRight;
    if (!spot)
        return false;
    // Whatever use() answers, the drop counts as taken.
    static_cast<void>(spot->use());
    return true;
}

/// The cave goes quiet, and he hears what the pipes carry: the tub's water, or nothing, at the ladder.
void ListeningSpots::hush() {
    music().volumeMusic(kHushed, 2);
    atmoLoops().volumeAtmoLoop(kAtmosphere, 0.4, 1.5);
    scaleGroups(kHushed);
    // The leaks are asked before following is switched off below, and their loops are turned down
    // directly.
    for (const SteamLeaks::Leak leak : {SteamLeaks::Pipe, SteamLeaks::Trunk})
        if (mLeaks.following(leak))
            atmoLoops().volumeAtmoLoop(SteamLeaks::loop(leak), kHushed, 1);
    mLeaks.setFollowing(false);

    std::string_view sound = "Spodek2/NadobaNaslouchani08";
    if (gnome().positionId() == kLadderTop)
        sound =
            states().Spodek2.trubka == AtTub ? "Spodek2/NadobaNaslouchani09" : "Spodek2/NadobaNaslouchani10";
    mSound = sounds().playSound(sound);
}

void ListeningSpots::unhush() const {
    music().volumeMusic(1, 2);
    scaleGroups(1 / kHushed);
    atmoLoops().volumeAtmoLoop(kAtmosphere, 1, 1.5);
    // Following comes back before the leaks are asked. Each loop then returns to its current
    // loudness() and not to a fixed volume, since the elbow's place decides which leak blows.
    mLeaks.setFollowing(true);
    if (mLeaks.following(SteamLeaks::Trunk))
        atmoLoops().volumeAtmoLoop(SteamLeaks::loop(SteamLeaks::Trunk), mLeaks.loudness(SteamLeaks::Trunk),
                                   0.2);
    if (mLeaks.following(SteamLeaks::Pipe))
        atmoLoops().volumeAtmoLoop(SteamLeaks::loop(SteamLeaks::Pipe), mLeaks.loudness(SteamLeaks::Pipe), 1);
}

} // namespace q3::spodek2
