#pragma once

#include "engine/core/Ref.h"
#include "scenes/kit/Feature.h"

namespace q3 {
class Container;
class TimelineMovie;
} // namespace q3

namespace q3::jungle {

class Area;
class GreyParrot;

/// The animals on the right that sound when tapped, for the grey parrot's game: the worm, the cocoon, the
/// gnawer, the screamer and the woodpecker; and beside them the two peeking termites and a second gnawer.
/// Their hotspots are on while the gnome is among them.
class Animals final : public Feature {
public:
    Animals(ScriptedScene& scene, Container& near, Area& area, GreyParrot& parrot);
    ~Animals() override;

    void enable();
    void disable();

private:
    void worm();
    void screamerDown();
    void screamerUp();
    void woodpecker();
    void termite(TimelineMovie& clip, std::string_view hotspot);
    void hideTermite(TimelineMovie& clip, std::string_view hotspot);
    void tapWorm();
    void tapGnawer();
    void tapScreamer();
    void tapWoodpecker();
    void sound(int id);
    [[nodiscard]] bool among() const;
    [[nodiscard]] TimelineMovie& clip(std::string_view name) const;

    Container& mNear;
    Area& mArea;
    GreyParrot& mParrot;
};

} // namespace q3::jungle
