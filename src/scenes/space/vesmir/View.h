#pragma once

#include "scenes/kit/Hotspot.h"
#include "scenes/space/vesmir/Landmarks.h"

#include <vector>

namespace q3 {
class Vesmir;
}

namespace q3::vesmir {

/// The close-up or the map. All that a view has built, listens to or has started ends with it.
class View : public Feature {
public:
    ~View() override;

protected:
    explicit View(Vesmir& space);

    [[nodiscard]] Vesmir& space() const { return mSpace; }

    /// Has the object disposed with the view, which a timeline that it is put into would not do.
    template <class T>
    Ref<T> own(Ref<T> object) {
        mOwned.push_back(object);
        return object;
    }
    ISensor& addHotspot(Container& layer, const Hotspot& hotspot);

private:
    Vesmir& mSpace;
    Landmarks mLandmarks;
    std::vector<Ref<DisplayObject>> mOwned;
};

} // namespace q3::vesmir
