#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Scope.h"

#include <string_view>
#include <vector>

namespace q3 {

class Container;
class TimelineMovie;

/// The slowly turning circles (kruhy) that mark where the flute can be used.
class Ripples {
public:
    explicit Ripples(Scope& owner);
    ~Ripples();

    /// Grows the named marker on top of `target`; one that is fading out grows back.
    void addKruh(Container& target, Point position, std::string_view name, double scale = 1,
                 double alpha = 0.35);
    /// Fades the named marker out, if there is one.
    void removeKruh(std::string_view name);
    /// Null when there is none.
    [[nodiscard]] TimelineMovie* getKruh(std::string_view name) const;

    void turn();
    void clear();

private:
    Scope mScope;
    std::vector<Ref<TimelineMovie>> mKruhy;
};

} // namespace q3
