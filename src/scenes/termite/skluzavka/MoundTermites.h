#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/termite/skluzavka/Layout.h"

namespace q3::skluzavka {

/// The termites at work around the chute: the feeding one pokes crumbs to a mushroom, the middle one slows
/// down when a beetle shows up and rushes when it is touched, and the treading one treads a mechanism.
class MoundTermites final : public Feature {
public:
    MoundTermites(ScriptedScene& scene, Clips& clips);

private:
    void stopFeeding();
    void feed();
    void beetle(std::string_view hotspot, bool shows);
    void setMiddleFps(double fps);
    void tread(int frame, bool touchable);

    Clips& mClips;
};

} // namespace q3::skluzavka
