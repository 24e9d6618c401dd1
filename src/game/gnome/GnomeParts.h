#pragma once

#include "game/gnome/Flute.h"
#include "game/gnome/Gestures.h"
#include "game/gnome/GnomeFigure.h"
#include "game/gnome/GnomeSounds.h"
#include "game/gnome/Idler.h"
#include "game/gnome/Itinerary.h"
#include "game/gnome/Poses.h"
#include "game/gnome/SheetLabels.h"
#include "game/gnome/Skritek.h"
#include "game/gnome/WalkTimeline.h"
#include "game/gnome/Walker.h"

namespace q3 {

enum class Speed { Undecided, Walk, Run };

/// What every part of the gnome needs to know of him.
struct GnomeState {
    WalkType walkType = WalkType::Idle;
    /// The animation last asked for; `kIdlePose` for whatever he chose himself.
    std::string pose;
    Speed speed = Speed::Undecided;
    bool forceRun = false;
    bool forceWalk = false;
    /// A walking gnome was sent back, and turns when his step allows it.
    bool wantsToTurn = false;
    bool standing = true;
    bool enabled = true;
};

/// The inside of `Skritek`. Two clocks drive it: the walk timeline carries the figure and reports waypoints
/// to the walker, and the figure's sprite reports the ends of its animations to the sheet labels.
/// Any call out to the scene may call back in, even `release`: read the state afresh after one.
struct GnomeParts {
    explicit GnomeParts(Skritek& gnome) : self(gnome) {}

    [[nodiscard]] bool isWalking() const {
        using enum WalkType;
        return timeline.playing() && isOneOf(state.walkType, Walking, Walking34, Crawling, Stairs, Climbing);
    }
    /// Facing left is 1 and so is travelling right.
    [[nodiscard]] bool facesBackward() const { return figure.facing() == timeline.direction(); }
    void faceForward() { figure.face(-timeline.direction()); }
    [[nodiscard]] bool facesWrongSide() const {
        return self.requirePoseDirection != 0 && self.requirePoseDirection != figure.facing();
    }

    Skritek& self;
    GnomeState state;
    Itinerary itinerary;
    WalkTimeline timeline{*this};
    GnomeFigure figure{*this};
    GnomeSounds sounds{*this};
    Walker walker{*this};
    Poses poses{*this};
    Idler idler{*this};
    Gestures gestures{*this};
    Flute flute{*this};
    SheetLabels labels{*this};
};

} // namespace q3
