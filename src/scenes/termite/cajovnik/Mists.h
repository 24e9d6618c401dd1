#pragma once

#include "scenes/kit/Feature.h"

#include <array>

namespace q3::cajovnik {

/// Two banks of fog that drift left across the trees at their own speeds, and come in again from the right
/// only once both have gone, so that the sky may stay clear for a while.
class Mists final : public Feature {
public:
    Mists(ScriptedScene& scene, Container& layer, std::string_view image);

private:
    void drift(double seconds);
    void comeBack();

    std::array<Ref<DisplayObject>, 2> mBanks;
};

} // namespace q3::cajovnik
