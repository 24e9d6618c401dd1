#pragma once

#include "engine/time/Countdown.h"
#include "scenes/kit/Feature.h"

#include <array>
#include <vector>

namespace q3 {

class Container;
class TimelineMovie;

namespace sopouchy {

/// The spouts puffing (puf) now and then, heard the louder the nearer the gnome stands, and the steam that
/// rises from them all the time.
class Scenery final : public Feature {
public:
    explicit Scenery(ScriptedScene& scene);

    /// The puffs of the table from `first` up to before `last`, on top of `layer`.
    void addPuffs(Container& layer, std::size_t first, std::size_t last);
    /// The emitters of layers 0, 2, 3, 4 and 5.
    void addSteam(const std::array<Container*, 5>& layers);
    /// The first puff comes a while after the way in.
    void startPuffing();

private:
    void addPuf(Container& target, std::string_view type, Point at, double deg, double alpha);
    /// One spout puffs, and the next puff is set.
    void startPuf();
    void playPuffSound(const TimelineMovie& puff) const;

    std::vector<Ref<TimelineMovie>> mPufAnims;
    Countdown dcPuf{[this] { startPuf(); }};
};

} // namespace sopouchy
} // namespace q3
