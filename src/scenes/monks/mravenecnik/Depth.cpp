#include "scenes/monks/mravenecnik/Depth.h"

#include "engine/core/Log.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Placement.h"

namespace q3::mravenecnik {

Depth::Depth(ScriptedScene& scene) : Feature(scene) {
    onPlaced("Bobky", [this](DisplayObject& droppings) { mDroppings = droppings; });
    onPlaced("NuseZem", [this](DisplayObject& basket) { mBasket = basket; });
    // Walking off the right of the heap he passes behind it, or behind the basket going the other way.
    onLeave("P6", [this] {
        if (gnome().poseDirection() == kLeft)
            inFrontOfDroppings();
        else
            behindBasket();
    });
}

Depth::~Depth() = default;

void Depth::inFrontOfDroppings() const {
    put(mDroppings, 1);
}

void Depth::behindDroppings() const {
    put(mDroppings, -1);
}

void Depth::behindBasket() const {
    put(mBasket, 0);
}

void Depth::put(const Ref<DisplayObject>& anchor, int steps) const {
    if (!anchor || !anchor->parent()) {
        log("the gnome's depth has no anchor");
        return;
    }
    insertAbove(*anchor, Ref<DisplayObject>(gnome()), steps);
}

} // namespace q3::mravenecnik
