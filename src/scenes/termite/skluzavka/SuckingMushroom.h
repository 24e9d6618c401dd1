#pragma once

#include "engine/audio/SoundChannel.h"
#include "scenes/kit/Feature.h"
#include "scenes/termite/skluzavka/Layout.h"

namespace q3 {
class GnomeDouble;
}

namespace q3::skluzavka {

/// The sucking mushroom (houba saci) at the lower right. Now and then it sucks; a gnome standing on the lever
/// platform meanwhile is pulled up into it and hangs there, until a touch on the mushroom pulls him through
/// to the jungle.
class SuckingMushroom final : public Feature {
public:
    /// `gnomeDouble` hangs in the mushroom in his place.
    SuckingMushroom(ScriptedScene& scene, Clips& clips, GnomeDouble& gnomeDouble);

    /// The mushroom stands at its sucking frame.
    [[nodiscard]] bool sucking() const;
    /// He has walked onto the platform while it sucks.
    void catchArriving();

private:
    void start();
    void suckAtPlatform();
    void stopSucking(DisplayObject& sender);
    void catchGnome(const Shot& shot);
    void pullThrough();
    void stopPump(double seconds);

    Clips& mClips;
    GnomeDouble& mDouble;
    Ref<TimelineMovie> animNasaty;
    Ref<SoundChannel> chNasos;
    bool bSaje = false;
};

} // namespace q3::skluzavka
