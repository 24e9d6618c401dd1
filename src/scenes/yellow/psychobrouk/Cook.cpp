/*
 * Runs a character who is smoked out of his house, and his door, from labels sent by clips and by
 * timers. One label sends him out; at each later check a flag and the held chimney decide between
 * another random clip and the way back. Whether the clip slot is filled is the only record of his
 * being out, and the door's answer to the gnome rests on it. The timers send labels too, so a
 * timed step runs through the same handlers as a clip's.
 */
#include "scenes/yellow/psychobrouk/Cook.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/psychobrouk/Chimney.h"
#include "scenes/yellow/psychobrouk/Layout.h"
#include "scenes/yellow/psychobrouk/Scenery.h"

namespace q3::psychobrouk {

namespace {

constexpr Point kCookAt{1263, 763};
constexpr double kWindowSmokeOut = 7;
constexpr double kDoorSmokeOpening = 5;
constexpr double kDoorSmokeOpen = 2;
constexpr double kOutdoorsMs = 11000;
constexpr double kDoorBackMs = 1500;

/// The cook's clips outside, by a draw from 0 to 1: each takes the draws below its bound.
struct OutdoorClip {
    double below;
    std::string_view name;
};

constexpr OutdoorClip kOutdoorClips[] = {
    {0.3, "KucharKasle1"}, {0.5, "KucharKasle2"}, {0.8, "KucharDycha1"}, {1, "KucharDycha2"}};

std::string_view outdoorClip(double draw) {
    for (const auto& [below, name] : kOutdoorClips)
        if (draw < below)
            return name;
    return kOutdoorClips[std::size(kOutdoorClips) - 1].name;
}

/// His coughing (kasle) and mumbling (mele), a variant of each family.
struct Cue {
    std::string_view label;
    std::string_view family;
    int variants;
};

constexpr Cue kCues[] = {
    {"sndKasle5", "Psychobrouk/KucharKasle05v", 3},      {"sndKasle6", "Psychobrouk/KucharKasle06v", 2},
    {"sndKasle7", "Psychobrouk/KucharKasle07v", 2},      {"sndKucharMele05", "Psychobrouk/KucharMele05v", 2},
    {"sndKucharMele06", "Psychobrouk/KucharMele06v", 3},
};

} // namespace

Cook::Cook(ScriptedScene& scene, Scenery& scenery) : Feature(scene), mScenery(scenery) {
    sends({"KucharTest", "DvereOn"});
    onLabel("KucharVen", [this] { runOut(); });
    onLabel("KucharTest", [this] { mMayGoBack = true; });
    onLabel("KucharVenku", [this] { outdoorsEnded(); });
    onLabel("Kasle", [this] { insertAbove(mScenery.plainCovers(), mClip); });
    onLabel("KasleEnd", [this] { replaceKucharAnim("KucharNavrat"); });
    onLabel("KucharZpet", [this] { cameBack(); });
    for (const auto& [label, family, variants] : kCues)
        onLabel(label, [family, variants] { sounds().playSoundVariation(family, variants); });

    onPress("DvereKuchar", [this] { mDoor->play(); });
    onLabel("DvereTest", [this] { doorTested(); });
    // The gnome may have walked off during the wait, so the door hotspot comes back only if he
    // still stands before it.
    onLabel("DvereOn", [] {
        if (gnome().WPCurrentId() == kBeforeDoor)
            sensors().enableSensor("DvereKuchar");
    });
    onLabel("DvereOtevreny", [this] { doorOpened(); });
    onLabel("Zavira", [this] { mDoor->play(); });
    onDispose([this] {
        mReturnTimer.cancel();
        mDoorTimer.cancel();
        mClip->clear();
        discard(mDoor);
    });
}

Cook::~Cook() = default;

void Cook::buildDoor(Container& layer) {
    mDoor = addMovie(layer, "Dvirka", kCookAt);
    mDoor->stop();
}

void Cook::replaceKucharAnim(std::string_view name) {
    const std::string clip(name); // The name may be the present clip's own.
    mClip->show(clip, {kCookAt});
    // Running out and going back he is in the doorway, behind its frame and the door.
    if (clip == "KucharVybiha" || clip == "KucharNavrat")
        insertAbove(mScenery.cookEntrance(), mClip);
    else
        insertAbove(mScenery.plainCovers(), mClip);
}

void Cook::runOut() {
    auto& chimney = feature<Chimney>();
    chimney.forgetTimeout();
    chimney.setWindowRate(kWindowSmokeOut);
    // Lowered for each new stay; 11 seconds later the KucharTest label raises it, unless keepOut
    // has cancelled the timer.
    mMayGoBack = false;
    mDoor->play();
    replaceKucharAnim("KucharVybiha");
    mReturnTimer.replace(afterMs(kOutdoorsMs, [this] { scene().onAnimLabel(nullptr, "KucharTest"); }));
}

void Cook::outdoorsEnded() {
    // Either condition alone keeps him out: the flag is still down, or the chimney is still held.
    // The same question is put again at the next KucharVenku label.
    if (!mMayGoBack || feature<Chimney>().held()) {
        replaceKucharAnim(outdoorClip(rng().next()));
        return;
    }
    replaceKucharAnim("KucharNavrat");
    // The doorway closes behind him. A gnome at the door, or walking to 11 or 12, is ordered to
    // the ladder foot; one bound elsewhere is left alone.
    sensors().disableSensor("P32");
    const bool atDoor = gnome().isStandingAt(kBeforeDoor);
    const int bound = gnome().WPToId();
    if (atDoor || (gnome().isWalking() && (bound == kBeforeDoor || bound == 12)))
        gnome().onSensorPressed(kLadderFoot, Order::Forced);
}

void Cook::cameBack() {
    // P17 is switched together with the chimney platform, so it tells whether the gnome is up
    // there.
    if (hotspot("P17").enabled())
        sensors().enableSensor("Kominek");
    if (gnome().isStandingAt(kBeforeDoor))
        sensors().enableSensor("DvereKuchar");
    // From here outside() is false, so he counts as home before the chimney may smoke him out
    // again.
    mClip->clear();
    auto& chimney = feature<Chimney>();
    if (chimney.held() && !chimney.timeoutPending())
        chimney.smokeOutAgain();
}

/// With the cook at home the door is slammed shut in the gnome's face.
void Cook::doorTested() {
    if (outside()) {
        feature<Chimney>().startDoorSmoke(kDoorSmokeOpening);
        return;
    }
    mDoor->gotoAndStop(1);
    sensors().disableSensor("DvereKuchar");
    sounds().playSound("Psychobrouk/DvereBouch01");
    gnome().nevi();
    mDoorTimer.replace(afterMs(kDoorBackMs, [this] { scene().onAnimLabel(nullptr, "DvereOn"); }));
}

void Cook::doorOpened() {
    if (!outside()) {
        gnome().nevi();
        return;
    }
    feature<Chimney>().setDoorRate(kDoorSmokeOpen);
    mDoor->stop();
}

} // namespace q3::psychobrouk
