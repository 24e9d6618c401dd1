/*
 * Connects the station's car, sensors and clip labels to the ride. Going down, a tap calls board,
 * and the label at the bottom hands over to the pond. Coming up, arriveRiding gives the pumped
 * clip to Ride; later labels let the gnome out, call jumpOut and put the empty car back. The gnome
 * is hidden from boarding or arrival until jumpOut shows him.
 */
#include "scenes/yellow/mloci/StationCar.h"

#include "scenes/kit/Kit.h"
#include "scenes/yellow/mloci/Layout.h"
#include "scenes/yellow/mloci/Ride.h"
#include "scenes/yellow/mloci/Song.h"
#include "state/States.h"

namespace q3::mloci {

namespace {

constexpr double kExitFade = 1;
constexpr double kLoopFade = 1;
constexpr double kSongFade = 15;

} // namespace

StationCar::StationCar(ScriptedScene& scene, Container& middle) : Feature(scene) {
    mRope = scene.addAnimation(middle, "Lano", {701.15, 411.3});
    mCar = make<ClipSlot>(Placement{{1464.6, 334.3}});
    middle.addChild(mCar);
    Ride& ride = feature<Ride>();
    // Must precede showCar, which needs both the holder and the half to place the car.
    ride.useCarHolder(*mCar, Ride::Half::Station);
    ride.showCar("LanovkaPrazdna");

    onEnter("P17", [] {
        gnome().requirePoseDirection = kLeft;
        sensors().enableSensor("LanovkaNastup");
    });
    onLeave("P17", [] {
        gnome().requirePoseDirection = 0;
        sensors().disableSensor("LanovkaNastup");
    });
    // Leaving towards anywhere else does not end the scene.
    onLeave("Odchazi", [](int toward) {
        if (toward != kStationEdge)
            return;
        global().zatmeni(Fade::ToBlack, kExitFade, "Psychobrouk", "Lanovka");
        atmoLoops().stopAtmoLoop(kStationLoop, kLoopFade);
        sensors().disableSensor("P17");
    });

    onTap("LanovkaNastup", [this] { board(); });
    onLabel("Pakovani2Start", [this](TimelineMovie& clip) { feature<Ride>().standAtStation(clip); });
    onLabel("LanovkaDojizdiNahoru", [this] { feature<Ride>().levelOut(); });
    onLabel("Vystup", [this] { feature<Ride>().getOutAtTop(); });
    onLabel("Vyskocil", [this] { jumpOut(); });
    onLabel("LanovkaNahore", [this] {
        sensors().enableSensor("LanovkaNastup");
        feature<Ride>().showCar("LanovkaPrazdna");
    });
    onLabel("FocusLeft", [this] {
        camera().focusTo(kStationLeftView);
        camera().setFocusAC(2);
    });
    onLabel("Odjizdi", [] { atmoLoops().stopAtmoLoop(kStationLoop, kLoopFade); });
    onLabel("LanovkaDole", [this](TimelineMovie& clip) { feature<Ride>().arriveAtPond(clip); });
    onLabel("PakaPryc", [this] { feature<Ride>().hideLever(); });
    // The pond, built next, silences the dance song without its end: the newts' dance ends here.
    onDispose([this] { feature<Song>().setDancing(false); });
}

// The sensors switched off here come back later: P17 and P18 in jumpOut, the boarding one with the
// label "LanovkaNahore" or on entering P17.
void StationCar::arriveRiding() {
    gnome().moveToWaypoint(kStationCar);
    gnome().hide();
    camera().focusLeft(Motion::AtOnce);
    sensors().disableSensors({"P17", "P18", "LanovkaNastup"});
    Ride& ride = feature<Ride>();
    ride.rideOnAtStation(ride.showRide("LanovkaNahoruPakovani2"));
}

void StationCar::board() {
    // Switched off first, so a second tap cannot board again.
    sensors().disableSensor("LanovkaNastup");
    mRope->setVisible(false);
    camera().focusTo(kDownView);
    feature<Ride>().showCar("LanovkaDolu");
    // The dance song is spared here and plays on during the descent.
    if (music().currentMusicName() != kDanceSong)
        music().stopMusic(kSongFade);
    gnome().hide();
}

void StationCar::jumpOut() {
    // Undoes the block that readyAtPond put on the background when the ride began.
    sensors().enableSensor("BG");
    gnome().moveToWaypoint(kStationCar, -1, kRight);
    states().skretToId = -1;
    gnome().show();
    gnome().enableNuda();
    sensors().enableSensors({"P17", "P18"});
}

} // namespace q3::mloci
