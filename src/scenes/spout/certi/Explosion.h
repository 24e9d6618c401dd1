#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class TimelineMovie;
}

namespace q3::certi {

/// Now and then the vent at the right of the cave blows up (vybuch): a gnome standing near it runs off in
/// fright and turns to look back.
class Explosion final : public Feature {
public:
    explicit Explosion(ScriptedScene& scene);

private:
    static void runOff(int toward);

    Ref<TimelineMovie> mBlast;
};

} // namespace q3::certi
