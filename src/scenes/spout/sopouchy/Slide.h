#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {

class Container;

namespace sopouchy {

/// The left-hand spout (sopouch): once the totem lies across to its mouth the gnome jumps in and slides
/// down into the cave under the totems, and from there he climbs back out of it.
class Slide final : public Feature {
public:
    explicit Slide(ScriptedScene& scene);

    /// The spout's hotspot on top of `layer`, and the gnome's way out of the cave.
    void build(Container& layer);

private:
    void jump();
    void climbOut();

    Ref<Container> mLayer;
};

} // namespace sopouchy
} // namespace q3
