/*
 * Turns the beetles' eyes towards a hovering pointer. Callbacks store each eye as its clip places
 * it, and each hover touch then moves the eyes that are still in place. A normal eye and its
 * psycho twin get the same position, so they match during a cross-fade.
 */
#include "scenes/yellow/klicnice/Eyes.h"

#include <cmath>

#include "engine/input/TouchEvent.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/klicnice/Chamber.h"

namespace q3::klicnice {

namespace {

/// Each beetle's eyes sit here in their holder, and look this far each way.
constexpr Point kCentres[] = {{40, 40}, {57, 34}};
// The radii of an ellipse, so an eye moves up to 3 sideways but only 2 up or down.
constexpr Point kReach{3, 2};

} // namespace

Eyes::Eyes(ScriptedScene& scene, Chamber& chamber) : Feature(scene), mChamber(chamber) {
    for (const int beetle : {1, 2}) {
        Pair& pair = mEyes[static_cast<std::size_t>(beetle - 1)];
        onPlaced(fmt::format("Oci{}Normal", beetle), [&pair](DisplayObject& eye) { pair.normal = eye; });
        onPlaced(fmt::format("Oci{}Psycho", beetle), [&pair](DisplayObject& eye) { pair.psycho = eye; });
    }
    scene.touched.connect(scope(), [this](TouchEvent& event) {
        for (const Touch& touch : event.touches())
            if (touch.phase == TouchPhase::Hover)
                follow(touch.position);
    });
}

void Eyes::follow(Point pointer) {
    for (const int beetle : {1, 2}) {
        const Pair& pair = mEyes[static_cast<std::size_t>(beetle - 1)];
        DisplayObject* normal = inPlace(pair.normal, beetle, false);
        DisplayObject* psycho = inPlace(pair.psycho, beetle, true);
        DisplayObject* looking = normal ? normal : psycho;
        if (!looking)
            continue;
        // Measured from the eye's own origin, where it stands now. A pointer straight to the right
        // gives angle 0, which puts the first beetle's eye at (40 + 3, 40) = (43, 40).
        const Point local = looking->globalToLocal(pointer);
        const double angle = std::atan2(local.y, local.x);
        const Point centre = kCentres[beetle - 1];
        const Point place{centre.x + kReach.x * std::cos(angle), centre.y + kReach.y * std::sin(angle)};
        for (DisplayObject* eye : {normal, psycho})
            if (eye)
                eye->setPosition(place);
    }
}

// The stored reference can outlast the eye's stay in the clip, so a null or detached eye gives
// null and follow() skips it.
DisplayObject* Eyes::inPlace(const Ref<DisplayObject>& eye, int beetle, bool psycho) const {
    const TwinFade::Set set = psycho ? TwinFade::Set::Psycho : TwinFade::Set::Normal;
    return eye && eye->isInside(mChamber.beetle(set, beetle)) ? eye.get() : nullptr;
}

} // namespace q3::klicnice
