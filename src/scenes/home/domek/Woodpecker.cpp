#include "scenes/home/domek/Woodpecker.h"

#include "scenes/home/domek/Layout.h"
#include "scenes/home/domek/Soundtrack.h"
#include "scenes/home/domek/Tutorial.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::domek {

namespace {

constexpr std::string_view kListen = "DatelFletna";
constexpr int kListenMs = 5000;
constexpr int kKnocks = 6;
// It begins at one of its bars, so that no two visits sound alike.
constexpr int kBars = 20;
constexpr int kFramesPerBar = 50;

} // namespace

Woodpecker::Woodpecker(ScriptedScene& scene, Container& meadow)
    : Feature(scene), mSpot(scene, meadow, states().Domek.naslouchal,
                            {.marker = "Datel", .at = {1328, 770}, .hotspots = {"Datel"}}) {
    TimelineMovie& bird = meadow.emplaceChild<ClipSlot>()->show("Datel", {{1299, 789}});
    if (states().Domek.videlIntro)
        bird.gotoAndPlay(std::max(1, kFramesPerBar * rng().below(kBars)));

    // At "P7" the dog has the first say.
    onEnter({"P8", "P27"}, [this] { approach(); });
    faceAt("P27", kLeft);
    onLeave({"P7", "P8", "P27"}, [this] { mSpot.close(); });
    onLeave("P7", [] { gnome().requirePoseDirection = 0; });

    onDrop(Items::fletna, [this](const Drop& drop) { return takeFlute(drop); });
    onAction(kListen, [this](int waypoint) { listen(waypoint); });
    onLabel("NaslouchaStart", [this] { beginHearing(); });
    onListenEnding([this] { endHearing(); });
    onListenComplete([] { gnome().setEnabled(true); });
}

void Woodpecker::approach() {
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

bool Woodpecker::takeFlute(const Drop& drop) {
    const bool onBird = drop.on("Datel");
    if (!onBird && !drop.onVisibleGnome())
        return false;
    if (gnome().isStandingAt(kRightOfWoodpecker) || gnome().isStandingAt(kBesideDog)) {
        listen(gnome().WPCurrentId());
        return true;
    }
    if (onBird) {
        gnome().walkToAndDo(kRightOfWoodpecker, kListen);
    } else if (gnome().isStandingAt(kUnderWoodpecker)) {
        gnome().setForceRun(true);
        gnome().walkToAndDo(kRightOfWoodpecker, kListen);
        gnome().setForceRun(false);
    } else {
        gnome().ne();
    }
    drop.giveBack();
    return true;
}

void Woodpecker::listen(int waypoint) {
    FluteSpot::endTutorial();
    gnome().setEnabled(false);
    gnome().listenFluete(Directions::DIRECTION_UP, waypoint == kRightOfWoodpecker ? kLeft : kRight,
                         kListenMs);
    music().volumeMusic(0.2, 1);
    atmoLoops().volumeAtmoLoop(Soundtrack::kMeadowLoop, 0.4, 1);
}

void Woodpecker::beginHearing() {
    mHearing = true;
    sensors().disableSensor("Datel");
    swapDatelSounds();
    states().Domek.naslouchal = true;
}

void Woodpecker::endHearing() {
    if (!std::exchange(mHearing, false))
        return;
    feature<Soundtrack>().restoreMeadow(1);
    swapDatelSounds();
    sensors().enableSensor("Datel");
}

} // namespace q3::domek
