#pragma once

#include "engine/display/Container.h"
#include "engine/display/Quad.h"

namespace q3 {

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
    /// Puts the bottom cover on top of `layer`, below its design area.
    void putBottomInto(Container& layer) { layer.addChild(mBottom); }
    [[nodiscard]] Quad& krytkaTop() const { return *mTop; }
    [[nodiscard]] Quad& krytkaBottom() const { return *mBottom; }

private:
    Ref<Container> mLayer = make<Container>();
    Ref<Quad> mTop;
    Ref<Quad> mBottom;
};

} // namespace q3
