#pragma once

#include "manifest/Node.h"

namespace q3::standin {

/// A pack's share of one of the id spaces.
struct IdRange {
    int first = 0;
    int last = -1;
};

/// What sort of pack a name stands for. Packs that are loaded together have no ids in common, and only a
/// level's lie above the thresholds at which an unload frees them. Id 0 stays free: unknown names lead there.
struct PackKind {
    enum class Role { Shared, Planet, Level };

    Role role;
    IdRange images, timelines, meshes, sounds, strings;

    static const PackKind& of(std::string_view pack);
};

/// Hands ids out from the top of a range. That keeps those of images, timelines and meshes apart, which
/// matters because a looping movie recognises its children by id alone.
class Ids {
public:
    Ids(IdRange range, std::string_view things) : mRange(range), mNext(range.last), mThings(things) {}

    std::uint16_t take(const Node& user);

private:
    IdRange mRange;
    int mNext;
    std::string_view mThings;
};

} // namespace q3::standin
