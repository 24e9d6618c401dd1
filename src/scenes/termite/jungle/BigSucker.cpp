#include "scenes/termite/jungle/BigSucker.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/jungle/Floors.h"
#include "scenes/termite/jungle/Layout.h"

namespace q3::jungle {

namespace {

/// The hotspots of the animals up on the right, which the ride passes by.
constexpr std::string_view kAnimals[] = {"Kokon",   "Papouch2", "Hryzec2", "Hryzec1", "Cervik",
                                         "Skrekal", "Termit1",  "Termit2", "Datlik"};

} // namespace

BigSucker::BigSucker(ScriptedScene& scene, TimelineMovie& clip, Floors& floors)
    : Feature(scene), mClip(clip), mFloors(floors) {
    onEnter(waypointName(kSuckerTop), [this] {
        gnome().hide();
        for (const std::string_view name : kAnimals)
            sensors().disableSensor(name);
        ride();
    });
    onLabel("onZatmeni", [this] {
        if (cameFrom("Skluzavka"))
            ride();
    });
    onLabel("SDole", [this] { letOut(); });
}

/// One ride a start, from its first frame. Orders would walk him about unseen inside it.
void BigSucker::ride() {
    gnome().setEnabled(false);
    mClip->gotoAndStop(1);
    mClip->play();
}

void BigSucker::letOut() {
    Skritek& him = gnome();
    mFloors.moveToFog();
    him.setCrawling(false);
    him.setPoseDirection(kLeft);
    him.moveToWaypoint(kSuckerBottom);
    him.addIdleAction("Opras");
    him.show();
    him.setEnabled(true);
}

} // namespace q3::jungle
