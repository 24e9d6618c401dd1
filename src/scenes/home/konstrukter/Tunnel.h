#pragma once

#include "scenes/kit/DepthBands.h"
#include "scenes/kit/Feature.h"

namespace q3::konstrukter {

/// The tunnel at the top of the climb, into which the gnome crawls behind the rock.
class Tunnel final : public Feature {
public:
    /// The gnome's depth goes by these three; on the walkway he is just above the last.
    Tunnel(ScriptedScene& scene, DisplayObject& rockFace, DisplayObject& tunnelRock,
           DisplayObject& walkwayDepth);

    /// Prepares a gnome who was saved in it, or on his way in or out.
    void resume();

private:
    void leaveMouth(int next);
    void climbDown();

    DepthBands& mBands;
    /// Behind the tunnel rock, in the cave.
    int mCave;
    /// In front of the tunnel rock, back out on the fungi.
    int mRock;
    int mWalkway;
};

} // namespace q3::konstrukter
