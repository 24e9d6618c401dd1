#pragma once

#include "engine/core/Ref.h"
#include "scenes/kit/Feature.h"

namespace q3 {
class Container;
class DepthBands;
class DisplayObject;
} // namespace q3

namespace q3::termiti {

class Choir;

/// The three walking areas and the ways in and out. A visit keeps to the area that it began in, the two
/// paths being one area while the ladder is down; the front area leads into the egg chute.
class Areas final : public Feature {
public:
    /// What the gnome is drawn beneath or above.
    struct Anchors {
        Ref<DisplayObject> shadow; ///< on both paths, he walks beneath it
        Ref<DisplayObject> head;   ///< the skull: at the back he is directly above it
        Ref<DisplayObject> sixth;  ///< the termite on route 6: in the middle he is directly above it
        Ref<DisplayObject> jaw;    ///< in front he is directly beneath it
    };

    Areas(ScriptedScene& scene, const Anchors& anchors, Choir& choir);

    /// Places him by the entry tag, or where the save has him, and opens his area alone.
    void placeGnome();

private:
    void addExits(Choir& choir);
    void addEdges();
    void addFork();
    void stopBeforeRaisedLadder(std::string_view label, int across, std::string_view acrossLabel);
    void resumeWhereSaved();

    DepthBands& mBands;
    int mPaths;
    int mBack;
    int mMiddle;
    int mFront;
};

} // namespace q3::termiti
