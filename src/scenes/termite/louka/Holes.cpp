/*
 * Keeps seven holes in step across three places: the saved record, the clip in each slot, and the
 * hotspots that may be touched. plant builds the clips from the record; afterwards labels reached
 * inside the clips drive ripening, mandragoras and withering. FruitPull moves a clip on without
 * changing its saved state, and forgets the record before the plant is gone, so record and clip
 * can differ for a while. Planting therefore checks both.
 */
#include "scenes/termite/louka/Holes.h"

#include "assets/timeline/TimelineMovie.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/camera/Camera.h"
#include "game/gui/Fletna.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/louka/Bumblebee.h"
#include "scenes/termite/louka/FluteSpots.h"
#include "scenes/termite/louka/HoleRecord.h"
#include "scenes/termite/louka/Layout.h"
#include "state/States.h"

#include <algorithm>
#include <cmath>

namespace q3::louka {

namespace {

/// Where each type's clip stands in each hole's holder, by hole and then by type A, B, C, AB, AC, BC.
constexpr Point kOffsets[kHoles][6] = {
    {{0, 0}, {13.65, 0}, {11.5, 9.2}, {3.65, 13.35}, {12.15, 1}, {12.45, 17}},
    {{-15.8, 0}, {0, 0}, {-4.3, 12.4}, {-12.4, 18.35}, {-4.05, 2}, {-4.8, 20}},
    {{-7.5, 0}, {7.8, -1}, {0, 0}, {-2.2, 12.2}, {1, 1}, {0.8, 18}},
    {{-3.75, -2}, {13.15, 0}, {5.35, 0}, {0, 0}, {4.8, 0}, {5.85, 17}},
    {{-13.7, 10}, {4.5, 7.95}, {-0.75, 17.35}, {-8.9, 20}, {4.8, 0}, {-1.25, 26}},
    {{-10.45, 0}, {-5.2, 0}, {-2.3, 0}, {-10.8, 7.8}, {-3.9, 0}, {0, 5}},
    {{-5.45, 0}, {4.15, 0}, {3.25, 3.75}, {-5.8, 7.8}, {3.45, 0}, {3.5, 14.5}},
};
constexpr std::string_view kTypes[] = {"A", "B", "C", "AB", "AC", "BC"};
constexpr int kSwayFrames = 100;
constexpr int kGhostHole = 6;
constexpr double kSongFade = 6;
constexpr double kMandragoraZoom = 0.35;

/// Where the camera looks at a new mandragora: over holes 1 and 2, 3 and 4, or 5 to 7.
Shot mandragoraShot(int hole) {
    if (hole <= 2)
        return {0.7711638303257421, -0.056189290231407917, kMandragoraZoom};
    if (hole <= 4)
        return {-0.06815605641228399, -0.4674479166666667, kMandragoraZoom};
    return {-0.7807895083695794, -0.5065104166666666, kMandragoraZoom};
}

Point offsetOf(int hole, std::string_view type) {
    // The type must be one of kTypes, since the position found is used as an index unchecked;
    // addKytka tests it first. Hole 2 with AC finds index 4 and gives {-4.05, 2}.
    const auto* found = std::ranges::find(kTypes, type);
    return kOffsets[hole - 1][found - std::begin(kTypes)];
}

bool swaying(int state) {
    // A ripe mandragora also counts as ripe, so it is excluded by name.
    return state == kInFlower || (isRipe(state) && state != kMandragoraRipe);
}

std::string holeHotspot(int hole) {
    return "Dira" + std::to_string(hole);
}

std::string flowerHotspot(int hole) {
    return "Kytka" + std::to_string(hole);
}

/// Both places where fruit hangs, which take fruit for planting while the hole is empty.
void setFruitHotspots(int hole, bool enabled) {
    for (const char side : {'L', 'R'}) {
        ISensor& spot = hotspot("Plod" + std::to_string(hole) + side);
        spot.setEnabled(enabled);
        spot.setCursor(Cursor::Auto);
    }
}

void enableFruit(int hole, std::string_view type) {
    ISensor& spot = hotspot(getPlodSensorName(hole, type));
    spot.setEnabled(true);
    spot.setCursor(Cursor::Button);
}

// Tells holeToReseed whether the player still has fruit with A in its type, besides what grows in
// the holes.
bool barHoldsFruitOfA() {
    return std::ranges::any_of(
        std::initializer_list<std::string_view>{Items::plodA, Items::plodAB, Items::plodAC},
        [](std::string_view item) { return inventory().getItem(item) != nullptr; });
}

} // namespace

Holes::Holes(ScriptedScene& scene, const std::array<Container*, kHoles>& holders) : Feature(scene) {
    for (int hole = 1; hole <= kHoles; ++hole)
        mSlots.at(hole - 1) = holders.at(hole - 1)->emplaceChild<ClipSlot>();
    onDrop({Items::plodA, Items::plodB, Items::plodC, Items::plodAB, Items::plodAC, Items::plodBC},
           [this](const Drop& drop) { return plantFrom(drop); });

    onFlower("Vyrostla", [this](int hole) {
        sensors().enableSensor(flowerHotspot(hole));
        changeKytkaState(hole, kInFlower);
    });
    onFlower("Plod", [this](int hole) { ripen(hole); });
    onFlower("PlodZpet", [this](int hole) {
        enableFruit(hole, lastType(hole));
        // Undoes two calls of advance, one at the press and one at the snap back. A flower ripe at
        // frame r went to r + 1 and then r + 2, so two frames back is the ripe one again.
        TimelineMovie& flower = *clip(hole);
        flower.gotoAndStop(flower.currentFrame() - 2);
    });
    onFlower("Mandragora", [this](int hole) { mandragora(hole); });
    onFlower("MandragoraZpet", [this](int hole) {
        sensors().enableSensor(holeHotspot(hole));
        clip(hole)->gotoAndStop(kMandragoraRipe);
    });
    onFlower("MandragoraPryc", [this](int hole) {
        removeKytka(hole);
        sing();
    });
    onFlower("Uschla", [this](int hole) { withered(hole); });
}

void Holes::onFlower(std::string_view label, std::function<void(int hole)> handler) {
    // The label comes from the inner clip, whose parent is the flower that holeOf knows. The label
    // is kept as a view, so callers must pass text that outlives the handler, such as a literal.
    onLabel(label, [this, label, handler = std::move(handler)](DisplayObject& inner) {
        const int hole = inner.parent() ? holeOf(*inner.parent()) : 0;
        if (hole == 0)
            return q3::log("{} from a clip that is no flower of a hole", label);
        handler(hole);
    });
}

void Holes::plant() {
    // A snapshot of all holes, since the choice of a hole to reseed depends on the whole meadow
    // and on the bar. The chosen one gets a flowering A.
    HoleTable table;
    for (int hole = 1; hole <= kHoles; ++hole)
        table.at(hole - 1) = {stateOf(hole), typeOf(hole)};
    if (const auto reseed = holeToReseed(table, barHoldsFruitOfA())) {
        stateOf(*reseed) = kInFlower;
        typeOf(*reseed) = "A";
    }
    for (int hole = 1; hole <= kHoles; ++hole) {
        // A seed saved while growing is shown in flower on return, so its growth is not played
        // again.
        if (stateOf(hole) == kSown)
            stateOf(hole) = kInFlower;
        addKytka(typeOf(hole), stateOf(hole), hole);
    }
}

void Holes::enableAll() {
    for (int hole = 1; hole <= kHoles; ++hole) {
        // Goes by the clip, not the record: a plant that has lost its fruit is saved as empty, yet
        // its hole must not open until the clip is gone.
        if (clip(hole))
            enableKytkaSensors(hole, stateOf(hole), lastType(hole));
        else
            enableEmpty(hole);
    }
}

TimelineMovie* Holes::clip(int hole) const {
    const ClipSlot& slot = *mSlots.at(hole - 1);
    return slot.empty() ? nullptr : &slot.clip();
}

int Holes::holeOf(const DisplayObject& flower) const {
    for (int hole = 1; hole <= kHoles; ++hole) {
        if (clip(hole) == &flower)
            return hole;
    }
    return 0;
}

// Moves the clip alone. The saved state stays as it was until a label handler such as ripen or
// mandragora sets it.
void Holes::grow(int hole, int frame) {
    sensors().disableSensor(flowerHotspot(hole));
    if (TimelineMovie* flower = clip(hole))
        flower->gotoAndStop(frame);
}

TimelineMovie& Holes::advance(int hole) {
    TimelineMovie& flower = *clip(hole);
    flower.gotoAndStop(flower.currentFrame() + 1);
    // Fetched after the step, because the caller needs the inner clip of the new frame. The hole
    // must have a clip.
    return innerClip(flower);
}

// Clears only the record; the clip and the last type stay, and a plant can go on withering with
// them.
void Holes::forget(int hole) {
    stateOf(hole) = kEmpty;
    typeOf(hole).clear();
}

void Holes::removeKytka(int hole) {
    sensors().enableSensor(holeHotspot(hole));
    setFruitHotspots(hole, true);
    forget(hole);
    mSlots.at(hole - 1)->clear();
}

bool Holes::anyMandragora() {
    for (int hole = 1; hole <= kHoles; ++hole) {
        // A mandragora being pulled still counts, since pulling leaves its saved state at ripe.
        if (stateOf(hole) == kMandragoraRipe)
            return true;
    }
    return false;
}

void Holes::addKytka(const std::string& type, int state, int hole) {
    // An unknown type or an empty state clears both fields, so the record never keeps half a
    // plant.
    if (!isFlowerType(type) || state == kEmpty) {
        forget(hole);
        return enableEmpty(hole);
    }
    // Kept apart from the record because forget clears the type there.
    mLastTypes.at(hole - 1) = type;
    TimelineMovie& flower = mSlots.at(hole - 1)->show(type + "KytkaVse", {offsetOf(hole, type)});
    flower.gotoAndStop(state);
    enableKytkaSensors(hole, state, type);
    if (swaying(state))
        innerClip(flower).gotoAndPlay(1 + static_cast<int>(kSwayFrames * rng().next()));
}

void Holes::enableKytkaSensors(int hole, int state, const std::string& type) {
    if (state == kInFlower)
        sensors().enableSensor(flowerHotspot(hole));
    else if (state == kMandragoraRipe)
        sensors().enableSensor(holeHotspot(hole));
    else if (isRipe(state))
        enableFruit(hole, type);
}

void Holes::enableEmpty(int hole) {
    sensors().enableSensor(holeHotspot(hole));
    setFruitHotspots(hole, true);
}

/// Only into an empty hole, dropped on one of its three hotspots.
bool Holes::plantFrom(const Drop& drop) {
    const std::string_view type = fruitType(drop.item.name());
    const std::string_view target = drop.target.name();
    int hole = 0;
    for (int each = 1; each <= kHoles; ++each) {
        const std::string number = std::to_string(each);
        if (target == holeHotspot(each) || target == "Plod" + number + "L" || target == "Plod" + number + "R")
            hole = each;
    }
    // The hotspot alone proves nothing, as it is also enabled under a ripe mandragora; the state
    // rules that out. The clip rules out a plant saved as empty that is still withering.
    if (hole == 0 || !hotspot(holeHotspot(hole)).enabled() || stateOf(hole) > kEmpty || clip(hole))
        return false;

    setFruitHotspots(hole, false);
    sensors().disableSensor(holeHotspot(hole));
    stateOf(hole) = kSown;
    typeOf(hole) = std::string(type);
    addKytka(std::string(type), kSown, hole);
    if (hole == kGhostHole)
        feature<FluteSpots>().ghostHoleTaken();
    drop.target.setEnabled(false);
    inventory().removeItem(drop.item.name(), Motion::Animated, &drop.item);
    return true;
}

void Holes::ripen(int hole) {
    enableFruit(hole, lastType(hole));
    // Taken from the clip's frame, because grow moved only the clip. A clip at frame n is saved
    // and shown as n + 1.
    changeKytkaState(hole, clip(hole)->currentFrame() + 1);
}

/// Only one mandragora at a time, and none once the tea-maker has one or the vessel is free.
void Holes::mandragora(int hole) {
    const bool another = states().Cajovnik.vari || states().Louka.volnyUfo ||
                         inventory().getItem(Items::mandragora) != nullptr || anyMandragora();
    // The plant then withers instead, and the Uschla label later empties its hole.
    if (another)
        return changeKytkaState(hole, kWithering);
    sensors().enableSensor(holeHotspot(hole));
    changeKytkaState(hole, kMandragoraRipe);
    sing();
    if (camera().spring.focusZoom < kMandragoraZoom)
        camera().focusTo(mandragoraShot(hole));
}

void Holes::sing() {
    // Music already playing is left alone, so calling this again does not restart the song.
    if (music().currentMusic())
        return;
    if (atmoLoops().isAtmoLoop(kBreedingLoop)) {
        // The breeding loop fades out over the same six seconds in which the song fades in.
        // Without the loop the song needs no fade.
        feature<Bumblebee>().stopSlechteniLoop(kSongFade);
        music().playMusic(kSong, kSongFade);
    } else {
        music().playMusic(kSong);
    }
}

void Holes::withered(int hole) {
    const bool wasGhostHole = hole == kGhostHole;
    // The slot must be cleared before the ghost's spot hears of it, since an empty hole is what
    // its marker stands for.
    removeKytka(hole);
    if (wasGhostHole)
        feature<FluteSpots>().ghostHoleFreed();
}

void Holes::changeKytkaState(int hole, int state) {
    // Sets record and frame together. The hole must have a clip, and hotspots are left to the
    // caller.
    stateOf(hole) = state;
    clip(hole)->gotoAndStop(state);
}

} // namespace q3::louka
