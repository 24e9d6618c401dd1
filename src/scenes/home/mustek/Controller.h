#pragma once

#include "engine/display/Image.h"
#include "scenes/kit/Feature.h"

#include <array>

namespace q3 {
class TimelineMovie;
}

namespace q3::mustek {

class Scenery;

/// The controller (ovladac) on its stool. It drives the construction until that has fallen; after that the
/// gnome tears it off (rve) and carries it away (odnasi) for the inventor.
class Controller final : public Feature {
public:
    Controller(ScriptedScene& scene, const Scenery& scenery);

private:
    void use();
    void tearOff();
    void carryAway(TimelineMovie& clip);
    void takeFromStool();
    void watchHimGo() const;

    Ref<Image> mStoolShadow;
    Ref<Image> mStool;
    std::array<Ref<Image>, 3> mParts;
};

} // namespace q3::mustek
