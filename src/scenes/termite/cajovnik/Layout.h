#pragma once

#include "game/core/camera/Camera.h"

#include <array>
#include <string_view>

// The places, frames and names of the tea maker's tent that its features share.
namespace q3::cajovnik {

// Waypoints.
inline constexpr int kCicadaSpot = 0; ///< below the cicadas, where he listens looking ahead
inline constexpr int kByFruit = 1;    ///< where the fallen fruit is picked up
inline constexpr int kMeadowSide = 6; ///< the last waypoint before the way to the meadow
inline constexpr int kMeadowEdge = 7;
inline constexpr int kLowCicadaSpot = 8; ///< the other listening spot, where he looks up at them
inline constexpr int kBelowCicadas = 9;
inline constexpr int kLeaning = 14;
inline constexpr int kJungleSide = 16;
inline constexpr int kJungleEdge = 17;
inline constexpr int kSeat = 18; ///< the cushion inside the tent, beside the tea maker

/// The waypoints from which he sets off for the seat.
inline constexpr std::array kSeatApproach = {"P0", "P1", "P2", "P8", "P9"};

// The tea maker's state clip.
inline constexpr int CajPryc = 1; ///< away, wiping the stain
inline constexpr int CajLoop1 = 2;
inline constexpr int CajLoop2 = 3;
inline constexpr int CajLoop3 = 4;
inline constexpr int CajLoop4 = 5;
inline constexpr int CajUsina = 6;
inline constexpr int CajSpi = 7;
inline constexpr int CajProbuzeni = 8;
inline constexpr int CajBublina = 9;
inline constexpr int CajDymka = 10;
inline constexpr int CajMandragora1 = 11;
inline constexpr int CajVari = 12;
inline constexpr int CajMandragoraVraci = 13;
inline constexpr int CajNalevaSkretovi1 = 14;
inline constexpr int CajNalevaSkretovi2 = 15;
inline constexpr int CajMeditaceStart = 16;
inline constexpr int CajMeditaceLoop = 17;
inline constexpr int CajMeditaceEnd = 18;

// The seated gnome's state clip.
inline constexpr int sSkretPryc = 1;
inline constexpr int sSkretSedi1 = 2;
inline constexpr int sSkretKouka = 3;
inline constexpr int sSkretSedi3 = 4;
inline constexpr int sSkretOhlednuti = 5;
inline constexpr int sSkretSedi5 = 6;
inline constexpr int sSkretSeda = 7;
inline constexpr int sSkretVstava = 8;
inline constexpr int sSkretPosloucha = 9;
inline constexpr int sSkretMandragoraBere = 10;
inline constexpr int sSkretPijeCaj = 11;
inline constexpr int sSkretBereCaj = 12;
inline constexpr int sSkretKDymce = 13;
inline constexpr int sSkretFouka = 14;
inline constexpr int sSkretMandragoraDava = 15;
/// After the tea maker has taken the mandragora.
inline constexpr int kSkretBezMandragory = 16;

/// The hotspots of the tent, switched together.
inline constexpr std::array kTentHotspots = {"Konvice", "Polstar1", "Polstar2", "Dymka", "Cajovnik"};
/// The cicadas' hotspots, switched together.
inline constexpr std::array kCicadaHotspots = {"Cikada1", "Cikada2", "Cikada3", "Cikady"};

/// The flute marker at the kettle.
inline constexpr std::string_view kKettleMarker = "Konvice";

inline constexpr std::string_view kAtmosphere = "Cajovnik/3TpCajovnikAtmo";
/// The meadow's breeding tune, which may still sound as he comes in.
inline constexpr std::string_view kBreedingLoop = "Louka/HuSlechteni";
inline constexpr std::string_view kTentMusic = "Cajovnik/HuCajovnik";
/// The group of the tea maker's mumbling.
inline constexpr std::string_view kMumbling = "Muml";

inline constexpr std::string_view kStain = "HovnoFlek";

} // namespace q3::cajovnik
