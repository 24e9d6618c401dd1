#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

/// The gnome's house (domek) on its meadow, where a new game begins.
class Domek final : public ScriptedScene {
public:
    void onInit() override;

private:
    void addBackground();
    void fillMeadow(Container& meadow);
    Container& addForeground();
    void furnishHouse(Container& meadow);
};

} // namespace q3
