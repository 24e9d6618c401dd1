#pragma once

#include "engine/display/Container.h"
#include "scenes/kit/Feature.h"

#include <vector>

namespace q3::termiti {

/// Six clouds that drift to the left, four behind the mound's foreground and two in front of everything,
/// each at its own pace; one that has gone past the left comes in again from the right.
class Clouds final : public Feature {
public:
    explicit Clouds(ScriptedScene& scene);

    void addBack(Container& layer);
    void addFront(Container& layer);

private:
    struct Cloud {
        Ref<DisplayObject> image;
        double speed; ///< units a second
    };

    void add(Container& layer, std::string_view key, double y, double alpha, double speed);
    void drift(double seconds) const;

    std::vector<Cloud> mClouds;
};

} // namespace q3::termiti
