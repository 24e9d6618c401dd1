/*
 * Lets the gnome hear the woodpecker through his flute, and decides what happens when the flute is
 * dropped on the bird or on him. Entering P8 or P27 opens the flute spot and may bring up a
 * tutorial hint; leaving closes the spot. While he listens, the bird's sensor is off and its
 * knocks are exchanged for their second versions. That exchange is a toggle on shared assets, so
 * each start of listening must be matched by one end.
 */
#include "scenes/home/domek/Woodpecker.h"

#include "scenes/home/domek/Layout.h"
#include "scenes/home/domek/Soundtrack.h"
#include "scenes/home/domek/Tutorial.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::domek {

namespace {

constexpr std::string_view kListen = "DatelFletna";
constexpr int kKnocks = 6;
// It begins at one of its bars, so that no two visits sound alike.
constexpr int kBars = 20;
constexpr int kFramesPerBar = 50;

/// No spirit: he only listens, and the woodpecker stays in view.
FluteRow row() {
    return {
        .marker = "Datel",
        .at = {1328, 770},
        .hotspots = {"Datel"},
        .stands = {{kRightOfWoodpecker, kLeft}, {kBesideDog, kRight}},
        .listenAction = kListen,
        .listening =
            {.direction = Directions::DIRECTION_UP,
             .ms = 5000,
             .ducking = {.music = 0.2, .musicSeconds = 1, .atmosphere = 0.4, .atmosphereSeconds = 1}},
        .atmosphere = Soundtrack::kMeadowLoop,
        .bar = FluteRow::Bar::Returns,
        .inUse = FluteRow::InUse::Open,
        .heard = FluteRow::Heard::WhenListening,
        .tutorial = FluteRow::Tutorial::Ends,
    };
}

} // namespace

Woodpecker::Woodpecker(ScriptedScene& scene, Container& meadow)
    : Feature(scene), mSpot(scene, meadow, states().Domek.naslouchal, row(),
                            {.listening = [] { hearThroughFlute(true); },
                             .listenEnding =
                                 [this] {
                                     feature<Soundtrack>().restoreMeadow(1);
                                     hearThroughFlute(false);
                                 }}) {
    TimelineMovie& bird = meadow.emplaceChild<ClipSlot>()->show("Datel", {{1299, 789}});
    // Bar 0 would give frame 0, so it is raised to 1; bar 3 starts at frame 150. Until the intro
    // has been seen, the clip plays from where show() starts it.
    if (states().Domek.videlIntro)
        bird.gotoAndPlay(std::max(1, kFramesPerBar * rng().below(kBars)));

    // At "P7" the dog has the first say.
    onEnter({"P8", "P27"}, [this] { approach(); });
    faceAt("P27", kLeft);
    onLeave({"P7", "P8", "P27"}, [this] { mSpot.close(); });
    onLeave("P7", [] { gnome().requirePoseDirection = 0; });

    onDrop(Items::fletna, [this](const Drop& drop) { return takeFlute(drop); });
}

void Woodpecker::approach() {
    // The first hint is not started from here: at step 0 the spot simply opens without one.
    if (states().Domek.tutorial >= Tutorial::FirstHintShown)
        feature<Tutorial>().showTutorial();
    openSpot();
}

void Woodpecker::swapDatelSounds() {
    for (int knock = 1; knock <= kKnocks; ++knock) {
        const std::string name = fmt::format("Domek/Datel/Datel030{}", knock);
        assets().swapSoundVersion(name, name + "b");
    }
}

/// While he listens the knocks sound as the flute hears them, and the bird takes no second flute.
void Woodpecker::hearThroughFlute(bool hearing) {
    sensors().setSensorEnabled("Datel", !hearing);
    swapDatelSounds();
}

bool Woodpecker::takeFlute(const Drop& drop) {
    const bool onBird = drop.on("Datel");
    if (!onBird && !drop.onVisibleGnome())
        return false;
    // These are the two stands named in row(), so the spot can act at once and the flute is not
    // given back.
    if (gnome().isStandingAt(kRightOfWoodpecker) || gnome().isStandingAt(kBesideDog)) {
        mSpot.act(gnome().WPCurrentId());
        return true;
    }
    if (onBird) {
        gnome().walkToAndDo(kRightOfWoodpecker, kListen);
    } else if (gnome().isStandingAt(kUnderWoodpecker)) {
        // The forced run is switched off right after this call, so that it does not carry over to
        // later walks.
        gnome().setForceRun(true);
        gnome().walkToAndDo(kRightOfWoodpecker, kListen);
        gnome().setForceRun(false);
    } else {
        gnome().ne();
    }
    // Every path that gets this far returns the flute, whether or not he sets off, and still
    // reports the drop as handled.
    drop.giveBack();
    return true;
}

} // namespace q3::domek
