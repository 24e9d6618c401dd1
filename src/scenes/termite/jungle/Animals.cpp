/*
 * Runs the animals as small state machines whose state is the current frame of their clips. A
 * label reached in a clip picks its next frame, and a tap can start a sound, which is passed on to
 * the grey parrot if he is free. Both depend on the zone kept in Area, which enable and disable
 * also set as the gnome comes and goes. A tap that starts a movement mostly switches the hotspot
 * off, and the label that brings the animal back to rest switches it on again.
 */
#include "scenes/termite/jungle/Animals.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/jungle/Area.h"
#include "scenes/termite/jungle/GreyParrot.h"

namespace q3::jungle {

namespace {

// The sounds of the game, numbered as the grey parrot's frames that imitate them.
constexpr int kWormSound = 7;
constexpr int kCocoonSound = 8;
constexpr int kGnawerSound = 9;
constexpr int kScreamerSound = 10;
constexpr int kWoodpeckerSound = 11;

// The worm: hidden, coming out, out, sounding on 4 or 5, going in.
constexpr int kWormHidden = 1;
constexpr int kWormComing = 2;
constexpr int kWormOut = 3;
constexpr int kWormSounds = 4;
constexpr int kWormGoing = 6;
// The screamer: down, fidgeting on 2 or 3, going up, up, screaming, going down.
constexpr int kScreamerDown = 1;
constexpr int kScreamerFidgets = 2;
constexpr int kScreamerRises = 4;
constexpr int kScreamerUp = 5;
constexpr int kScreamerScreams = 7;
constexpr int kScreamerSinks = 9;
constexpr double kFidgetChance = 0.1;
// The woodpecker: away, arriving, there, pecking on 4 to 6.
constexpr int kWoodpeckerAway = 1;
constexpr int kWoodpeckerComing = 2;
constexpr int kWoodpeckerThere = 3;
constexpr int kWoodpeckerPecks = 4;
// The gnawer: idle, a silent start, sounding; the second gnawer startled on 2 or 3.
constexpr int kGnawerIdle = 1;
constexpr int kGnawerStarts = 2;
constexpr int kGnawerSounds = 3;
// A termite: hidden, peeking, out, hiding.
constexpr int kTermiteHidden = 1;
constexpr int kTermitePeeks = 2;
constexpr int kTermiteOut = 3;
constexpr int kTermiteHides = 4;
constexpr double kTermiteHideChance = 0.4;

constexpr std::string_view kAll[] = {"Kokon",   "Papouch2", "Hryzec2", "Hryzec1", "Cervik",
                                     "Skrekal", "Termit1",  "Termit2", "Datlik"};

} // namespace

Animals::Animals(ScriptedScene& scene, Container& near, Area& area, GreyParrot& parrot)
    : Feature(scene), mNear(near), mArea(area), mParrot(parrot) {
    // Among the animals the worm stays out and, once gone in, comes straight out again. With the
    // gnome elsewhere the same labels send it in and leave it hidden.
    onLabel("CervikVylezl", [this] { clip("Cervik").jumpToFrame(kWormOut); });
    onLabel("Cervik", [this] { clip("Cervik").jumpToFrame(among() ? kWormOut : kWormGoing); });
    onLabel("CervikPryc", [this] { clip("Cervik").jumpToFrame(among() ? kWormComing : kWormHidden); });
    // The tap switched this hotspot off; it comes back only if the gnome is still in the zone when
    // the label arrives.
    onLabel("Kokon", [this] { mArea.enableIn(Zone::Animals, "Kokon"); });
    onLabel("Hryzec1", [this] {
        clip("Hryzec1").jumpToFrame(kGnawerIdle);
        mArea.enableIn(Zone::Animals, "Hryzec1");
    });
    onLabel("SkrekalDole", [this] { screamerDown(); });
    onLabel("SkrekalNahore", [this] { screamerUp(); });
    onLabel("Datlik", [this] { woodpecker(); });
    onLabel("Termit1", [this] { termite(clip("Termit1"), "Termit1"); });
    onLabel("Termit2", [this] { termite(clip("Termit2"), "Termit2"); });
    onLabel("Hryzec2", [this] {
        clip("Hryzec2").jumpToFrame(kGnawerIdle);
        mArea.enableIn(Zone::Animals, "Hryzec2");
    });

    onRelease("Cervik", [this] { tapWorm(); });
    onRelease("Kokon", [this] {
        // A tap while the parrot isn't free changes nothing and leaves the hotspot on for another
        // try.
        if (!mParrot.free())
            return;
        clip("Kokon").gotoAndPlay(2);
        sensors().disableSensor("Kokon");
        sound(kCocoonSound);
    });
    onRelease("Hryzec1", [this] { tapGnawer(); });
    onRelease("Skrekal", [this] { tapScreamer(); });
    onRelease("Datlik", [this] { tapWoodpecker(); });
    for (const std::string_view name : {"Termit1", "Termit2"})
        onRelease(name, [this, name] {
            clip(name).jumpToFrame(kTermiteHides);
            sensors().disableSensor(name);
        });
    onRelease("Hryzec2", [this] {
        clip("Hryzec2").jumpToFrame(kGnawerStarts + rng().below(2));
        sensors().disableSensor("Hryzec2");
    });

    // Labels that reach the flowers or leave the zone unchanged do nothing here; the onLeave
    // handlers below deal with walking out of the animals' zone.
    onAnyEnter([this](std::string_view label) {
        if (reachOf(label) == Reach::Animals)
            enable();
        else if (reachOf(label) == Reach::Upper)
            sensors().disableSensors({"Kokon", "Datlik", "Hryzec1", "Papouch2", "Skrekal", "Cervik"});
    });
    onLeave("P7", [this](int toward) {
        if (toward == 8)
            hideTermite(clip("Termit1"), "Termit1");
    });
    // Reaching P8 leaves the zone as it was, so the direction decides: setting off toward 9
    // enables the animals before he arrives there.
    onLeave("P8", [this](int toward) {
        hideTermite(clip("Termit1"), "Termit1");
        if (toward == 9)
            enable();
    });
    onLeave("P9", [this](int toward) {
        hideTermite(clip("Termit1"), "Termit1");
        if (toward == 6 || toward == 8)
            disable();
    });
    onLeave({"P11", "P12"}, [this] { hideTermite(clip("Termit2"), "Termit2"); });
    onLeave("P18", [this] { disable(); });
    // Only the way to 22 leads out of the zone. It counts as Upper while he walks, until the label
    // at 22 makes it Flowers.
    onLeave("P23", [this](int toward) {
        if (toward == 22)
            disable();
    });
}

Animals::~Animals() = default;

// Looks the clip up afresh on each call; the name must belong to a timeline movie among the
// children of mNear, as the result is dereferenced directly.
TimelineMovie& Animals::clip(std::string_view name) const {
    return *mNear.childByName(name).cast<TimelineMovie>();
}

bool Animals::among() const {
    return mArea.zone() == Zone::Animals;
}

// The zone is set first, so that handlers run by the jumps below already find him among the
// animals. The woodpecker and the screamer get their hotspots only when at rest in view; otherwise
// their own labels switch them on later.
void Animals::enable() {
    mArea.setZone(Zone::Animals);
    sensors().enableSensors({"Kokon", "Papouch2", "Hryzec2", "Hryzec1", "Cervik"});
    for (const std::string_view name : {"Termit1", "Termit2"})
        if (clip(name).currentFrame() == kTermitePeeks)
            sensors().enableSensor(name);
    if (clip("Datlik").currentFrame() == kWoodpeckerThere)
        sensors().enableSensor("Datlik");
    if (clip("Skrekal").currentFrame() == kScreamerUp)
        sensors().enableSensor("Skrekal");
    if (clip("Cervik").currentFrame() == kWormHidden)
        clip("Cervik").jumpToFrame(kWormComing);
}

// Only the zone and the hotspots change at once. The worm, the screamer and the woodpecker
// withdraw when their next label finds him gone.
void Animals::disable() {
    mArea.setZone(Zone::Upper);
    for (const std::string_view name : kAll)
        sensors().disableSensor(name);
}

void Animals::sound(int id) {
    mParrot.heard(id);
}

// A hidden worm comes out whether or not the parrot is free. The hotspot stays on, and the frame
// test makes taps during its sound or movement do nothing.
void Animals::tapWorm() {
    TimelineMovie& worm = clip("Cervik");
    if (worm.currentFrame() == kWormHidden) {
        worm.jumpToFrame(kWormComing);
    } else if (worm.currentFrame() == kWormOut && mParrot.free()) {
        sound(kWormSound);
        worm.jumpToFrame(kWormSounds + rng().below(2));
    }
}

// The hotspot goes off in both cases, and the label Hryzec1 brings the gnawer back to idle.
// Without a free parrot it makes only the silent start, so the game hears nothing.
void Animals::tapGnawer() {
    TimelineMovie& gnawer = clip("Hryzec1");
    sensors().disableSensor("Hryzec1");
    if (among() && mParrot.free()) {
        gnawer.jumpToFrame(kGnawerSounds);
        sound(kGnawerSound);
    } else {
        gnawer.jumpToFrame(kGnawerStarts);
    }
}

void Animals::screamerDown() {
    TimelineMovie& screamer = clip("Skrekal");
    if (among()) {
        screamer.jumpToFrame(kScreamerRises);
        sensors().disableSensor("Skrekal");
    } else if (screamer.currentFrame() == kScreamerDown) {
        // One draw settles both whether it fidgets and how: 0.05 gives frame 2, 0.15 gives frame
        // 3, and 0.5 leaves it still.
        const double chance = rng().next();
        if (chance < 2 * kFidgetChance) {
            screamer.jumpToFrame(chance < kFidgetChance ? kScreamerFidgets : kScreamerFidgets + 1);
            sensors().disableSensor("Skrekal");
        }
    } else {
        screamer.jumpToFrame(kScreamerDown);
    }
}

// Coming up and ending a scream both settle at kScreamerUp, where the hotspot comes on. Once
// there, further labels change nothing while he stays.
void Animals::screamerUp() {
    TimelineMovie& screamer = clip("Skrekal");
    if (!among()) {
        screamer.jumpToFrame(kScreamerSinks);
        sensors().disableSensor("Skrekal");
    } else if (screamer.currentFrame() != kScreamerUp) {
        screamer.jumpToFrame(kScreamerUp);
        sensors().enableSensor("Skrekal");
    }
}

// Down, it only fidgets and needs no free parrot; on other frames it screams, but only for a free
// one.
void Animals::tapScreamer() {
    TimelineMovie& screamer = clip("Skrekal");
    if (screamer.currentFrame() == kScreamerDown) {
        screamer.jumpToFrame(kScreamerFidgets + rng().below(2));
        sensors().disableSensor("Skrekal");
    } else if (mParrot.free()) {
        screamer.jumpToFrame(kScreamerScreams);
        sound(kScreamerSound);
        sensors().disableSensor("Skrekal");
    }
}

// Arriving and pecking both end at kWoodpeckerThere, since any frame but away and there leads to
// it. With the gnome gone it jumps straight to away, from whatever frame it is on.
void Animals::woodpecker() {
    TimelineMovie& bird = clip("Datlik");
    const int frame = bird.currentFrame();
    if (among()) {
        if (frame == kWoodpeckerAway) {
            bird.jumpToFrame(kWoodpeckerComing);
        } else if (frame != kWoodpeckerThere) {
            bird.jumpToFrame(kWoodpeckerThere);
            sensors().enableSensor("Datlik");
        }
    } else if (frame != kWoodpeckerAway) {
        bird.jumpToFrame(kWoodpeckerAway);
    }
}

void Animals::tapWoodpecker() {
    TimelineMovie& bird = clip("Datlik");
    if (bird.currentFrame() == kWoodpeckerAway) {
        bird.jumpToFrame(kWoodpeckerComing);
        sensors().disableSensor("Datlik");
    } else if (mParrot.free()) {
        bird.jumpToFrame(kWoodpeckerPecks + rng().below(3));
        sound(kWoodpeckerSound);
        sensors().disableSensor("Datlik");
    }
}

// Each label moves the termite one step through hidden, peeking, out and hiding. Out, it goes on
// with a chance of 0.4 a label and otherwise stays; the default case takes it from hiding back to
// hidden.
void Animals::termite(TimelineMovie& clip, std::string_view hotspot) {
    switch (clip.currentFrame()) {
    case kTermiteHidden: clip.jumpToFrame(kTermitePeeks); break;
    case kTermitePeeks:
        clip.jumpToFrame(kTermiteOut);
        mArea.enableIn(Zone::Animals, hotspot);
        break;
    case kTermiteOut:
        if (rng().chance(kTermiteHideChance)) {
            clip.jumpToFrame(kTermiteHides);
            sensors().disableSensor(hotspot);
        }
        break;
    default: clip.jumpToFrame(kTermiteHidden); break;
    }
}

// Only a termite that is fully out is sent away; one already hiding isn't started over.
void Animals::hideTermite(TimelineMovie& clip, std::string_view hotspot) {
    if (clip.currentFrame() == kTermiteOut) {
        clip.jumpToFrame(kTermiteHides);
        sensors().disableSensor(hotspot);
    }
}

} // namespace q3::jungle
