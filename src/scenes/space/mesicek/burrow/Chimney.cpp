/*
 * Takes the gnome through the chimney by means of a double that plays the clip. Labels carry the
 * sequence: slideDown() starts the slide and "SkretDole" ends it in onSlidDown(). A tap on an exit
 * leads through the action "Vychod" to climbUp(), and "VylizaVen" then fades over to another view.
 * The breast hotspot is off during both passages.
 */
#include "scenes/space/mesicek/burrow/Chimney.h"

#include "engine/input/TouchEvent.h"
#include "scenes/kit/Kit.h"
#include "scenes/space/mesicek/Layout.h"
#include "scenes/space/mesicek/Views.h"
#include "scenes/space/mesicek/burrow/Scenery.h"

namespace q3::mesicek {

Chimney::Chimney(ScriptedScene& scene) : Feature(scene), mDouble(scene) {
    onLabel("SkretDole", [this] { onSlidDown(); });
    onTouch({"Vychod1", "Vychod2"}, [this](TouchEvent& event) { onExitTouched(event); });
    onAction("Vychod", [this] { climbUp(); });
    onLabel("VylizaVen", [this] {
        feature<Views>().fadeOver(0.5, kFromBurrow);
        music().stopMusic(1);
    });
}

void Chimney::slideDown() {
    gnome().moveToWaypoint(kBelowChimney);
    feature<Scenery>().putIntoDarkness(mDouble.slot());
    mDouble.standIn("SkretJizdaDolu", {{1458.1, 135}});
    sensors().disableSensor("Prso");
}

void Chimney::onSlidDown() {
    // The double goes before the gnome is shown, or both would stand in the burrow.
    clear();
    gnome().moveToWaypoint(kBeforeBeetle);
    gnome().setDirection(kLeft);
    gnome().show();
    sensors().enableSensor("Prso");
    global().autosave(Autosave::Forced);
}

void Chimney::onExitTouched(const TouchEvent& event) {
    const Touch* ended = event.find(event.currentTarget(), TouchPhase::Ended);
    if (!ended || ended->cancelled || !scene().tapRule().canDetectWalkChange() || !gnome().enabled())
        return;
    // The climb waits for the action, so the gnome reaches the foot of the chimney first.
    actAt(kBelowChimney, "Vychod");
    touchFeedback().displayTouchCursor();
}

void Chimney::climbUp() {
    sensors().disableSensors({"Prso", "Tykadlo1", "Tykadlo2"});
    feature<Scenery>().putIntoChimney(mDouble.slot());
    mDouble.standIn("SkretVyliza", {{1456.55, 134.15}});
}

} // namespace q3::mesicek
