#pragma once

namespace q3 {

/// The psycho beetle.
struct StatesPsychobrouk {
    bool slyselDucha = false;  ///< heard the mushroom's spirit
    bool chodbaNahoru = false; ///< the corridor leads up to the antennae, not to the chimney
    bool isPsychoMode = false; ///< the beetle is in its trance
    bool dostalJing = false;   ///< was given the Jing-Jang
};

/// The key chamber.
struct StatesKlicnice {
    bool vzalKlic = false;     ///< took the key
    bool isPsychoMode = false; ///< the chamber is in its trance
    bool dole = false;         ///< is down the rope
};

/// The broken fountain at the yellow planet's landing site.
struct StatesNadoba {
    bool lepidlo1 = false;      ///< glue on shard 1
    bool lepidlo2 = false;      ///< glue on shard 2
    bool lepidlo3 = false;      ///< glue on shard 3
    bool lepidlo4 = false;      ///< glue on shard 4
    bool lepidlo5 = false;      ///< glue on shard 5
    bool lepidlo6 = false;      ///< glue on shard 6
    bool strep1 = false;        ///< shard 1 in place
    bool strep2 = false;        ///< shard 2 in place
    bool strep3 = false;        ///< shard 3 in place
    bool strep4 = false;        ///< shard 4 in place
    bool strep5 = false;        ///< shard 5 in place
    bool strep6 = false;        ///< shard 6 in place
    bool nasazenySosak = false; ///< the nozzle is on, which halves what a pump stroke brings
    bool nadobaSlozena = false; ///< the fountain is whole again
    bool voda = false;          ///< it is full of water
    bool kytky = false;         ///< its flowers bloom
    bool mouchyNadoba = false;  ///< the flies left the flowers for the fountain
    bool maLepidlo = false;     ///< only kept in saves
    int lepidloCount = -1;      ///< dabs of glue left; -1 until the glue is found
    bool ryba = false;          ///< touched the fish
};

/// The turtle.
struct StatesZelvak {
    int zelva = 0; ///< 0 on its hole, 1 asleep, 2 backing away, 3 out of the way, 4 code given again
    bool vlezlDoDiry = false;       ///< climbed into the hole
    bool broucekVyplivnuty = false; ///< the turtle spat the beetle out
    bool slyselDucha = false;       ///< heard the turtle's spirit
};

/// The upper cave, with lianas and bats.
struct StatesSpodek1 {
    int spojeneLiany1 = -1;   ///< how lianas 1 and 4 balance at the start: -1, 0 or 1
    int spojeneLiany2 = 1;    ///< the same for lianas 3 and 5
    int spojeneLiany3 = 0;    ///< the same for lianas 2 and 6
    int netopyr1 = 4;         ///< first big bat: 0-1 at rest, 2-7 on liana 1-6, -1 in the player's grip
    int netopyr2 = 3;         ///< second big bat, likewise
    int netopyr1Liana = 4;    ///< the pair of lianas that the first bat weighed down last
    int netopyr2Liana = 2;    ///< the same for the second bat
    int zatezLiana1 = 0;      ///< only kept in saves
    int zatezLiana2 = 1;      ///< only kept in saves
    int zatezLiana3 = 0;      ///< only kept in saves
    int zatezLiana4 = 1;      ///< only kept in saves
    int zatezLiana5 = 0;      ///< only kept in saves
    int zatezLiana6 = 0;      ///< only kept in saves
    int skretLiana = 0;       ///< the liana he holds, 1-6; 0 none, -1 in mid-jump
    int skretLianaPrev = 0;   ///< the liana he left last
    int netopyrM1Pos = 17;    ///< first small bat's perch, 0-17
    int netopyrM2Pos = 8;     ///< second small bat's perch
    int netopyrM3Pos = 11;    ///< third small bat's perch
    int netopyrM4Pos = 16;    ///< fourth small bat's perch
    bool radostVlevo = false; ///< his last cheer was on the left
    bool dostalAch = false;   ///< earned this cave's achievement
};

/// The lower cave, with the pump.
struct StatesSpodek2 {
    int netopyrM1Pos = 0;  ///< only kept in saves
    int netopyrM2Pos = 0;  ///< only kept in saves
    int trubka = 1;        ///< pipe elbow: 0 carried, 1 at the tub, 2 on the drain, 3 on the fountain's pipe
    int cakanceKytky = 0;  ///< splashes that the flowers got
    int cakanceNadoba = 0; ///< splashes that the fountain got; 10 fill it
    double vodaHladina = 36; ///< the reservoir's level as an offset in pixels, 0-36
    bool chobot = false;     ///< the trunk pipe points down, steaming into the cave
};

/// The newts' pond and the cable car.
struct StatesMloci {
    int mlok1 = 0;               ///< first newt's pitch handle, 0-11
    int mlok2 = 0;               ///< second newt's pitch handle
    int mlok3 = 0;               ///< third newt's pitch handle
    bool cepickaPryc = false;    ///< the song blew the old willow's cap off
    bool slyselDucha = false;    ///< heard the old willow's spirit
    bool vzalLepidlo = false;    ///< took the glue
    bool mladyVrbak = false;     ///< the young willow has sprouted
    bool seminkoVypadlo = false; ///< the seed came loose
    bool seminkoPada = false;    ///< the seed is on its way down
    bool sceneMloci = true;      ///< the pond is in view, not the station
    int jizdaFrame = 0;          ///< how far the cable car has got, as a frame
};

} // namespace q3
