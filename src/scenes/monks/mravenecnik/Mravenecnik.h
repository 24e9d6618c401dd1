#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

namespace mravenecnik {
class GnomeClip;
}

/// The anteater's garden. The monk's boat brings the gnome from the lake; the flute wakes the anteater in his
/// cave, who, once fed with a pumpkin, lifts the gnome onto the ledge, where a wheel of ghosts opens the door
/// to the temple's corridor. A basket of swallow droppings goes up that corridor to the temple's stove.
class Mravenecnik final : public ScriptedScene {
public:
    void onInit() override;

private:
    void addLayers(mravenecnik::GnomeClip& gnomeClip);
    void addWalking();
    void addSoundByWaypoint();
    void addDoorway();
    void placeGnome();
    void resumeWhereSaved();
    void comeDownTheCorridor();

    Container* mGnomeLayer = nullptr;
    Container* mFrontLayer = nullptr;
};

} // namespace q3
