#pragma once

#include "scenes/kit/Feature.h"

#include <array>
#include <functional>

namespace q3::krater {

/// Places in the crater's middle layer where the gnome goes, named by what stands just behind him.
enum class Depth {
    Back,
    BehindRim,
    BeforeRim,
    BehindVessel,
    BeforeVessel,
    BehindHill,
    BehindFrontRock,
};

/// The ten layers of the surface, back to front.
struct SurfaceLayers {
    Container& back;   ///< _layer4
    Container& far3c;  ///< _layer3c
    Container& far3b;  ///< _layer3b
    Container& far3a;  ///< _layer3a
    Container& mid2b;  ///< _layer2b
    Container& tower;  ///< _layer2c
    Container& middle; ///< _layer2, where he walks
    Container& near1c; ///< _layer1c
    Container& near1b; ///< _layer1b
    Container& front;  ///< _layer1
};

/// The crater's pictures and the gnome's place among them: the rim that he walks behind, the crater intact
/// with its moon, blowing up or open and smoking, the flag on the tower and the smoke.
class Surface final : public Feature {
public:
    Surface(ScriptedScene& scene, const SurfaceLayers& layers);

    [[nodiscard]] const SurfaceLayers& layers() const { return mLayers; }
    /// The layers behind the middle one, and the middle one up to the hill's last rock, with the vessel's
    /// holder. The hill's two walk hotspots go on top of it.
    void buildBack(const Ref<DisplayObject>& vesselHolder);
    /// The hill's rocks with the three crabs between them, which `placeCrab` puts on top of the middle layer
    /// by their index. The other hotspots go on top of them.
    void buildHill(const std::function<Ref<DisplayObject>(int crab)>& placeCrab);
    /// The rest of the middle layer, with the dragon head, and the layers in front.
    void buildFront();
    void putGnomeAt(Depth depth);
    [[nodiscard]] Depth gnomeDepth() const { return mDepth; }

private:
    void addFarLayers();
    void addCraterState();
    void addFrontLayers();
    Ref<DisplayObject> add(std::string_view image, const Placement& placement);
    /// The gnome at that depth goes just behind `object`.
    void mark(Depth depth, const Ref<DisplayObject>& object) {
        mAnchors.at(static_cast<int>(depth)) = object;
    }

    SurfaceLayers mLayers;
    /// What stands just in front of the gnome at each depth; none at the back.
    std::array<Ref<DisplayObject>, 7> mAnchors;
    Depth mDepth = Depth::BeforeVessel;
};

} // namespace q3::krater
