#pragma once

#include "game/gnome/WalkType.h"

#include <string_view>

namespace q3 {

struct GnomeParts;

/// Setting off on the itinerary's current stretch: picks the animation that suits its arc, or else the one
/// that has to come first (a turn, getting down or up, taking or leaving a ladder).
class Stretch {
public:
    explicit Stretch(GnomeParts& gnome);

    /// False when the walk timeline has no frames for it.
    bool begin();

private:
    /// `Later`: the end of the animation just started will take the walk up again.
    enum class Start { Now, Later };

    Start takePosture();
    Start crossLadderEnd();
    Start animate();
    Start walk();
    Start run();
    Start walkObliquely();
    Start crawl();
    Start afterTurning(std::string_view id);
    Start play(std::string_view id);
    Start prepare(std::string_view id);
    Start turnOnFirstFrame(std::string_view id);
    Start turnIntoStretch(std::string_view id);
    Start turnAtWaypoint(std::string_view straightBack, std::string_view elsewhere);

    GnomeParts& mGnome;
    WalkType mType;
    WalkType mBefore;
    bool mUpward;
    int mStartFrame = 0;
};

} // namespace q3
