#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Scope.h"
#include "scenes/kit/Feature.h"

namespace q3 {
class DisplayObject;
class TimelineMovie;
} // namespace q3

namespace q3::louka {

/// The shy monster (potvora) at the bottom left: it hides whenever the gnome comes near or makes a noise,
/// and creeps out again later, while he keeps away.
class Monster final : public Feature {
public:
    Monster(ScriptedScene& scene, const Ref<DisplayObject>& clip);

    /// It flees into its burrow, if it is out.
    void onPotvoraZaleze();
    [[nodiscard]] static bool out();

private:
    void hidden();
    void creepOut();
    void home();

    Ref<TimelineMovie> mClip;
    TaskHandle mMove;
    TaskHandle mComeBack;
};

} // namespace q3::louka
