#pragma once

#include "scenes/kit/Feature.h"

#include <array>

namespace q3::klicnice {

class Chamber;

/// The sleeping beetles' eyes (oci), which follow the pointer as it hovers over the chamber.
class Eyes final : public Feature {
public:
    Eyes(ScriptedScene& scene, Chamber& chamber);

private:
    /// A beetle's normal eye and its psycho twin.
    struct Pair {
        Ref<DisplayObject> normal;
        Ref<DisplayObject> psycho;
    };

    void follow(Point pointer);
    /// Only an eye that is still inside its beetle's clip counts.
    [[nodiscard]] DisplayObject* inPlace(const Ref<DisplayObject>& eye, int beetle, bool psycho) const;

    Chamber& mChamber;
    std::array<Pair, 2> mEyes;
};

} // namespace q3::klicnice
