/*
 * Handles the door to the corridor and the flute spot in front of it. Coming near puts up the
 * spot's marker; listening or playing there leads through the flute spot to the summon callback,
 * which shows the ghost wheel. open() starts the door's clip, and its label DvereO makes the
 * result permanent in the record. Once dvere is set, the spot is no longer offered.
 */
#include "scenes/monks/mravenecnik/Door.h"

#include "game/core/Screen.h"
#include "scenes/kit/Kit.h"
#include "scenes/monks/mravenecnik/GhostWheel.h"
#include "scenes/monks/mravenecnik/Layout.h"
#include "state/States.h"

namespace q3::mravenecnik {

namespace {

constexpr int kOpening = 2;
constexpr int kListeningMs = 10000;
constexpr int kPlayingMs = 8000;
constexpr double kPanSlowness = 4;
constexpr double kZoomSlowness = 5;

auto& record() {
    return states().Mravenecnik;
}

} // namespace

/// The camera comes closer on a denser screen.
FluteRow Door::row() {
    const Ducking ducking{.music = 0.2, .musicSeconds = 1, .atmosphere = 0.4, .atmosphereSeconds = 1};
    return {
        .marker = "Dvere",
        .at = {376, 275},
        .stands = {{kDoorSpot, kLeft}},
        .listenAction = "Dvere",
        .playAction = "Dvere",
        .listening = {.direction = 0,
                      .ms = kListeningMs,
                      .playAlongMs = kPlayingMs,
                      .ducking = ducking,
                      .tune = {"Mravenecnik/MpMravecChodbaDuch"}},
        .playing = {.direction = 0,
                    .ms = kPlayingMs,
                    .ducking = ducking,
                    .tune = {"Mravenecnik/MpMravecChodbaVyvol"}},
        .shot =
            Shot{0.767594965342055, 0.9999999999999993, 0.4 + 0.5 * global().screen().scaleByDPIinPercent()},
        .atmosphere = kAtmosphere,
        .heard = FluteRow::Heard::WhenListening,
        .tuneStarts = FluteRow::TuneStarts::WhenListening,
    };
}

Door::Door(ScriptedScene& scene, Container& layer, GhostWheel& wheel)
    : Feature(scene), mWheel(wheel),
      mSpot(scene, layer, record().slyselDucha, row(),
            {.listen = [this] { begin(); },
             .play = [this] { begin(); },
             // He stays where he played, facing the wheel, until its ghosts have come out. The zoom that
             // the tune's end gave back stays off until the wheel closes: a drag round it must not pan.
             .summon =
                 [this] {
                     camera().setZoomEnabled(false);
                     gnome().requirePoseDirection = kLeft;
                     mWheel.show();
                 }}) {
    onPlaced("Dvere", [this](TimelineMovie& door) {
        mClip = door;
        // An opened door is simply an invisible clip, here as in showOpen() and DvereO.
        door.setVisible(!record().dvere);
    });
    onEnter({"P14", "P15", "P16"}, [this] { approach(); });
    onLeave("P14", [this](int next) {
        // Steps between P14, P15 and P16 keep the marker; it goes only when he leaves that
        // stretch, at this end for the corridor and at the other for the ledge above the cave.
        if (next == kCorridorMouth)
            leaveSpot();
    });
    onLeave("P16", [this](int next) {
        if (next == kAboveCave)
            leaveSpot();
        // The wheel closes on leaving P16 in either direction, unlike the marker.
        if (mWheel.open())
            mWheel.close();
    });
    onDrop(Items::fletna, "P14", [this](const Drop&) {
        // The flute does nothing at an open door. Otherwise it acts at once if he stands at the
        // spot, the one case that returns true, or sends him running there to act on arrival.
        if (record().dvere)
            return false;
        if (gnome().isStandingAt(kDoorSpot)) {
            mSpot.act(kDoorSpot);
            return true;
        }
        gnome().setForceRun(true);
        gnome().walkToAndDo(kDoorSpot, "Dvere");
        // Switched back right after this walk is started, so that later ones are not run as well.
        gnome().setForceRun(false);
        return false;
    });
    onLabel("DvereO", [this] {
        mClip->stop();
        mClip->setVisible(false);
        // Recorded only when the swing has finished; until then the record still has the door
        // shut.
        record().dvere = true;
        sensors().enableSensor("Dira");
        gnome().radost();
    });
}

Door::~Door() = default;

/// The anteater takes no touches while the gnome is busy at the door.
void Door::begin() {
    sensors().disableSensors({"Jeskyne", "Chlupac"});
    camera().setFocusAC2(kPanSlowness, kZoomSlowness);
}

void Door::approach() {
    // An invisible gnome is being shown by another clip, for instance coming down with the basket,
    // and cannot use the flute.
    if (record().dvere || mWheel.open() || !gnome().visible())
        return;
    mSpot.addMarker();
    mSpot.glowIfHeard();
}

void Door::leaveSpot() {
    mSpot.removeMarker();
    fletna().setGlow(false);
}

void Door::open() const {
    if (mClip) {
        // The clip may have been hidden, so it is made visible before it plays.
        mClip->setVisible(true);
        mClip->gotoAndPlay(kOpening);
    }
}

void Door::showOpen() const {
    if (mClip)
        mClip->setVisible(false);
}

} // namespace q3::mravenecnik
