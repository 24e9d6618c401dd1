#pragma once

#include "scenes/kit/Feature.h"

namespace q3::krater {

/// The cave's pictures: the lava, the dark rock and, once the crater is open, the sky through it; the smoke
/// and fallen rocks that a blast leaves.
class Cave final : public Feature {
public:
    Cave(ScriptedScene& scene, Container& back, Container& front);

    /// All that lies behind the gnome.
    void buildBack();
    /// All that lies in front of him and of what the entry puts beside him.
    void buildFront();

private:
    void addBlastTraces();

    Ref<Container> mBack;
    Ref<Container> mFront;
};

} // namespace q3::krater
