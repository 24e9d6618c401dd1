/*
 * Lets the gnome hear the turtle's spirit with the flute and then call it, and runs the visit
 * until the spirit is gone. Entering P2 opens the flute spot, which takes the dropped flute and
 * calls back to aim the camera and to summon. From there labels in the animations lead on: the
 * code cues, a stop until a touch, the departure and the end. The turtle's saved state picks the
 * animations both in summon() and in leave(), so the shell, which could change it, takes no
 * touches in between.
 */
#include "scenes/yellow/zelvak/TurtleSpirit.h"

#include "game/gui/Fletna.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/zelvak/Layout.h"
#include "scenes/yellow/zelvak/Turtle.h"
#include "state/States.h"

namespace q3::zelvak {

namespace {

constexpr double kViewX = 0.4332740213523132;
constexpr double kViewZoom = 0.3;
constexpr Shot kAsleepView{kViewX, 0.9548231201313014, kViewZoom};
constexpr Shot kAwakeView{kViewX, 0.3, kViewZoom};

// Milliseconds, while the fades below are in seconds.
constexpr int kListeningMs = 12500;
constexpr int kPlayingMs = 12000;
constexpr double kMusicFade = 2.5;
constexpr double kHushedAtmosphere = 0.7;

// Both looks start at 12 frames a second, the same as kSpiritFps in Turtle.cpp; change them
// together, or the spirit falls out of step with the turtle's own animation.
constexpr SpiritLook kFlyingOut{
    .spirit = {{512, 512}}, .trail = {{164.1, 1.5}, 1 / 1.4, 0, 0.7}, .upScale = 1.4, .fps = 12};
constexpr SpiritLook kEaten{.spirit = {{512, 512}}, .trail = {{300.7, 281.25}, 0.5, 0, 0.7}, .fps = 12};

/// The spirit's code cue plays once in this many.
constexpr int kCodeRound = 4;

bool heard() {
    return states().Zelvak.slyselDucha;
}

/// He listens first, and then plays along, which calls the spirit.
FluteRow row() {
    // Built once, with the scene, so it can only name one fixed shot; aim() chooses by the state
    // that the turtle has when the flute is used.
    return {
        .marker = kRipple,
        .at = kRippleAt,
        .hotspots = {kHead},
        .stands = {{kHeadPlace, kRight}},
        .listening = {.direction = Directions::DIRECTION_HORIZONTAL,
                      .ms = kListeningMs,
                      .playAlongMs = kPlayingMs,
                      .ducking = {.music = 0, .musicSeconds = kMusicFade},
                      .tune = {"Zelvak/FletnaZelvaDuch"}},
        // The calling tune starts at the gnome's cue, also when he plays along.
        .playing = {.direction = Directions::DIRECTION_HORIZONTAL,
                    .ms = kPlayingMs,
                    .ducking = {.music = 0,
                                .musicSeconds = kMusicFade,
                                .atmosphere = kHushedAtmosphere,
                                .atmosphereSeconds = kMusicFade}},
        .shot = kAsleepView,
        .atmosphere = kAtmosphere,
        .tuneStarts = FluteRow::TuneStarts::WhenListening,
    };
}

} // namespace

TurtleSpirit::TurtleSpirit(ScriptedScene& scene, Container& layer, Turtle& turtle)
    : Feature(scene), mLayer(layer), mTurtle(turtle),
      mSpot(scene, layer, states().Zelvak.slyselDucha, row(),
            {.listen = [this] { aim(); },
             .play = [this] { aim(); },
             .listening = [] { atmoLoops().volumeAtmoLoop(kAtmosphere, kHushedAtmosphere, 1); },
             .summon = [this] { summon(); }}),
      mTrail(scene) {
    followGnome();
    onDrop(Items::fletna, [this](const Drop& drop) { return mSpot.take(drop); });
    onRelease(kHead, [] { gnome().nevi(); });
    onLabel("FletnaStart2", [this] {
        sounds().playFletna("Zelvak/FletnaZelvaVyvolani");
        camera().setZoomEnabled(false);
    });
    addSpiritLabels();
    onDispose([] { sounds().stopChannel(sounds().chFletna, 1); });
}

void TurtleSpirit::followGnome() {
    faceAt("P2", kRight);
    onEnter("P2", [this] {
        // The head's hotspot lies wholly inside that of P2 (x 526 to 690 within 320 to 700), so P2
        // is off while he stands here and leaves the touch to the head.
        sensors().disableSensor("P2");
        if (Turtle::state() < BackingOff && gnome().enabled())
            offer();
    });
    onLeave("P2", [this] {
        withdraw();
        sensors().enableSensor("P2");
    });
}

void TurtleSpirit::offer() {
    mSpot.open();
    fletna().setGlow(heard());
}

void TurtleSpirit::withdraw() {
    mSpot.close();
    fletna().setGlow(false);
}

/// The camera turns to the head, higher for the sleeping turtle, out of whose shell the spirit rises.
void TurtleSpirit::aim() const {
    mTurtle.shell().setEnabled(false);
    camera().focusTo(Turtle::state() == Asleep ? kAsleepView : kAwakeView);
}

void TurtleSpirit::summon() {
    if (Turtle::state() == Asleep) {
        mTurtle.replaceZelvaAnim("ZelvaDuchVyleti");
        mTrail.show(mLayer, "DuchZelvak", kFlyingOut);
    } else {
        mTurtle.replaceZelvaAnim("ZelvaZereDucha");
        mTrail.show(mLayer, "DuchZelvakSezrany", kEaten);
    }
    // Must come after the new animation, because replaceZelvaAnim() makes the shell touchable
    // again.
    mTurtle.shell().setEnabled(false);
    gnome().iKoukaNahoruPrefered = Gaze::Up;
    sensors().disableSensor(kHead);
}

void TurtleSpirit::addSpiritLabels() {
    onLabel("sndZelvDuch7", [] { sounds().playSoundVariation("Zelvak/Zelvduch07v", 1); });
    onLabel("sndZelvDuch2", [] { sounds().playSoundVariation("Zelvak/Zelvduch02v", 1); });
    onLabel("sndKod", [this](TimelineMovie& spirit) { showCode(spirit); });
    // The spirit waits with the code on show until the player touches the foreground (FG) anywhere.
    onLabel("DuchKod", [this] {
        mTrail.clip().stop();
        sensors().enableSensor("FG");
    });
    // FG spans the whole 1920 by 1080, so it is switched off at the first release; left on, it
    // would go on taking touches meant for what lies under it.
    onRelease("FG", [this] {
        sensors().disableSensor("FG");
        mTrail.clip().play();
    });
    // Gone (pryc), and over.
    onLabel("DuchPryc", [this] { leave(); });
    onLabel("DuchEnd", [this] { end(); });
}

void TurtleSpirit::showCode(TimelineMovie& spirit) {
    spirit.setFps(12 + 6 * rng().next());
    if (mKodCykl == 0)
        sounds().playSound("Zelvak/Zelvduch09");
    // Counts 0, 1, 2, 3 and round again, so the sound above comes with the first cue, the fifth,
    // the ninth and so on.
    mKodCykl = (mKodCykl + 1) % kCodeRound;
}

void TurtleSpirit::leave() {
    // Summoning switched the head off. If he has walked away in the meantime, it stays off here.
    if (gnome().isStandingAt(kHeadPlace))
        sensors().enableSensor(kHead);
    if (Turtle::state() == Awake) {
        mTurtle.replaceZelvaAnim("ZelvaBdi");
        gnome().nevi();
    } else {
        mTurtle.replaceZelvaAnim("ZelvaSpi");
        gnome().ano();
    }
}

void TurtleSpirit::end() {
    // A spirit that leaves in the middle of a round must not shorten the next one's: its first cue
    // always sounds.
    mKodCykl = 0;
    mTrail.remove();
    mSpot.finish();
    mTurtle.shell().setEnabled(true);
    mSpot.addMarker();
    // Back to full from the hushed 0.7 that both listening and playing along set.
    atmoLoops().volumeAtmoLoop(kAtmosphere, 1, 2.5);
    gnome().iKoukaNahoruPrefered = Gaze::Ahead;
}

} // namespace q3::zelvak
