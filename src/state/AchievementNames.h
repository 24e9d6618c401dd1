#pragma once

#include <array>
#include <string_view>

namespace q3 {

inline constexpr auto kAchievementNames = std::to_array<std::string_view>({
    "Kvitky",         // blossoms
    "Pejsek",         // doggy
    "Kudla",          // knife
    "Kamzik",         // chamois
    "Xicht",          // face
    "Houby",          // mushrooms
    "Zelvak",         // turtle
    "Cervotoc",       // woodworm
    "Rybka",          // little fish
    "Netopyrek",      // little bat
    "Jing",           // the Jing-Jang
    "Cikady",         // cicadas
    "Termit",         // termite
    "Kour",           // smoke
    "ZpivajiciHouba", // singing mushroom
    "Strom",          // tree
    "MluviciPapouch", // talking parrot
    "SpiciPapouch",   // sleeping parrot
    "KrabiPyramida",  // pyramid of crabs
    "Poustevnik",     // hermit
    "Stonozka",       // centipede
    "Sputnik2",       // satellite
    "Netopyrci",      // little bats
    "Dusici",         // little spirits
    "Prstenec",       // ring
    "Sova",           // owl
    "Truhlice",       // chest
    "Fletny",         // flutes
    "Destilat",       // distillate
    "Myska",          // little mouse
});

} // namespace q3
