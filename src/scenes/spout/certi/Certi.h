#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

namespace certi {
class Bats;
class Cauldron;
class Devils;
class Lift;
} // namespace certi

/// The devils' cave (certi: devils) under the totems of the spout planet. Four devils stand around a
/// cauldron; tapped in turn they sing solos, or join one song whose finale hauls an iron ball out of the
/// cauldron, which the gnome can push down the passage to the crater. Bats hang from the roof, and a lift
/// goes up to the totems.
class Certi final : public ScriptedScene {
public:
    void onInit() override;

private:
    void buildMiddle(Container& layer, certi::Devils& devils, certi::Cauldron& cauldron);
    void addDust(Container& front, Container& back);
    void placeGnome(certi::Devils& devils, certi::Lift& lift, certi::Bats& bats);
    void addPassage(certi::Cauldron& cauldron);
};

} // namespace q3
