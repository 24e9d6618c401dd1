#pragma once

#include "scenes/kit/Feature.h"

#include <array>

namespace q3 {
class TimelineMovie;
}

namespace q3::mustek {

class Face;
class Scenery;

/// Three rocking stones (sutry) each switch a face in the back wall. The fourth face follows the first two,
/// and all four together earn the achievement "Xicht" (mug).
class RockFaces final : public Feature {
public:
    RockFaces(ScriptedScene& scene, const Scenery& scenery);

private:
    void rock(std::size_t stone);
    void settle(std::size_t stone);
    void testOblicej4();
    void onAddAch();

    Ref<Container> mMiddle;
    std::array<Ref<TimelineMovie>, 3> mStones;
    std::array<Face*, 4> mFaces{};
};

} // namespace q3::mustek
