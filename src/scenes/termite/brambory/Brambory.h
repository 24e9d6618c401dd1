#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

/// The tuber cave (brambory: potatoes) below the termite mound, reached by crawling from the egg chute. Eight
/// tubers hang from its roof; pulled down in the right order they open the way out for a trapped bumblebee.
class Brambory final : public ScriptedScene {
public:
    void onInit() override;

private:
    void addBackLayers();
    void placeGnome();
};

} // namespace q3
