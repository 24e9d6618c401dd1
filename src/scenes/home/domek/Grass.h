#pragma once

#include "engine/display/Container.h"
#include "scenes/kit/Feature.h"
#include <span>

namespace q3::domek {

/// The stalks of cotton grass (suchopyr), each swaying about its foot.
class Grass final : public Feature {
public:
    struct Stalk {
        /// The number of its picture.
        int kind;
        /// Of the picture, before it is turned and scaled.
        Point corner;
        Point foot;
        double scale = 1;
        double rotation = 0;
    };

    explicit Grass(ScriptedScene& scene);

    void plantBehindPath(Container& meadow);
    void plantBeforePath(Container& meadow);
    void plantForeground(Container& foreground);

private:
    struct Swaying {
        Ref<DisplayObject> image;
        double phase;
    };

    void plant(Container& layer, std::string_view family, std::span<const Stalk> stalks);
    /// One plant (kytka).
    void addKytka(Container& layer, std::string_view key, const Stalk& stalk);
    void sway();

    std::vector<Swaying> mStalks;
};

} // namespace q3::domek
