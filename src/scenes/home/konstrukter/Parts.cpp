/*
 * Builds the table of the four parts anew on each call; its flags are references into the game's
 * records, so a copied entry still shows their present state.
 */
#include "scenes/home/konstrukter/Parts.h"

#include "state/States.h"

#include <algorithm>

namespace q3::konstrukter {

// The rows must stay in the order of PartIndex.
std::array<VesselPart, 4> vesselParts() {
    auto& cave = states().Konstrukter;
    return {{
        {"Vanu", "BubF1", cave.neseVanu, states().Domek.vzalVanu},
        {"Stolicku", "BubF2", cave.neseStolicku, states().Domek.vzalStolicku},
        {"Ovladac", "BubF3", cave.neseOvladac, states().Mustek.vzalOvladac},
        {"PET", "BubF4", cave.nesePetku, cave.vzalPetku},
    }};
}

bool hasAllComponents() {
    return std::ranges::all_of(vesselParts(),
                               [](const VesselPart& part) { return part.taken || part.carried; });
}

} // namespace q3::konstrukter
