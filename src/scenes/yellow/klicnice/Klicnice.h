#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

/// The key chamber below the fountain vessel's trunk. The gnome hangs on a rope above two sleeping beetles,
/// whose antennae play one tune that turns the chamber psycho and another that raises the key.
class Klicnice final : public ScriptedScene {
public:
    void onInit() override;
    void onTouchSensor(TouchEvent& event) override;
};

} // namespace q3
