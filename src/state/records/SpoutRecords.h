#pragma once

namespace q3 {

/// The crater and its lava cave.
struct StatesKrater {
    bool vJeskyni = false;    ///< is in the cave
    bool odstrelen = false;   ///< the blast shot the moon off
    int vybuch = 0;           ///< last blast: 0 none, 1 plain ball, 2 with mandragora, 3 into the open crater
    bool slyselDucha = false; ///< heard the moon's spirit
    bool duchHudba = false;   ///< the theme has followed the spirit, or is due after the blast
    bool kameny = false;      ///< the fallen rocks have been shown
};

/// The devils' cave.
struct StatesCerti {
    bool mandgragora = false; ///< the iron ball holds the mandragora (saves spell it this way)
    bool koule = false;       ///< the ball has left the cauldron
    bool vKotli = false;      ///< the mandragora went into the cauldron
};

/// The totems and the cave beneath them.
struct StatesTotemy {
    int totem1 = 3;            ///< left pole's height, 0-6
    int totem2 = 0;            ///< middle pole's height, 0-6
    int totem3 = 5;            ///< right pole's height, 0-6
    bool slyselDucha1 = false; ///< heard the left totem's spirit
    bool slyselDucha2 = false; ///< heard the middle totem's spirit
    bool slyselDucha3 = false; ///< heard the right totem's spirit
    bool atmoHudba = false;    ///< the dark music outside is due
    bool jeskyneHudba = false; ///< the cave's music is due
    bool microHudba = false;   ///< the laughing tune has played since he landed
};

/// The spouts.
struct StatesSopouchy {
    bool sputnik = false;     ///< the satellite stands open
    bool slyselDucha = false; ///< heard the bubble spirit
    bool vzalKnihu = false;   ///< took the second picture book
    bool totemDole = false;   ///< the rocking totem lies across the gap
};

} // namespace q3
