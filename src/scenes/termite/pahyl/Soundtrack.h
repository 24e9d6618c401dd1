#pragma once

#include "scenes/kit/Feature.h"

namespace q3::pahyl {

/// The stump's atmosphere, and the dark ambient music that greets about every second visit.
class Soundtrack final : public Feature {
public:
    explicit Soundtrack(ScriptedScene& scene);

    /// On the way out.
    static void leave();
};

} // namespace q3::pahyl
