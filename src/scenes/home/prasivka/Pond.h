#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"

namespace q3::prasivka {

/// The pond: it mirrors the stars and the gnome, and rings where it is touched. Its fish (ryba) keeps
/// jumping, and comes up at the newest ring.
class Pond final : public Feature {
public:
    Pond(ScriptedScene& scene, Container& layer);

    void mirrorGnome();
    void mirrorGnomeIfNear(int waypoint);

    /// The note, from 0 to 8, of a splash at that x of the layer.
    [[nodiscard]] static int splashNote(double x);

private:
    void mirrorStars(Container& layer);
    void replaceRybaAnim();
    void splash(Point at);

    Ref<ClipSlot> mFish;
    Ref<Container> mReflection;
    Ref<Container> mRings;
    /// Which pair of jumps comes next: 2 and 3 when positive, else 0 and 1.
    int mRybaSide = 1;
};

} // namespace q3::prasivka
