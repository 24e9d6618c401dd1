#include "scenes/spout/krater/surface/Crabs.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/krater/SoundFactor.h"

namespace q3::krater {

namespace {

struct CrabRow {
    std::string_view path;
    std::string_view clip;
    Point pivot;
    Point at;
};

/// By index in the list.
constexpr std::array<CrabRow, Crabs::kCount> kCrabs{{
    {"Krater/Krab1", "Krab1", {0, 0}, {1510, 934.9}},
    {"Krater/Krab2", "Krab2", {0, 0}, {1595, 855.8}},
    {"Krater/Krab3", "Krab3", {-10, 0}, {1225, 808.2}},
}};

constexpr std::string_view kHabitLabels[] = {"Stoji", "Krok", "Stop", "Chuze", "Turn", "Jump", "Hide"};
constexpr int kFrightened = 2;
constexpr int kFright = 20;
constexpr double kHotspotTop = -30;
constexpr double kHotspotHeight = 40;
constexpr double kMunchBase = 0.4;
constexpr double kMunchSpread = 0.6;
constexpr int kMunchVariants = 9;
/// Each crab ducks at its own moment within this long of a shake.
constexpr double kDuckSpread = 0.5;

// Poses, facing forward.
constexpr int kStand = 1;
constexpr int kWalk = 5;
constexpr int kBurrow = 7;
constexpr int kHideOne = 8;
constexpr int kHideTwo = 9;

} // namespace

Crabs::Crabs(ScriptedScene& scene, Container& layer) : Feature(scene), mLayer(layer) {
    for (int index = 0; index < kCount; ++index) {
        mNames.at(index) = fmt::format("Krab{}", index + 1);
        onPress(mNames.at(index), [this, index] { touch(index); });
    }
    onLabel("sndMlask", [this] {
        const double volume = kMunchBase + kMunchSpread * rng().next();
        sounds().playSoundVariation("Krater/KrabMlask01v", kMunchVariants,
                                    feature<SoundFactor>().volumeMod * volume);
    });
    for (const std::string_view label : kHabitLabels) {
        onLabel(label, [this, label](DisplayObject& sender) {
            if (spout::KrabiCesta* crab = crabOf(sender))
                mHabits.onLabel(*crab, label);
        });
    }
    onLabel("Otres", [this] { duck(); });
}

Ref<DisplayObject> Crabs::place(int index) {
    const CrabRow& row = kCrabs.at(index);
    mKrabiCesty.at(index) =
        mLayer->emplaceChild<spout::KrabiCesta>(row.path, row.clip, index, row.pivot.x, row.pivot.y);
    mKrabiCesty.at(index)->setPosition(row.at);
    return mKrabiCesty.at(index);
}

Hotspot Crabs::hotspotRow(int index) const {
    const double width = mKrabiCesty.at(index)->krab().width();
    return {mNames.at(index), {-width / 2, kHotspotTop, width, kHotspotHeight}, Cursor::Button};
}

/// A hotspot's number is the waypoint it leads to: a crab's is found by its name instead.
void Crabs::giveHotspot(int index, ISensor& hotspot) {
    mKrabiCesty.at(index)->setSensor(hotspot);
}

spout::KrabiCesta* Crabs::crabOf(const DisplayObject& sender) const {
    const Container* pose = sender.parent();
    if (!pose)
        return nullptr;
    const int index = pose->numId();
    if (index < 0 || index >= kCount || &mKrabiCesty.at(index)->krab() != pose)
        return nullptr;
    return mKrabiCesty.at(index).get();
}

void Crabs::touch(int index) {
    if (!mHabits.touch(*mKrabiCesty.at(index)))
        gnome().nevi();
}

/// Near its path's start it stands; early on its way out it burrows; a little further it turns back, or walks
/// on; further still it hides or burrows; beyond, it only panics.
void Crabs::frighten() {
    spout::KrabiCesta& crab = *mKrabiCesty.at(kFrightened);
    crab.panika = kFright;
    const int frame = crab.currentFrame();
    const bool forward = crab.direction() > 0;
    if (frame < 10) {
        crab.changeKrabFrame(kStand);
    } else if ((frame < 25 && forward) || (!forward && frame > 30)) {
        crab.changeKrabFrame(kBurrow);
    } else if (frame < 40 && forward) {
        crab.turn();
        crab.changeKrabFrame(kWalk);
    } else if (frame < 80) {
        crab.changeKrabFrame(kWalk);
    } else if (frame < 120) {
        // Backward the hiding pose, forward the burrowing one.
        crab.changeKrabFrame(forward ? kBurrow : kHideTwo);
    }
}

void Crabs::duck() {
    for (const Ref<spout::KrabiCesta>& crab : mKrabiCesty) {
        const int pose = rng().next() < 0.5 ? kHideOne : kHideTwo;
        after(kDuckSpread * rng().next(), [crab, pose] { crab->changeKrabFrame(pose); });
    }
}

} // namespace q3::krater
