/*
 * Ties a view's display objects to its lifetime: whatever goes through own, hotspots included, is
 * removed and disposed by the destructor.
 */
#include "scenes/space/vesmir/View.h"

#include "scenes/space/vesmir/Vesmir.h"

namespace q3::vesmir {

View::View(Vesmir& space) : Feature(space), mSpace(space), mLandmarks(space) {}

View::~View() {
    for (const auto& object : mOwned)
        object->removeAndDispose();
}

ISensor& View::addHotspot(Container& layer, const Hotspot& hotspot) {
    return *own(Ref(mSpace.addHotspot(layer, hotspot)));
}

} // namespace q3::vesmir
