#pragma once

namespace q3 {

/// The gnome's house.
struct StatesDomek {
    static constexpr int kTutorialOver = 5;

    bool videlIntro = false;     ///< saw the opening cut-scene
    bool vzalKnihu = false;      ///< took the first picture book
    bool vzalStolicku = false;   ///< took the stool away
    bool vzalVanu = false;       ///< took the bathtub away
    bool sviti = false;          ///< the light is on
    bool spi = false;            ///< sleeps in the bed
    int poziceDalekohledu = 0;   ///< where the telescope points, 1-4; 0 until it is turned
    bool olizoval = false;       ///< the dog licked him on this visit
    int setrepanychKvetu = 0;    ///< blossoms shaken down
    int tutorial = 0;            ///< flute lesson: 0 not begun, 2 and 3 after each hint, 5 over
    bool lizalPoNavratu = false; ///< the dog welcomed him home after the ending
    bool naslouchal = false;     ///< listened to the woodpecker
};

/// The mushroom picker's glade and his card game.
struct StatesHoubar {
    bool slyselDuchy = false;   ///< heard the mushroom spirits
    int nakrmeni = 0;           ///< meals given to the tent card; four win the game
    bool ziskalKartu = false;   ///< won the green card
    bool ufoVraciKudlu = false; ///< the vessel is here to return the knife
    bool dostalNuz = false;     ///< was lent the knife
    bool houbyVyrostly = false; ///< the mushrooms grew
    bool hledaHouby = true;     ///< the picker is rummaging for mushrooms
    bool pozbiralHouby = false; ///< the picker collected them
    int pocetVyvolaniDuchu = 0; ///< times the spirits were summoned
    bool houbarNemaNuz = false; ///< the picker is owed his knife, so the vessel calls here first
    bool kartyNaParezu = false; ///< the cards are out on the stump
    int kartaVerzeLos = 0;      ///< moose card: -1 eaten, 0 alive, 1 dazed, 2 shot, 3 roast
    int kartaVerzeRybar = 0;    ///< angler card: -1 gone, 0 nothing, 1 worm, 2 mushroom, 3 fish, 4 roast
    int kartaVerzePrase = 0;    ///< pig card: -1 eaten, 0 alive, 1 speared, 2 roast
    int kartaVerzeMamut = 0;    ///< mammoth card, like the pig's
    bool utrhl = false;         ///< plucked a spirit's head, so needs no more hints
};

/// The inventor's cave.
struct StatesKonstrukter {
    int komponentu = 0;          ///< vessel parts handed in
    bool mluvil = false;         ///< the inventor told what he needs
    bool vzalPetku = false;      ///< the inventor has the plastic bottle
    bool slyselDucha = false;    ///< heard the bottle's spirit
    bool neseStolicku = false;   ///< is bringing the stool
    bool neseVanu = false;       ///< is bringing the bathtub
    bool neseOvladac = false;    ///< is bringing the controller
    bool nesePetku = false;      ///< is bringing the bottle
    bool vytahujeKokpit = false; ///< the finished cockpit is being hauled out
    bool poprve = true;          ///< "first time": the opening music is due
    bool hudbaSumova = false;    ///< only kept in saves
    bool hudbaHrala = false;     ///< the main music has played
};

/// The puffball hill, where the vessel is built.
struct StatesPrasivka {
    bool sestavilUfo = false; ///< the vessel is built and has flown
    bool slyselDucha = false; ///< heard the puffball's spirit
    bool staviUfo = false;    ///< the cockpit is about to be hoisted on
};

/// The footbridge.
struct StatesMustek {
    bool lavka = false;       ///< the log bridges the gap
    bool vzalOvladac = false; ///< tore the controller off
    int hPaka = 1;            ///< the sideways lever's notch, 1-3
    int vPaka = 1;            ///< the upright lever's notch, 1-5
    int hPozice = 1;          ///< the log rig's column, 1-3
    int vPozice = 1;          ///< the log rig's row, 1-5
    bool oblicej1 = false;    ///< first rock face lit
    bool oblicej2 = false;    ///< second rock face lit
    bool oblicej3 = false;    ///< third rock face lit
    bool oblicej4 = false;    ///< fourth rock face lit; it follows the first two
    int uderu = 0;            ///< blows of the rig against the rock
    int vosy = 0;             ///< wasps flying about
};

} // namespace q3
