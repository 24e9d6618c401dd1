#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/spout/Poustevnici.h"

namespace q3::totemy {

/// The two hermits (poustevnici) on their way over the ground: a touch stops one, and when the one behind
/// comes up to the one in front, they meet, and the meeting earns a badge.
class Hermits final : public Feature {
public:
    explicit Hermits(ScriptedScene& scene);

    /// The hermits, walking already, on top of `layer`.
    void build(Container& layer);
    [[nodiscard]] spout::Poustevnici& pair() const { return *mPair; }

private:
    void met(const DisplayObject& look);

    Ref<Container> mLayer;
    Ref<spout::Poustevnici> mPair;
};

} // namespace q3::totemy
