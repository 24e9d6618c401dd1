#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class Smoke;
} // namespace q3

namespace q3::mesicek {

/// The smoke that the moon leaves behind. One emitter serves every clip that has a place for it.
class Vent final : public Feature {
public:
    explicit Vent(ScriptedScene& scene);
    ~Vent() override;

private:
    void smokeFrom(Container& place);

    Ref<Smoke> mSmoke;
};

} // namespace q3::mesicek
