#pragma once

namespace q3 {

/// The small yellow moon and its burrow.
struct StatesMesicek {
    bool vNore = false;        ///< is in the burrow
    bool slyselDucha = false;  ///< heard the star spirit
    bool diraOtevrena = false; ///< the way into the burrow is open
    bool letiNahoru = false;   ///< "flies upward": the moon's tail is bent up, which changes its orbit
    bool psycho = false;       ///< the burrow's beetle is in its trance
    bool prsoOvevreny = false; ///< the beetle's skull is open for the key
    bool klic = false;         ///< the key is in the skull
};

/// The seed moon and its guard.
struct StatesHlidac {
    bool dalSem = false; ///< gave the guard the seed
};

/// The robot's moon.
struct StatesRobot {
    static constexpr int kAsleep = 2;

    int robot = 1;    ///< its clip's frame: 1 on guard, 4 sitting, 5 away fighting, 2 asleep afterwards
    bool sem = false; ///< the robot has the seed
};

} // namespace q3
