/*
 * Ties a label, together with the state the vessel is in, to the opening or closing of one
 * hotspot, and hands the whole fixed table out as a read-only span. Neither label nor state is a
 * key by itself: MS3 opens MSopouch from UFO_SOPOUCHOVA but PSopouchova from UFO_M_SOPOUCH. Even
 * the two together can match two rows, since ZM1 at UFO_MESICEK_A closes PDomovska and opens
 * PZluta, so a reader has to go through all the matches.
 */
#include "scenes/space/vesmir/Windows.h"

namespace q3::vesmir {

namespace {

using enum UfoState;
using enum Reach;

// clang-format off
constexpr WindowEdge kEdges[] = {
    {"ZM2",  UFO_DOMOVSKA,   Opens,  "PMesicek"},
    {"ZM3",  UFO_DOMOVSKA,   Closes, "PMesicek"},

    {"ZM0",  UFO_MESICEK_A,  Opens,  "PDomovska"},
    {"ZM1",  UFO_MESICEK_A,  Closes, "PDomovska"},
    {"ZM1",  UFO_MESICEK_A,  Opens,  "PZluta"},
    {"ZM0",  UFO_MESICEK_A,  Closes, "PZluta"},

    {"ZMb1", UFO_MESICEK_B,  Opens,  "PZluta"},
    {"ZMb4", UFO_MESICEK_B,  Closes, "PZluta"},
    {"ZMb3", UFO_MESICEK_B,  Opens,  "PTermiti"},
    {"ZMb0", UFO_MESICEK_B,  Closes, "PTermiti"},

    {"ZM4",  UFO_ZLUTA,      Opens,  "PMesicek"},
    {"ZM5",  UFO_ZLUTA,      Closes, "PMesicek"},
    {"ZMb5", UFO_ZLUTA,      Opens,  "PMesicek"},
    {"ZMb6", UFO_ZLUTA,      Closes, "PMesicek"},

    {"T0",   UFO_TERMITI,    Opens,  "PMesicek"},
    {"T1",   UFO_TERMITI,    Closes, "PMesicek"},
    {"TM0",  UFO_TERMITI,    Opens,  "MSopouch"},
    {"TM1",  UFO_TERMITI,    Closes, "MSopouch"},

    {"MS3",  UFO_SOPOUCHOVA, Opens,  "MSopouch"},
    {"MS2",  UFO_SOPOUCHOVA, Closes, "MSopouch"},

    {"MS0",  UFO_M_SOPOUCH,  Opens,  "MHlidac"},
    {"MS1",  UFO_M_SOPOUCH,  Closes, "MHlidac"},
    {"MS3",  UFO_M_SOPOUCH,  Opens,  "PSopouchova"},
    {"MS2",  UFO_M_SOPOUCH,  Closes, "PSopouchova"},
    {"MS4",  UFO_M_SOPOUCH,  Opens,  "PMnisi"},
    {"MS5",  UFO_M_SOPOUCH,  Closes, "PMnisi"},
    {"MS9",  UFO_M_SOPOUCH,  Opens,  "PTermiti"},
    {"MS10", UFO_M_SOPOUCH,  Closes, "PTermiti"},

    {"MS4",  UFO_MNISI,      Opens,  "MSopouch"},
    {"MS5",  UFO_MNISI,      Closes, "MSopouch"},
    {"MR0",  UFO_MNISI,      Opens,  "MHlidac"},
    {"MR1",  UFO_MNISI,      Closes, "MHlidac"},
    {"MR1",  UFO_MNISI,      Opens,  "MRobot"},
    {"MR0",  UFO_MNISI,      Closes, "MRobot"},

    {"MS0",  UFO_HLIDAC,     Opens,  "MSopouch"},
    {"MS5",  UFO_HLIDAC,     Closes, "MSopouch"},
};
// clang-format on

} // namespace

// The span points at an array of static storage, so it stays valid for the whole run and needs no
// copy.
std::span<const WindowEdge> windowEdges() {
    return kEdges;
}

} // namespace q3::vesmir
