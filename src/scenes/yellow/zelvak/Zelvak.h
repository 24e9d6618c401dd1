#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

/// The turtle (zelvak): a meadow where a big turtle sits on a hole. All the buttons of its shell put it to
/// sleep, its spirit shows the shell's code, and the code makes it back off the hole, which leads down into
/// the liana cave.
class Zelvak final : public ScriptedScene {
public:
    void onInit() override;

private:
    void addBackLayers();
    Container& addMiddleLayer();
    void addWalkRules();
    void placeGnome();
};

} // namespace q3
