#pragma once

#include "assets/DesignArea.h"
#include "engine/display/Container.h"
#include "engine/display/Quad.h"

namespace q3 {

/// The size of the top and of the bottom cover, before a scene widens the bottom one.
inline constexpr Point kCoverStrip{2020, 100};

/// Where the bottom cover lies in the layer that holds it.
struct BottomPlacement {
    /// Of its top edge.
    double y = kGameHeight;
    /// The point of its top edge that lies at the layer's x = 0.
    double pivotX = 0;
    double width = kCoverStrip.x;
};

/// The black strips (krytky) that hide what lies around the design area. They survive the layers they are
/// put in.
class SideCovers {
public:
    SideCovers();

    /// Holds the left, right and top covers (boky: the sides).
    [[nodiscard]] const Ref<Container>& layerBoky() const { return mLayer; }
    /// Keeps the covers around this layer's design area.
    void follow(const DisplayObject& layer);
    /// For a scene whose picture goes on above.
    void removeTop() { mTop->removeFromParent(); }
    /// Puts the bottom cover on top of `layer`, by default along the bottom edge of its design area.
    void putBottomInto(Container& layer, const BottomPlacement& placement = {});
    [[nodiscard]] Quad& krytkaTop() const { return *mTop; }
    [[nodiscard]] Quad& krytkaBottom() const { return *mBottom; }

private:
    Ref<Container> mLayer = make<Container>();
    Ref<Quad> mTop;
    Ref<Quad> mBottom;
};

} // namespace q3
