#pragma once

#include "scenes/kit/DepthBands.h"
#include "scenes/kit/Exit.h"
#include "scenes/kit/Feature.h"

#include <functional>
#include <map>
#include <string>

namespace q3::psychobrouk {

class Scenery;

/// How the gnome gets about the trunk: where he comes in, the two ways out, and what the labels of his walk
/// do: switching the hotspot groups, hiding him inside the trunk, moving him between three depths, changing
/// his steps and turning him toward the beetle.
class Walkways final : public Feature {
public:
    Walkways(ScriptedScene& scene, Scenery& scenery);

    /// Builds the three depths; the covers and the lights must be in the layer.
    void buildDepths(Container& middle, Container& blueLights);
    /// Places him by the entry tag or the save, and switches on the hotspots of where he is bound.
    void place();
    /// Where he was bound as he came in.
    [[nodiscard]] int arrivalTarget() const { return mTarget; }

private:
    using Reaction = std::function<void(int other)>;

    void addEnterReactions();
    void addLeaveReactions();
    void addCookRule();
    void entered(std::string_view label);
    void left(std::string_view label, int toward);
    /// Where he is bound.
    int resume();
    void reachDropTop();
    void switchGroupsFor(int target);
    void leaveBy(std::string_view level);

    Scenery& mScenery;
    Ref<Container> mMiddle;
    std::map<std::string, Reaction, std::less<>> mOnEnter;
    std::map<std::string, Reaction, std::less<>> mOnLeave;
    DepthBands mBands;
    Exit mLeftExit;
    Exit mRightExit;
    int mTarget = -1;
    int mFront = 0;
    int mBehindCovers = 0;
    int mAtDoor = 0;
};

} // namespace q3::psychobrouk
