#pragma once

#include "scenes/kit/Feature.h"

namespace q3::krater {

/// The iron ball's blast in the lava, shown from outside: the ground shakes, and at its end the fade takes
/// him back into the cave. With the mandrake inside, the blast opens the crater and throws its moon away.
class Blast final : public Feature {
public:
    explicit Blast(ScriptedScene& scene);

    /// The strength of the ball now in the lava: 3 into an open crater, 2 with the mandrake, else 1.
    [[nodiscard]] static int strength();
    /// A scene that starts while a blast that opens the crater is due, as after a game saved during it,
    /// starts with what it leaves.
    static void finishPending();

private:
    void shake();
    static void openCrater();

    TaskHandle mShake;
};

} // namespace q3::krater
