/*
 * Maps a hole number to its two fields in the saved meadow record. Both functions return
 * references, so assigning to the result changes the record itself.
 */
#include "scenes/termite/louka/HoleRecord.h"

#include "engine/core/Error.h"

namespace q3::louka {

int& stateOf(int hole) {
    auto& record = states().Louka;
    switch (hole) {
    case 1: return record.kytka1;
    case 2: return record.kytka2;
    case 3: return record.kytka3;
    case 4: return record.kytka4;
    case 5: return record.kytka5;
    case 6: return record.kytka6;
    case 7: return record.kytka7;
    // Numbers outside 1 to 7 fail, including the 0 that Holes::holeOf gives for an unknown clip.
    default: fail("The meadow has no hole {}", hole);
    }
}

std::string& typeOf(int hole) {
    auto& record = states().Louka;
    switch (hole) {
    case 1: return record.kytka1t;
    case 2: return record.kytka2t;
    case 3: return record.kytka3t;
    case 4: return record.kytka4t;
    case 5: return record.kytka5t;
    case 6: return record.kytka6t;
    case 7: return record.kytka7t;
    default: fail("The meadow has no hole {}", hole);
    }
}

} // namespace q3::louka
