/*
 * Passes events of timelines and dragged items along a chain in which the first taker ends the
 * matter. Names and labels with a fixed meaning are dealt with here, then the help puzzle is
 * asked, and what is left goes to the current scene. The order matters: a scene does not hear of a
 * label or an object that was taken before it.
 */
#include "game/core/GlobalHooks.h"

#include "assets/timeline/TimelineMovie.h"
#include "game/core/Global.h"
#include "game/core/Scene.h"
#include "game/core/help/HelpPuzzle.h"
#include "game/core/sound/AtmoLoops.h"
#include "game/core/sound/Sounds.h"
#include "game/gui/IItem.h"
#include "state/Items.h"
#include "state/Levels.h"
#include "state/States.h"

namespace q3 {

namespace {

// The callers use the result unchecked, so the labels "Zon" and "Zoff" belong only in a movie
// whose direct parent is a `TimelineMovie`.
Ref<TimelineMovie> outerMovie(const DisplayObject& anim) {
    return Ref(anim.parent()).cast<TimelineMovie>();
}

/// Shows the monks' ring (prsten) on the vessel once it wears it. False for any other object.
bool fitVesselRing(DisplayObject& part) {
    const bool worn = states().Chram.ufoPrsten;
    if (part.name() == "UfoPr") {
        if (worn)
            Ref(part).cast<TimelineMovie>()->gotoAndStop(2);
        return true;
    }
    if (part.name() == "UfoPrDraty") {
        part.setVisible(worn);
        return true;
    }
    // Taken without a change, which keeps this name from the scene.
    return part.name() == "UfoStin";
}

} // namespace

void onGlobalAnimLabel(DisplayObject& anim, std::string_view label) {
    // An inner movie switches the state clip that holds it on to its next frame, or off to its first.
    if (label == "Zon")
        return outerMovie(anim)->nextFrame();
    if (label == "Zoff")
        return outerMovie(anim)->jumpToFrame(1);
    if (global().helpPuzzle().onLabel(label))
        return;
    if (const Ref<Scene> scene = global().currentScene())
        scene->onAnimLabel(&anim, label);
}

void onGlobalAddNamedObject(DisplayObject& object) {
    if (object.name() == "ADDeff")
        return object.setBlendMode(BlendMode::Add);
    if (global().helpPuzzle().onNamedObject(object))
        return;
    // On a level whose rules set `fitsVesselRing` the parts skip this step and reach the scene.
    if (!rulesOf(global().currentLevel()).fitsVesselRing && fitVesselRing(object))
        return;
    if (const Ref<Scene> scene = global().currentScene())
        scene->onAddNamedObject(object);
}

void onGlobalItemDrag(IItem& item) {
    if (item.name() == Items::sem)
        global().atmoLoops().playAtmoLoop(kSeedDragLoop, 1, kSeedDragFadeSeconds);
    else if (item.name() == Items::lepidlo)
        global().sounds().playSoundVariation("Univerzal/LepidloKurzor01v", 1);
    else if (const Ref<Scene> scene = global().currentScene())
        scene->onItemDrag(item);
}

bool onGlobalItemReleased(IItem& item, SensorQuad& target) {
    const Ref<Scene> scene = global().currentScene();
    return scene && scene->onItemReleased(item, target);
}

} // namespace q3
