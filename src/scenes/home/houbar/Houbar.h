#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

/// The glade of the mushroom picker (houbar). The mushroom spirits make his harvest grow; he then sits down
/// to clean it, and lends his knife to whoever wins his card game.
class Houbar final : public ScriptedScene {
public:
    void onInit() override;

private:
    void startSound();
    Container& addBackLayer();
    void addResidents(Container& back, Container& middle);
    void addBird(Container& front);
    void addWayOut();
    void placeGnome();
};

} // namespace q3
