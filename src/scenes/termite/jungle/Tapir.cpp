/*
 * Steps the tapir's clip from frame to frame: labels in the clip call handlers that read the
 * current frame or flower 1, often roll a chance, and jump the clip on. Taps enter through the
 * same frames. The clip's frame is the tapir's only state here, while flower 1's progress is
 * shared through states().Jungle.kytka1, which has to be kept in step with the flower's clip.
 */
#include "scenes/termite/jungle/Tapir.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/jungle/Area.h"
#include "scenes/termite/jungle/Flowers.h"
#include "state/States.h"

namespace q3::jungle {

namespace {

constexpr double kSuckChance = 0.6;
constexpr double kGrowChance = 0.4;
constexpr double kFidgetChance = 0.2;
/// Below this and above the fidget chance it lies down.
constexpr double kLieDownChance = 0.4;
constexpr double kSleepOnChance = 0.7;
/// How often it snores or mumbles aloud.
constexpr double kSoundChance = 0.1;
constexpr std::string_view kSnore = "Jungle/Kytky/TapirSpi01v";
constexpr int kSnoreVariants = 2;
constexpr std::string_view kMumble = "Jungle/Kytky/TapirMuml12v";
constexpr int kMumbleVariants = 1;

} // namespace

Tapir::Tapir(ScriptedScene& scene, Container& near, Area& area, Flowers& flowers)
    : Feature(scene), mArea(area), mFlowers(flowers), mClip(near.childByName("Tapir").cast<TimelineMovie>()) {
    // The saved flag brings the tapir back with the sucker on, without replaying the landing.
    if (states().Jungle.tapirPrisaty)
        mClip->jumpToFrame(kCarrying);
    onLabel("Tapir", [this] { idle(); });
    onLabel("TapirSaje", [] { states().Jungle.kytka1 = Flowers::kSucked; });
    onLabel("TapirCural", [this] {
        mClip->jumpToFrame(kIdle);
        mArea.enableIn(Zone::Flowers, "Tapir");
    });
    onLabel("TapirPrisaty", [this] { carrying(); });
    onLabel("TapirSpi", [this] { dozing(); });
    onLabel("sndTapirMuml", [] {
        if (rng().chance(kSoundChance))
            sounds().playSoundVariation(kMumble, kMumbleVariants);
    });
    onRelease("Tapir", [this] { tapped(); });

    onAnyEnter([this](std::string_view label) {
        if (reachOf(label) == Reach::Upper) {
            sensors().disableSensors({"Tapir", "PrisavkaTapir"});
        } else if (reachOf(label) == Reach::Flowers) {
            sensors().enableSensor("Tapir");
            if (!states().Jungle.tapirPrisaty)
                sensors().enableSensor("PrisavkaTapir");
        }
    });
    onLeave("P16", [](int toward) {
        if (toward == 7)
            sensors().disableSensors({"Tapir", "PrisavkaTapir"});
    });
}

Tapir::~Tapir() = default;

// A plant is sucked with chance 0.6 and a bare flower regrows with chance 0.4; in other frames
// nothing happens until the label comes round again.
void Tapir::idle() {
    const int flower = mFlowers.frameOf(1);
    if (flower == Flowers::kPlant && rng().chance(kSuckChance)) {
        become(kSucking);
    } else if (flower == Flowers::kBare && rng().chance(kGrowChance)) {
        states().Jungle.kytka1 = Flowers::kPlant;
        mFlowers.flower(1).jumpToFrame(Flowers::kGrowing);
    }
}

void Tapir::carrying() {
    if (mClip->currentFrame() == kCarrying) {
        // One roll decides between three outcomes: 0.1 fidgets, 0.3 lies down, and 0.4 or more
        // stays as it is.
        const double chance = rng().next();
        if (chance < kFidgetChance)
            become(kFidgeting);
        else if (chance < kLieDownChance)
            become(kLyingDown);
    } else {
        mClip->jumpToFrame(kCarrying);
        mArea.enableIn(Zone::Flowers, "Tapir");
    }
    // It helps flower 1 along, unless fruit C is about.
    const int flower = mFlowers.frameOf(1);
    // A bare flower starts growing in either case, but its record moves to budding only without
    // fruit C.
    if (flower == Flowers::kBare) {
        mFlowers.flower(1).jumpToFrame(Flowers::kGrowing);
        if (Flowers::noFruitC())
            states().Jungle.kytka1 = Flowers::kBudding;
    } else if (flower == Flowers::kPlant && Flowers::noFruitC()) {
        states().Jungle.kytka1 = Flowers::kBudding;
    }
}

void Tapir::dozing() {
    // Lying down leads to sleep without a roll; after that each pass sleeps on with chance 0.7,
    // else it wakes.
    if (mClip->currentFrame() == kLyingDown || rng().chance(kSleepOnChance)) {
        mClip->jumpToFrame(kSleeping);
        if (rng().chance(kSoundChance))
            sounds().playSoundVariation(kSnore, kSnoreVariants);
    } else {
        mClip->jumpToFrame(kWaking);
    }
}

void Tapir::tapped() {
    switch (mClip->currentFrame()) {
    case kIdle: become(kSucking); break;
    case kCarrying: become(kFidgeting); break;
    case kLyingDown:
    case kSleeping: become(kWaking); break;
    default: break;
    }
    gnome().nevi();
}

// The sensor goes off with the jump so that a second tap cannot cut the new frame short;
// carrying() and "TapirCural" turn it on again.
void Tapir::become(int frame) {
    mClip->jumpToFrame(frame);
    sensors().disableSensor("Tapir");
}

void Tapir::struck() {
    mClip->jumpToFrame(kStuck);
}

} // namespace q3::jungle
