#pragma once

namespace q3 {
class Random;
}

namespace q3::chram {

/// What the goblin's next action depends on.
struct GoblinMood {
    bool flaskWaits = false;
    /// Hatch 1 has opened since his last hatch action.
    bool hatchArmed = false;
    /// The fire burns, droppings are carried or a fade covers the screen.
    bool hatchBlocked = false;
    /// The last action drawn from the other actions, 0 for none.
    int lastAction = 0;
};

/// His next action: an idle one (1 to 3), another (4 to 9, 9 the hatch action) or drinking (10).
struct GoblinAction {
    int frame = 0;
    /// A drawn other action, to be remembered so that it does not come twice in a row.
    bool remembered = false;
};

[[nodiscard]] GoblinAction nextGoblinAction(const GoblinMood& mood, Random& random);

} // namespace q3::chram
