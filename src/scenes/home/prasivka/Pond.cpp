/*
 * Runs the pond as a loop of fish clips, in which the end of one clip chooses the next. A touch
 * adds a ring and plays a note, and the next fish clip looks for the newest ring to come up at.
 * The gnome's reflection is switched on and off by the waypoints he enters and leaves.
 */
#include "scenes/home/prasivka/Pond.h"

#include "scenes/home/prasivka/Layout.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

#include <algorithm>
#include <cmath>

namespace q3::prasivka {

namespace {

constexpr Point kFishHome{1513, 902};
constexpr Point kMirroredStars{1200, 886};

// The water is a keyboard of nine notes; the outer two reach to the banks.
constexpr double kFirstNoteX = 1100;
constexpr double kNoteWidth = 66;
constexpr double kLastNote = 8;

// The waypoints from which the gnome shows in the water.
constexpr int kBeforeBank = 5;
constexpr int kBankStart = 6;
constexpr int kBankEnd = 16;
constexpr int kAboveBank = 23;

} // namespace

Pond::Pond(ScriptedScene& scene, Container& layer)
    : Feature(scene), mFish(layer.emplaceChild<ClipSlot>()), mReflection(layer.emplaceChild<Container>()),
      mRings(layer.emplaceChild<Container>()) {
    replaceRybaAnim();
    mirrorStars(layer);

    onLabel({"RybaKonec", "RybaHladinaKonec"}, [this] { replaceRybaAnim(); });
    onPress({"Ryba1", "Ryba2", "Ryba3", "Ryba4"},
            [this, &layer](const Touch& touch) { splash(touch.locationIn(layer)); });
    // A ring disposes of itself when its clip ends, so the ring container holds just the rings
    // still spreading.
    onLabel("KruhKonec", [](DisplayObject& ring) { ring.removeAndDispose(); });

    onEnter("P6", [this] { mirrorGnome(); });
    onLeave({"P6", "P22"}, [this](int next) {
        if (next == kBeforeBank || next == kWatchingPlace)
            gnome().disableReflection();
        else if (next == kAboveBank)
            mirrorGnome();
    });
}

void Pond::mirrorGnome() {
    gnome().enableReflection(mReflection);
}

void Pond::mirrorGnomeIfNear(int waypoint) {
    // Waypoints 6 to 16 and 21 to 23 count as near. This serves a gnome put down there from a
    // save, without a walk past the bank.
    if ((waypoint >= kBankStart && waypoint <= kBankEnd) ||
        (waypoint >= kWatchingPlace && waypoint <= kAboveBank))
        mirrorGnome();
}

/// The mirrored stars are as far away as the real ones, so they undo the layer's pan and zoom.
void Pond::mirrorStars(Container& layer) {
    const auto stars = addImage(layer, "Prasivka/PrasivkaMain/OdrazHvezdy", {kMirroredStars});
    stars->setVisible(!states().Chram.hvezdy);
    onLayout([stars, &layer] {
        stars->setPosition(kMirroredStars - layer.position());
        // The inverse scale cancels the layer's own: at a layer scale of 0.5 the image gets 2, and
        // the product is 1.
        stars->setScale(1 / layer.scaleX(), 1 / layer.scaleY());
    });
}

void Pond::replaceRybaAnim() {
    // The side picks the pair and the random bit one of the two, so the first clip is 2 or 3, the
    // next 0 or 1, and so on in turn.
    const int variant = (mRybaSide > 0 ? 2 : 0) + rng().below(2);
    // The last child is the newest ring. With no ring left the fish jumps at its home place.
    if (const int rings = mRings->numChildren(); rings > 0)
        mFish->show(fmt::format("RybaHladina{}", variant), {mRings->childAt(rings - 1)->position()});
    else
        mFish->show(fmt::format("Ryba{}", variant), {kFishHome});
    mRybaSide = -mRybaSide;
}

void Pond::splash(Point at) {
    addMovie(*mRings, "Kruhy", at);
    sounds().playSound(fmt::format("Prasivka/RybaZvuk{}", splashNote(at.x)), rng().between(0.8, 1));
}

int Pond::splashNote(double x) {
    // An x of 1300 gives 200 / 66 = 3.03, so note 3. An x of 1096 gives -1 before clamping and
    // becomes 0; 1711 gives 9 and becomes 8.
    return static_cast<int>(std::clamp(std::floor((x - kFirstNoteX) / kNoteWidth), 0.0, kLastNote));
}

} // namespace q3::prasivka
