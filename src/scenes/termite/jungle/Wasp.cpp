/*
 * Moves the wasp between hive, waiting spot and two flowers by showing one flight clip at a time
 * in the holder and letting the labels inside that clip trigger the next step. At a flower the
 * order is hover(), then sip() and lick(), then depart(), and leaveFlower() picks the next flight.
 * mAt is where a flight starts, mHeading where it goes or is wanted next, and mHovering is nonzero
 * only while it feeds. The load in mPollen outlives each clip, so newly placed overlays take their
 * alpha from it.
 */
#include "scenes/termite/jungle/Wasp.h"

#include "assets/Assets.h"
#include "effects/Textures.h"
#include "effects/emitters/Smoke3.h"
#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/jungle/Area.h"
#include "scenes/termite/jungle/Flowers.h"
#include "scenes/termite/jungle/Layout.h"
#include "state/States.h"

#include <fmt/format.h>

namespace q3::jungle {

namespace {

constexpr std::string_view kLoop = "Jungle/VcelaLetLoop";
constexpr double kLoopDownSeconds = 0.2;
constexpr double kLoopUpSeconds = 0.5;
constexpr double kLoopUpTo = 0.7;
constexpr double kLoopInSeconds = 1.5;
constexpr double kChannelFadeSeconds = 0.5;
/// Flights that it takes briskly.
constexpr double kBriskFps = 40;
/// At the fourth "VosaCeka" of a wait it gives up and goes home.
constexpr int kPatience = 2;

/// The flights that have a sound of their own, and how long until the loop comes up again.
struct FlightRow {
    std::string_view flight;
    std::string_view sound;
    double raiseAfter = 0;
    bool brisk = false;
};
// Flights without a row, such as "Vosa03", keep the clip's own speed and start no sound in fly().
// An empty sound, as for "Vosa21", also skips the timed rise of the loop.
constexpr FlightRow kFlights[] = {
    {"Vosa01", "Jungle/Kytky/VcelaLet2", 4.6, true}, {"Vosa12", "Jungle/Kytky/VcelaLet3", 4.6, true},
    {"Vosa02", "Jungle/Kytky/VcelaLet6", 4.6, true}, {"Vosa21", {}, 0, true},
    {"Vosa11", "Jungle/Kytky/VcelaLet1", 1.6},       {"Vosa22", "Jungle/Kytky/VcelaLet1", 1.6},
};
constexpr std::string_view kDeparture = "Jungle/Kytky/VcelaLet1";
constexpr std::string_view kSipSound = "Jungle/Kytky/CmelSos01v";
constexpr int kSipVariants = 3;

constexpr std::string_view kOnProboscis = "PylSosak";
constexpr std::string_view kOnBody = "PylTelo";
constexpr std::string_view kBlur = "PylBlur";
constexpr int kBodyHovering = 2;

/// Where pollen puffs from each flower.
constexpr Point kPuffAt[] = {{667, 628}, {935, 685}};
constexpr int kPollenClips = 4;

constexpr Point kSmokeAt{455, 618};
constexpr int kSmokeParticles = 60;
constexpr double kSmokeAlpha = 0.5;
constexpr double kSmokeRate = 6;
constexpr Plume kSmokePlume{.minEndX = -200,
                            .rndEndX = -50,
                            .minEndY = -10,
                            .rndEndY = 20,
                            .lowScale = 0.15,
                            .highScale = 0.5,
                            .minSpeed = 0.004};

// Searches depth first and returns the first match: a child's own name is tested before its
// contents. Null means that the object is not placed at the moment.
DisplayObject* findInside(const Container& container, std::string_view name) {
    for (int i = 0; i < container.numChildren(); ++i) {
        DisplayObject* child = container.childAt(i).get();
        if (child->name() == name)
            return child;
        if (const auto* inner = dynamic_cast<const Container*>(child))
            if (DisplayObject* found = findInside(*inner, name))
                return found;
    }
    return nullptr;
}

double flowerVolume() {
    return assets().getSoundGroupVolumeByName(kFlowerGroup);
}

} // namespace

Wasp::Wasp(ScriptedScene& scene, ClipSlot& holder, Container& near, Area& area)
    : Feature(scene), mHolder(holder), mArea(area),
      mSmoke(near.emplaceChild<Smoke3>(kSmokeParticles, effectTexture("Univerzal/Gui/Smoke1"), kSmokePlume)) {
    mSmoke->setPosition(kSmokeAt.x, kSmokeAt.y);
    mSmoke->setAlpha(kSmokeAlpha);
    mSmoke->setRate(kSmokeRate);
    mPuffs = near.emplaceChild<Container>();
    // A puff that has played out goes, so that they do not pile up.
    onFrame([this] {
        // Runs backwards because a removal shifts the later indices: taking out puff 2 leaves 1
        // and 0 where they were.
        for (int i = mPuffs->numChildren() - 1; i >= 0; --i)
            if (const auto* puff = dynamic_cast<const TimelineMovie*>(mPuffs->childAt(i).get());
                !puff->isPlaying())
                mPuffs->removeChildAt(i)->dispose();
    });

    onRelease("Ul", [this] {
        sensors().disableSensor("Ul");
        mSmoke->setEnabled(false);
        fly(kHive, kSpot);
    });
    onRelease("Vosa0", [this] {
        sensors().disableSensor("Vosa0");
        fly(mAt, kHive);
    });
    onLabel("Vosa0", [this] { reachSpot(); });
    onLabel("VosaCeka", [this] { restless(); });
    onLabel("Kvet1", [this] { hover(1); });
    onLabel("Kvet2", [this] { hover(2); });
    onLabel("Sos", [this] { sip(); });
    onLabel("Sos2", [this] { lick(); });
    // The sender is passed on because leaveFlower() may have to stop that very clip.
    onLabel("Odlet", [this](TimelineMovie& sender) { leaveFlower(sender); });
    onLabel("sndVcela4", [this] { sound("Jungle/Kytky/VcelaLet4"); });
    onLabel("sndVcela5", [this] {
        sound("Jungle/Kytky/VcelaLet5");
        raiseLoopAfter(3);
    });
    onLabel("sndVcela7", [this] {
        sound("Jungle/Kytky/VcelaLet7");
        raiseLoopAfter(4);
    });
    onLabel("VosaUl", [this] { home(); });
    // Each flight clip brings overlays of its own, so they get the present load as they are
    // placed.
    onPlaced({kOnProboscis, kOnBody, kBlur}, [this](DisplayObject& placed) { onPlacedPollen(placed); });
    // The hive answers only while the wasp is in, and the wasp only while it waits and has had no
    // restless pass yet.
    onAnyEnter([this](std::string_view label) {
        if (reachOf(label) == Reach::Upper)
            sensors().disableSensors({"Ul", "Vosa0"});
        else if (reachOf(label) == Reach::Flowers && !out())
            sensors().enableSensor("Ul");
        else if (reachOf(label) == Reach::Flowers && waitsFresh())
            sensors().enableSensor("Vosa0");
    });
    onLeave("P16", [](int toward) {
        if (toward == 7)
            sensors().disableSensors({"Ul", "Vosa0"});
    });
}

Wasp::~Wasp() = default;

bool Wasp::out() const {
    return !mHolder.empty();
}

void Wasp::fly(int from, int to) {
    // The clip's name is built from both places, so going from flower 1 to flower 2 shows
    // "Vosa12"; a clip has to exist for each pair used.
    TimelineMovie& flight = mHolder.show(fmt::format("Vosa{}{}", from, to));
    // A rise still pending from the last flight would otherwise bring the loop up in the middle of
    // this one.
    mRaise.cancel();
    atmoLoops().volumeAtmoLoop(kLoop, 0, kLoopDownSeconds);
    const std::string_view name = flight.name();
    const auto* row = std::ranges::find(kFlights, name, &FlightRow::flight);
    if (row != std::end(kFlights)) {
        if (!row->sound.empty()) {
            sound(row->sound);
            raiseLoopAfter(row->raiseAfter);
        }
        if (row->brisk)
            flight.setFps(kBriskFps);
    }
    // With the heading equal to the destination, leaveFlower() finds no further wish on arrival
    // and waits, unless flowerPressed() has changed it meanwhile.
    mHeading = to;
    states().Jungle.vosa = to;
    mWaiting = false;
}

void Wasp::sound(std::string_view name) {
    mChannel = sounds().playSound(name, flowerVolume());
}

/// One pending rise of the loop at most: a new one replaces it.
void Wasp::raiseLoopAfter(double seconds) {
    mRaise.replace(after(seconds, [] { atmoLoops().volumeAtmoLoop(kLoop, kLoopUpTo, kLoopUpSeconds); }));
}

void Wasp::reachSpot() {
    sensors().enableSensor("Vosa0");
    if (!mHolder.empty())
        mHolder.clip().stop();
    mAt = kSpot;
    mWaitCount = 0;
    mWaiting = true;
    atmoLoops().playAtmoLoop(kLoop, 1, kLoopInSeconds);
}

void Wasp::restless() {
    if (!mWaiting)
        return;
    // The old count is compared, so 0, 1 and 2 stay and 3 sends it home. The first pass already
    // makes waitsFresh() false.
    if (mWaitCount++ > kPatience) {
        sensors().disableSensor("Vosa0");
        fly(mAt, kHive);
    }
}

// Setting mHovering is what lets sip() and lick() act; the flight stands still until depart()
// plays it again.
void Wasp::hover(int flower) {
    mHovering = flower;
    if (TimelineMovie* clip = body())
        clip->gotoAndStop(kBodyHovering);
    if (!mHolder.empty())
        mHolder.clip().stop();
}

void Wasp::sip() {
    if (mHovering == 0)
        return;
    // The overlays and the sound depend on the sip being taken, the puff below does not.
    if (mPollen.sip()) {
        showPollen();
        sounds().playSoundVariation(kSipSound, kSipVariants);
    }
    puff(mHovering);
}

void Wasp::lick() {
    if (mHovering == 0)
        return;
    const Pollen::Load load = mPollen.lick(mHovering);
    if (!mPollen.full())
        showPollen();
    // A partial load keeps it feeding. Otherwise mAt must be taken from mHovering first, because
    // depart() resets that to 0.
    if (load != Pollen::Load::Partial) {
        mAt = mHovering;
        depart();
    }
}

// Clearing mHovering makes sip() and lick() ignore labels that still come while the clips play on.
void Wasp::depart() {
    mHovering = 0;
    if (!mHolder.empty())
        mHolder.clip().play();
    sound(kDeparture);
    if (TimelineMovie* clip = body())
        clip->play();
}

// Decides where to go from the flower: home with a full load, on to another flower asked for
// meanwhile, or nowhere. After fly(0, 1) both mAt and mHeading are 1, so it waits; had flower 2
// been pressed on the way, mHeading would be 2 and "Vosa12" follows. The sender is stopped only
// where no new flight has been shown.
void Wasp::leaveFlower(TimelineMovie& sender) {
    sounds().stopChannel(mChannel, kChannelFadeSeconds);
    if (mPollen.full()) {
        const bool pollinates = mPollen.pollinates(mAt);
        fly(mAt, kHive);
        if (pollinates)
            feature<Flowers>().pollinate(mAt);
    } else if (mHeading > 0 && mHeading != mAt) {
        fly(mAt, mHeading);
    } else {
        mWaitCount = 0;
        mWaiting = true;
        sender.stop();
    }
}

void Wasp::home() {
    // The pending rise goes first, so that it cannot reach for the loop after it has been stopped.
    mRaise.cancel();
    atmoLoops().stopAtmoLoop(kLoop);
    // An empty holder is what out() reads as being in the hive.
    mHolder.clear();
    mArea.enableIn(Zone::Flowers, "Ul");
    mPollen.empty();
    mSmoke->setEnabled(true);
}

void Wasp::flowerPressed(int flower) {
    puff(flower);
    // The test of out() has to come first, since only then is there a clip to ask. While busy, the
    // press is kept as a wish, and only for a flower other than the one at mAt.
    const bool busy = !out() || mHolder.clip().isPlaying() || mHovering != 0;
    if (busy) {
        if (flower != mAt)
            mHeading = flower;
        return;
    }
    sensors().disableSensor("Vosa0");
    // Pressing the flower where it already waits is allowed too: it flies "Vosa11" or "Vosa22".
    fly(mAt, flower);
}

// The flower must be 1 or 2, the two entries of kPuffAt.
void Wasp::puff(int flower) {
    const Point at = kPuffAt[flower - 1];
    addMovie(*mPuffs, fmt::format("Pyl{}", rng().below(kPollenClips)), at);
}

void Wasp::showPollen() const {
    for (const std::string_view name : {kOnProboscis, kOnBody})
        if (DisplayObject* pollen = findInside(mHolder, name))
            pollen->setAlpha(mPollen.alpha());
}

void Wasp::onPlacedPollen(DisplayObject& object) const {
    object.setAlpha(mPollen.alpha());
}

// The body has no lookup of its own: it is found as the parent of its pollen overlay, and is null
// until that overlay is placed.
TimelineMovie* Wasp::body() const {
    DisplayObject* pollen = findInside(mHolder, kOnBody);
    return pollen ? dynamic_cast<TimelineMovie*>(pollen->parent()) : nullptr;
}

} // namespace q3::jungle
