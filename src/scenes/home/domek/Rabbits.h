#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"

namespace q3::domek {

/// Six rabbits (kralici) that graze by their burrow and flee from the gnome and from a touch.
class Rabbits final : public Feature {
public:
    Rabbits(ScriptedScene& scene, Container& meadow);

    /// All that are out flee.
    void kraliciUtek();

private:
    /// The name is that of its hotspot and of its grazing clip.
    struct Rabbit {
        std::string name;
        Ref<ClipSlot> slot;
    };

    void addRabbit(const Rabbit& rabbit, std::span<const double> stops);
    /// It grazes.
    static void kralikPastva(const Rabbit& rabbit);
    /// It flees, if it is out.
    void kralikUtika(const Rabbit& rabbit);

    /// The first hops about and runs off within a single clip.
    std::vector<Rabbit> mRabbits;
};

} // namespace q3::domek
