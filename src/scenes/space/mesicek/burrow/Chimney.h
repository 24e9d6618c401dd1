#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/kit/GnomeDouble.h"

namespace q3::mesicek {

/// The way between the hole and the burrow: the gnome slides down it, and climbs up it to the exit (vychod).
class Chimney final : public Feature {
public:
    explicit Chimney(ScriptedScene& scene);

    void slideDown();
    void clear() { mDouble.clear(); }

private:
    void onSlidDown();
    void onExitTouched(const TouchEvent& event);
    void climbUp();

    GnomeDouble mDouble;
};

} // namespace q3::mesicek
