/*
 * Plays the cut-scenes in which a part reaches the inventor and, once the set is full, the cockpit
 * comes out. resume() picks the scene from the saved records, and from then on labels in the clips
 * drive it through handing over, hauling into the cave, the gnome's return and the stowing. The
 * carried and taken flags decide what a resumed game shows, so the order in which they are set
 * matters. handOver() has to undo the camera pace and zoom lock that glideToInventor() sets.
 */
#include "scenes/home/konstrukter/Deliveries.h"

#include "scenes/home/konstrukter/Bottle.h"
#include "scenes/home/konstrukter/Inventor.h"
#include "scenes/home/konstrukter/InventorVoice.h"
#include "scenes/home/konstrukter/Layout.h"
#include "scenes/home/konstrukter/Soundtrack.h"
#include "scenes/home/konstrukter/Talk.h"
#include "scenes/kit/GnomeDouble.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::konstrukter {

namespace {

constexpr PartIndex kParts[] = {Bathtub, Stool, Controller, CutBottle};
constexpr double kVoiceFadeSeconds = 0.3;
constexpr double kRemarkDelay = 0.7;

std::string nameFor(std::string_view prefix, PartIndex part) {
    return std::string(prefix).append(vesselParts()[part].suffix);
}

void setPace(CameraSpring& spring, double slowness, double rampStart, double rampStep) {
    spring.focusAC = spring.focusACScale = slowness;
    spring.focusACStart = rampStart;
    spring.focusACSpeed = rampStep;
}

} // namespace

Deliveries::Deliveries(ScriptedScene& scene, GnomeDouble& gnomeDouble, Inventor& inventor)
    : Feature(scene), mInventor(inventor), mDouble(gnomeDouble) {
    for (const PartIndex part : kParts)
        addLabels(part);
    addCockpit();
    onLabel("FocusLeft", [this] { camera().focusTo(inventorView(camera(), 0.5)); });
    onLabel("SkretRadost", [] { gnome().radost(); });
}

/// He hands it over (predava), it goes into the cave, he has brought it (donesl), the inventor has taken it
/// (vzal).
void Deliveries::addLabels(PartIndex part) {
    onLabel(nameFor("Predava", part), [this, part] { handOver(part); });
    onLabel(nameFor("DoJeskyne", part), [this, part] {
        feature<InventorVoice>().silence(kVoiceFadeSeconds);
        // This also makes him visible again after handOver() has hidden him.
        mInventor.haul(nameFor("KonstrukterBere", part));
    });
    onLabel(nameFor("Donesl", part), [this, part] { deliver(part); });
    onLabel(nameFor("Vzal", part), [this, part] { stow(part); });
}

void Deliveries::addCockpit() {
    onLabel("VJeskyni", [this] {
        // While a part is still missing, the clip runs on without the glow.
        if (hasAllComponents())
            mInventor.pauseForGlow();
    });
    onLabel("ZareKonec", [this] {
        mInventor.endGlow();
        // endGlow() lets the old clip run on, but with the full set the cockpit clip replaces it
        // at once.
        if (hasAllComponents())
            pullCockpit();
    });
    onLabel("KokpitVenku", [](TimelineMovie& cockpit) { cockpit.stop(); });
    onLabel("KokpitZatemnit", [] {
        gnome().radost();
        global().zatmeni(Fade::ToBlack, 1.5, "Prasivka", "KonstrukterKokpit");
        music().stopMusic(2);
        Soundtrack::stopAtmosphere(2);
    });
}

void Deliveries::completeRecords() {
    if (states().Konstrukter.vytahujeKokpit)
        for (const VesselPart& part : vesselParts())
            part.taken = true;
}

bool Deliveries::resume() {
    for (const PartIndex part : kParts) {
        // The first carried part in the order of kParts wins, and a delivery goes before the
        // cockpit scene.
        if (vesselParts()[part].carried) {
            arriveWith(part);
            return true;
        }
    }
    if (!states().Konstrukter.vytahujeKokpit)
        return false;
    gnome().moveToWaypoint(kTalkingPlace);
    sensors().disableSensor("Konstrukter");
    gnome().show();
    pullCockpit();
    gnome().setEnabled(false);
    camera().focusLeft(Motion::AtOnce);
    return true;
}

void Deliveries::arriveWith(PartIndex part) {
    gnome().moveToWaypoint(kTalkingPlace);
    sensors().disableSensor("Konstrukter");
    InventorVoice::setFarAway();
    carry(part);
    if (part == CutBottle) {
        camera().focusRight(Motion::AtOnce);
        feature<Bottle>().showCut();
    } else {
        glideToInventor(part == Bathtub ? 0.0006 : 0.001);
    }
}

void Deliveries::carry(PartIndex part) {
    mDouble.standIn(nameFor("Q3Nese", part), {kHaulOrigin});
    // With the bottle the step sound changes as he sets off and does not wait for a label.
    if (part == CutBottle)
        gnome().changeKrokSound(Ground::Kov);
    gnome().playSoundKroky();
}

void Deliveries::glideToInventor(double rampStart) {
    // The jump gives the glide its starting point. Zooming then stays locked until handOver().
    camera().focusTo({-0.91, 0, 0.3}, Motion::AtOnce);
    camera().setZoomEnabled(false);
    setPace(camera().spring, 0.9, rampStart, 0.0004);
    Shot goal = inventorView(camera(), 0.4);
    // Only the place comes from inventorView(); its zoom is replaced.
    goal.zoom = 0.1;
    camera().changeFocusTo(goal);
}

void Deliveries::handOver(PartIndex part) {
    camera().setZoomEnabled(true);
    setPace(camera().spring, CameraSpring::kNormalSlowness, CameraSpring::kRampStart, 0.005);
    if (part != Bathtub)
        sounds().playSound("Konstrukter/SkretHele01");
    // For the bathtub this is the only remark; the other parts get one at once and this one 0.7
    // seconds later.
    after(kRemarkDelay, [part] {
        sounds().playSound(part == Bathtub ? "Konstrukter/SkretUff01v2" : "Konstrukter/SkretTady01");
    });
    feature<InventorVoice>().silence(kVoiceFadeSeconds);
    mInventor.vanish();
}

void Deliveries::deliver(PartIndex part) {
    gnome().requirePoseDirection = kLeft;
    // This saves while the part still counts as carried, so a game resumed from it shows the delivery again.
    gnome().moveToWaypoint(kTalkingPlace);
    mDouble.retire();
    gnome().enableNuda();
    gnome().stopSoundKroky();

    // Both flags change before the check for the full set, so that the last part counts in it.
    vesselParts()[part].carried = false;
    vesselParts()[part].taken = true;
    if (part == CutBottle)
        feature<InventorVoice>().changeKonstrukterVolume();
    if (hasAllComponents()) {
        gnome().waiting = true;
        // From here on a resumed game skips the delivery and goes straight to the cockpit scene.
        states().Konstrukter.vytahujeKokpit = true;
    }
}

void Deliveries::stow(PartIndex part) {
    mInventor.comeOut();
    // If he has walked off in the meantime, the hotspot is left as it is.
    if (gnome().positionId() == kTalkingPlace)
        sensors().enableSensor("Konstrukter");
    vesselParts()[part].taken = true;
    if (part == CutBottle)
        states().Konstrukter.mluvil = true;
    // The save follows the changes to the records so that it holds them.
    global().autosave(Autosave::Forced);
    feature<Talk>().showChecklist();
}

void Deliveries::pullCockpit() {
    mInventor.haul("KonstrukterVytahujeKokpit");
    gnome().noIdle = true;
}

} // namespace q3::konstrukter
