#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

/// The puffball (prasivka) hill, between the house and the inventor's cave. The giant puffball on its top
/// holds a spirit, is made into the vessel, and from then on lands and takes off here.
class Prasivka final : public ScriptedScene {
public:
    void onInit() override;

private:
    void addAtmosphere();
    void addDistance();
    /// These two return the pictures behind which the gnome walks.
    Ref<DisplayObject> buildHill(Container& hill);
    std::pair<Ref<DisplayObject>, Ref<DisplayObject>> buildSlope(Container& slope);
    void placeGnome();
};

} // namespace q3
