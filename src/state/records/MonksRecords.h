#pragma once

#include <string>

namespace q3 {

/// The lake.
struct StatesJezero {
    bool Mnich3Mluvil = false; ///< the boatman has spoken
    bool mnichVLodi = false;   ///< the boatman waits in his boat
    bool dik = false;          ///< owes a thank-you at the pier
    bool plul = false;         ///< has ridden the pumpkin from the gardens
    bool dyne = false;         ///< the pumpkin is on its way to the anteater by boat
    int sova = 0;              ///< times the owl was touched
    bool DrakPad = false;      ///< the dragon's fall is playing
};

/// The temple, and the ending as every scene sees it.
struct StatesChram {
    bool venku = true;         ///< is outside
    int drak = 0;              ///< dragon: 0 asleep at the door, 1 aloft with the goblin, 10 gone
    int skret = 0;             ///< goblin: 0 unmet, 1 met, one more per flask, 3 on the dragon, 10 gone
    bool poklop1 = false;      ///< the hatch from the corridor is open
    int nuse = 0;              ///< frame of the clip in which he carries the basket; none unless above 0
    bool bobky = true;         ///< there are droppings in the basket
    int ohen = 0;              ///< 1 while the stove burns
    int fouka = 0;             ///< 1 once the bellows are full
    std::string pec = "C";     ///< stove door: "C" closed, "O" open
    bool vzalSem = false;      ///< took the seed
    bool destilat = false;     ///< a flask is ready
    bool ufoPrsten = false;    ///< the vessel carries the monks' ring
    bool ufoKruhyPryc = false; ///< the map no longer draws circles round the vessel
    int chodbou = 0;           ///< in the corridor: 1 climbing, -1 descending, else 0
    bool hvezdy = false;       ///< the stars turn: the ending has begun
    bool titulky = false;      ///< the credits have rolled
    bool doZahrad = false;     ///< the way down from the roof ends in the gardens
    int hlavaA = 0;            ///< where the first dragon head fell, 1-6; 0 before the fight
    int hlavaB = 0;            ///< where the second head fell
    int hlavaC = 0;            ///< where the third head fell
    bool hlavyVsude = false;   ///< the heads show in every place at once
};

/// The gardens with the water organ.
struct StatesZahrady {
    bool pumpoval = false; ///< pumped, so the organ has pressure
    int dyne = 1;          ///< frame of the pumpkin's clip: 1 seedling, 4 ripe, 7 sailed away
    bool chceDyni = false; ///< the anteater wants a pumpkin
    int smycka = 0;        ///< rounds of the planet's music so far; -1 during the one that fades
};

/// The anteater's garden.
struct StatesMravenecnik {
    int motyl = 0;            ///< butterfly: 1 or 2 its lettuce, 0 away
    bool dyneZem = false;     ///< the pumpkin lies here
    bool nuseZem = false;     ///< the basket lies here
    bool nusePlna = false;    ///< only kept in saves
    bool dvere = false;       ///< the ledge's door is open
    int chlupac = 0;          ///< frame of the anteater's clip: 0 asleep, 6 awake
    bool jedl = false;        ///< the anteater ate the pumpkin
    int nuse = 0;             ///< 1 while he carries the basket
    bool bobky = false;       ///< there are droppings in the basket
    bool slyselDucha = false; ///< heard the corridor's ghost
    int lod = 0;              ///< boat: 0 away, 1 arriving, 2 moored, 3 leaving
    bool rimsa = false;       ///< has been lifted to the ledge
};

} // namespace q3
