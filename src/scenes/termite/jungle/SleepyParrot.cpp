/*
 * Lets the little parrot's clip drive itself: a label reached in the clip calls a handler, which
 * picks the next frame from the fruits' ripeness, the wasp's heading, the fruits eaten and chance.
 * Once full, it falls asleep on the left side. The fruit count and the sleep flag live in
 * states().Jungle, from which sleepOn() resumes a later visit, while mSnore belongs to this object
 * and fades from snore to snore. The hotspots follow the frame, so a turn or a bite switches off
 * the one for its side.
 */
#include "scenes/termite/jungle/SleepyParrot.h"

#include "assets/Assets.h"
#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/jungle/Area.h"
#include "scenes/termite/jungle/Flowers.h"
#include "scenes/termite/jungle/Layout.h"
#include "scenes/termite/jungle/Wasp.h"
#include "state/States.h"

namespace q3::jungle {

namespace {

// Frames of its clip beyond those the flowers know.
constexpr int kLooksRight = kParrotEyes2;
constexpr int kTurnsLeft = 4;
constexpr int kLooksLeft = kParrotEyes1;
constexpr int kFallsAsleep = 7;
constexpr int kAsleep = 8;
constexpr int kWakes = 9;
constexpr int kGlancesLeft = 10;
constexpr int kTurnsRight = 11;
constexpr int kGlancesRight = 12;
constexpr int kLooksRightAgain = 3;

/// Fruits that put it to sleep.
constexpr int kFill = 2;
constexpr double kTurnChance = 0.4;
constexpr double kGlanceChance = 0.5;
constexpr double kWakeChance = 0.5;

constexpr double kSnoreOnEntry = 0.6;
constexpr double kSnoreAsleep = 1;
constexpr double kSnoreDisturbed = 1.2;
constexpr double kSnoreDrop = 0.2;
constexpr double kSnoreStartChance = 0.15;
constexpr double kSnoreStart = 0.2;
constexpr std::string_view kSnoreIn = "Jungle/Kytky/PapouchMalejSpi01v";
constexpr int kSnoreInVariants = 3;
constexpr std::string_view kSnoreOut = "Jungle/Kytky/PapouchMalejSpi02v";
constexpr int kSnoreOutVariants = 1;

// A shrug makes it flutter: so many frames a second at first, for so long, then its usual pace.
constexpr double kFlutterFps = 60;
constexpr double kFlutterSeconds = 2;

constexpr Point kBadgeFrom{786, 659};
constexpr Point kBadgeTo{786, 616};

/// A snore at that level, as loud as the flower floors sound from where he is.
double snoreVolume(double level) {
    // Levels above 1 are louder than the group itself: 1.2 at a group volume of 0.5 gives 0.6.
    return level * assets().getSoundGroupVolumeByName(kFlowerGroup);
}

} // namespace

SleepyParrot::SleepyParrot(ScriptedScene& scene, Container& near, Area& area, Flowers& flowers, Wasp& wasp)
    : Feature(scene), mArea(area), mFlowers(flowers), mWasp(wasp),
      mClip(near.childByName("Papouch1").cast<TimelineMovie>()) {
    onLabel("Pap1KoukaVlevo", [this] { mayTurnLeft(); });
    onLabel("Pap1KoukaVpravo", [this] { mayTurnRight(); });
    onLabel("Pap1Vpravo", [this] { looksRight(); });
    onLabel("Pap1Vlevo", [this] { looksLeft(); });
    onLabel("Pap1ZereVpravo", [this] { mFlowers.bitten(2); });
    onLabel("Pap1ZereVlevo", [this] { mFlowers.bitten(1); });
    onLabel("Pap1ZralVpravo", [this] { ate(true); });
    onLabel("Pap1ZralVlevo", [this] { ate(false); });
    onLabel("Pap1Usnul", [this] { fellAsleep(); });
    onLabel("sndSpi1", [this] { snore(); });
    onLabel("sndSpi2", [this] { snoreLess(); });
    onRelease({"Papouch1L", "Papouch1R"}, [this] { tapped(); });
    onRelease("PapouchSpi", [this] { tappedAsleep(); });

    onAnyEnter([this](std::string_view label) {
        if (reachOf(label) == Reach::Upper)
            sensors().disableSensors({"Papouch1R", "Papouch1L", "PapouchSpi"});
        if (reachOf(label) != Reach::Flowers)
            return;
        const int now = frame();
        // The hotspot that fits the shown frame comes back. While the parrot turns or eats none
        // does, and the handler that ends the movement enables it instead.
        if (states().Jungle.papSpi)
            sensors().enableSensor("PapouchSpi");
        else if (now == kLooksRight || now == kLooksRightAgain || now == kGlancesRight)
            sensors().enableSensor("Papouch1R");
        else if (now == kLooksLeft || now == kGlancesLeft)
            sensors().enableSensor("Papouch1L");
    });
    onLeave("P16", [](int toward) {
        if (toward == 7)
            sensors().disableSensors({"Papouch1R", "Papouch1L", "PapouchSpi"});
    });
}

SleepyParrot::~SleepyParrot() = default;

/// Asleep from an earlier visit.
void SleepyParrot::sleepOn() {
    if (!states().Jungle.papSpi)
        return;
    // At a loss of 0.2 for each sndSpi2 this lasts about three snores before it falls silent.
    mSnore = kSnoreOnEntry;
    mClip->jumpToFrame(kAsleep);
    sensors().enableSensor("PapouchSpi");
}

int SleepyParrot::frame() const {
    return mClip->currentFrame();
}

bool SleepyParrot::full() const {
    return states().Jungle.jidlo >= kFill;
}

void SleepyParrot::become(int next) {
    mClip->jumpToFrame(next);
}

void SleepyParrot::mayTurnLeft() {
    // A flower 2 in fruit keeps it on the right. Otherwise any one reason is enough to turn, and
    // full() is among them because it can fall asleep only on the left.
    if (mFlowers.frameOf(2) < Flowers::kFruiting2 && (mWasp.heading() == 1 || rng().chance(kTurnChance) ||
                                                      mFlowers.frameOf(1) > Flowers::kBloom1 || full())) {
        become(kTurnsLeft);
        sensors().disableSensor("Papouch1R");
    }
}

void SleepyParrot::mayTurnRight() {
    // The mirror of mayTurnLeft() but without full(), since a full parrot has no need to leave the
    // side where it falls asleep.
    if (mFlowers.frameOf(1) < Flowers::kFruiting1 &&
        (mWasp.heading() == 2 || rng().chance(kTurnChance) || mFlowers.frameOf(2) > Flowers::kBloom2)) {
        become(kTurnsRight);
        sensors().disableSensor("Papouch1L");
    }
}

void SleepyParrot::looksRight() {
    // A ripe fruit goes before any glance. The hotspot stays off during the bite, until ate()
    // enables it again.
    if (mFlowers.frameOf(2) == Flowers::kRipe2 && !mFlowers.holding()) {
        become(kParrotEats2);
        sensors().disableSensor("Papouch1R");
        return;
    }
    // Chance does not pick frame 3 twice running: coming from it, the parrot goes back to frame 1
    // unless the wasp or a ripe fruit on flower 1 makes it glance.
    if (mWasp.heading() == 1 || mFlowers.frameOf(1) == Flowers::kRipe1)
        become(kGlancesRight);
    else if (frame() == kParrotEats2 || (frame() != kLooksRightAgain && rng().chance(kGlanceChance)))
        become(kLooksRightAgain);
    else
        become(kLooksRight);
    mArea.enableIn(Zone::Flowers, "Papouch1R");
}

void SleepyParrot::looksLeft() {
    if (mFlowers.frameOf(1) == Flowers::kRipe1 && !mFlowers.holding()) {
        become(kParrotEats1);
        sensors().disableSensor("Papouch1L");
        return;
    }
    // Tested after the ripe fruit, so even a full parrot eats first. The flag is set before the
    // clip has finished falling asleep, so that leaving meanwhile still finds it asleep on the
    // next visit.
    if (full()) {
        sensors().disableSensor("Papouch1L");
        become(kFallsAsleep);
        states().Jungle.papSpi = true;
        return;
    }
    // A wasp bound for flower 2 brings the glance every time, while chance alone does not bring it
    // twice in a row.
    if (mWasp.heading() == 2 || frame() == kParrotEats1 ||
        (frame() != kGlancesLeft && rng().chance(kGlanceChance)))
        become(kGlancesLeft);
    else
        become(kLooksLeft);
    mArea.enableIn(Zone::Flowers, "Papouch1L");
}

void SleepyParrot::ate(bool right) {
    const int eaten = ++states().Jungle.jidlo;
    if (right) {
        mArea.enableIn(Zone::Flowers, "Papouch1R");
        // There is no falling asleep from the right: the full parrot glances, and mayTurnLeft()
        // later sends it over.
        become(eaten >= kFill ? kGlancesRight : kLooksRight);
    } else if (eaten >= kFill) {
        // On the left the second fruit puts it to sleep at once, and its hotspot stays off as
        // looksLeft() left it.
        become(kFallsAsleep);
        states().Jungle.papSpi = true;
    } else {
        become(kLooksLeft);
        mArea.enableIn(Zone::Flowers, "Papouch1L");
    }
}

void SleepyParrot::fellAsleep() {
    mSnore = kSnoreAsleep;
    become(kAsleep);
    if (full())
        global().addAchievement("SpiciPapouch", *mClip->parent(), kBadgeFrom, kBadgeTo);
}

void SleepyParrot::snore() {
    if (mSnore > 0)
        sounds().playSoundVariation(kSnoreIn, kSnoreInVariants, snoreVolume(mSnore));
}

void SleepyParrot::snoreLess() {
    if (mSnore > 0) {
        sounds().playSoundVariation(kSnoreOut, kSnoreOutVariants, snoreVolume(mSnore));
        mSnore -= kSnoreDrop;
    } else if (rng().chance(kSnoreStartChance)) {
        // Out of silence, about one sndSpi2 in seven sets a faint level that the next sndSpi1
        // makes heard.
        mSnore = kSnoreStart;
    }
}

void SleepyParrot::tapped() {
    if (frame() == kLooksRight) {
        become(kGlancesRight);
    } else if (frame() == kLooksLeft) {
        become(kGlancesLeft);
    } else {
        // Here it is not in a resting look, for instance already glancing, so a tap changes no
        // frame and just quickens the clip.
        gnome().nevi();
        mClip->speedUp(kFlutterFps, kFlutterSeconds, TimelineMovie::kDefaultFps);
    }
}

void SleepyParrot::tappedAsleep() {
    // The first tap usually just raises the level to 1.2. The next one can wake it, at even odds,
    // if it comes before sndSpi2 has lowered the level to 1.
    if (mSnore > kSnoreAsleep && rng().chance(kWakeChance)) {
        become(kWakes);
        // One fruit still counts as eaten, so a single further one fills it again.
        states().Jungle.jidlo = 1;
        states().Jungle.papSpi = false;
        sensors().disableSensor("PapouchSpi");
    }
    mSnore = kSnoreDisturbed;
}

} // namespace q3::jungle
