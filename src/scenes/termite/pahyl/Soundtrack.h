#pragma once

#include "scenes/kit/Feature.h"

namespace q3::pahyl {

/// The stump's atmosphere, and the dark ambient music that greets about every second visit.
class Soundtrack final : public Feature {
public:
    explicit Soundtrack(ScriptedScene& scene);

    /// Music and atmosphere to these levels, and the meadow's loop out, all over `seconds`.
    static void quieten(double music, double atmosphere, double seconds);
    /// On the way out.
    static void leave();
};

} // namespace q3::pahyl
