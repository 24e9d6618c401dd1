#pragma once

#include <string>

namespace q3 {

/// The egg chute.
struct StatesSkluzavka {
    int klapka1 = 2;     ///< first flap, 1-2
    int klapka2 = 1;     ///< second flap, 1-2
    int klapka3 = 3;     ///< the turning flap, 1-6
    int klapka4 = 1;     ///< the last switch, 1-4: which termite is served
    bool spunt = false;  ///< the plug between the two passages is out
    bool nasaty = false; ///< "sucked in": enters by being spat from the mushroom
    bool hudba = false;  ///< the closing tune is due
};

/// The tuber puzzle. Heights count from 1, the top.
struct StatesBrambory {
    int A = 1;      ///< height of tuber A, 1-2
    int B = 2;      ///< height of tuber B, 1-3
    int C = 3;      ///< height of tuber C, 1-3
    int D = 2;      ///< height of tuber D, 1-3
    int E = 2;      ///< height of tuber E, 1-2
    int F = 3;      ///< height of tuber F, 1-3
    int G = 2;      ///< height of tuber G, 1-2
    int H = 3;      ///< height of tuber H, 1-3; 1 clears the exit
    int cmelak = 1; ///< bumblebee: 1-4 its perch, 5 leaving, 6 gone
};

/// The meadow with its seven flower holes.
struct StatesLouka {
    int kytka1 = 0;      ///< frame of hole 1's clip: 0 bare, 2 sown, 3 in flower, 4-18 fruiting, 20 wilting
    int kytka2 = 0;      ///< frame of hole 2's clip
    int kytka3 = 3;      ///< frame of hole 3's clip
    int kytka4 = 0;      ///< frame of hole 4's clip
    int kytka5 = 3;      ///< frame of hole 5's clip
    int kytka6 = 0;      ///< frame of hole 6's clip
    int kytka7 = 0;      ///< frame of hole 7's clip
    std::string kytka1t; ///< breed in hole 1: "A", "B", "C", a cross such as "AB", or empty
    std::string kytka2t; ///< breed in hole 2
    std::string kytka3t = "A"; ///< breed in hole 3
    std::string kytka4t;       ///< breed in hole 4
    std::string kytka5t = "A"; ///< breed in hole 5
    std::string kytka6t;       ///< breed in hole 6
    std::string kytka7t;       ///< breed in hole 7
    int cmelak = -1;           ///< bumblebee: -1 at home, 0 out, 1-7 visiting that hole
    bool volnyUfo = false;     ///< the tendril let the vessel go
    bool intro = false;        ///< the landing tune is due
    bool slyselDucha = false;  ///< heard the spirit by hole 6
};

/// The stump.
struct StatesPahyl {
    bool slyselDucha = false; ///< heard the stump's spirit
    bool navrat = false;      ///< "return": the spirit of the ending has appeared
};

/// The tea maker's tent.
struct StatesCajovnik {
    int Papuch1 = 1;          ///< how roused the first parrot is, 1-3
    int Papuch2 = 1;          ///< how roused the second parrot is, 1 or 3
    bool utrzeny = false;     ///< fruit B is off its stem
    bool plodZem = false;     ///< that fruit lies on the ground
    bool vari = false;        ///< the mandragora is being brewed
    bool salekVzal = false;   ///< got the cup back
    bool slyselDucha = false; ///< heard the kettle's spirit
    bool mluvil = false;      ///< only kept in saves
};

/// The jungle.
struct StatesJungle {
    int kytka1 = 1;            ///< frame of the first flower's clip
    int kytka2 = 3;            ///< frame of the second flower's clip
    int vosa = 3;              ///< the flower that the wasp is making for
    int jidlo = 0;             ///< fruits that the first parrot ate; two put it to sleep
    int pap2akci = 2;          ///< how many sounds the second parrot wants repeated, 2-5
    bool tapirPrisaty = false; ///< the sucker clings to the tapir
    bool papSpi = false;       ///< the first parrot sleeps
};

} // namespace q3
