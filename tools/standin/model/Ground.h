#pragma once

#include "art/Drawing.h"
#include "art/Palette.h"
#include "model/Walk.h"

namespace q3::standin {

/// Paints what the gnome walks on, and remembers which stretches have been given some.
class Ground {
public:
    explicit Ground(const Walk& walk) : mWalk(walk), mPainted(walk.stretches.size()) {}

    /// `which` is "all" or a list of waypoints.
    art::Drawing paint(const Node& which, art::Colour colour, const art::Palette& palette);

    /// Fails at the first stretch that would leave the gnome walking on air.
    void checkAllPainted() const;

private:
    const Walk& mWalk;
    std::vector<bool> mPainted;
};

} // namespace q3::standin
