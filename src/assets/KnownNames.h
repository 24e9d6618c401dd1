#pragma once

#include <set>
#include <string>

namespace q3 {

struct Registries;

/// The names that the loaded packs can deliver, for checking what a scene listens for.
struct KnownNames {
    using Set = std::set<std::string, std::less<>>;

    /// Labels of timelines, sprite sheets and vector clips.
    Set labels;
    /// Children that a timeline places by name, and the timelines' own names.
    Set placed;

    /// Everything that the registries hold now.
    static KnownNames of(const Registries& registries);
};

} // namespace q3
