#pragma once

#include "scenes/kit/StarSky.h"

namespace q3::mesicek {

/// The surface (povrch) in its view's layer: its sky and life, and the gnome's place at each entry.
class Surface final : public Feature {
public:
    Surface(ScriptedScene& scene, Container& layer);

    [[nodiscard]] Container& layer() const { return mLayer; }
    [[nodiscard]] Hvezdy& stars() const { return mSky.stars(); }
    /// Fills the layer. The hole and the tail are to be there; the hotspots follow.
    void build();
    /// Sets it up for the entry tag, once the hotspots are there.
    void enter();
    /// At his usual depth.
    void putGnome();

private:
    void initPovrchState();
    void giveSkyBack();
    void addLife(std::string_view timeline, Point position);
    void placeGnome();
    void resumeSavedGame();
    /// The camera has placed the layer as if it were as tall as the design area.
    void panFurther(const CameraView& view);

    Container& mLayer;
    StarSky mSky;
};

} // namespace q3::mesicek
