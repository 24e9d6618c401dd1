#pragma once

#include <string_view>

// The segments of the cards' clips. Each name begins with the card that shows it, and a card's idles come
// first.
namespace q3::houbar {

using Label = std::string_view;

// The hidden idles, which draw nothing.
inline constexpr Label lNull = "nic";  ///< away inside a neighbour; the card cannot be lifted
inline constexpr Label lNeni = "neni"; ///< eaten
inline constexpr Label lMimo = "mimo"; ///< out of the box; stands up again on the table

// The moose (los).
inline constexpr Label lLosStoji = "LosStoji";                     ///< stands
inline constexpr Label lLosBezi = "LosBezi";                       ///< runs on the spot
inline constexpr Label lLosOmamenejStoji = "LosOmamenejStoji";     ///< stands dazed
inline constexpr Label lLosOmamenejBezi = "LosOmamenejBezi";       ///< runs dazed
inline constexpr Label lLosZapichlej = "LosZapichlej";             ///< speared
inline constexpr Label lLosUpecenej = "LosUpecenej";               ///< roasted
inline constexpr Label lLosVybehne = "LosVybehne";                 ///< runs out
inline constexpr Label lLosOmamenejVybehne = "LosOmamenejVybehne"; ///< runs out dazed
inline constexpr Label lLosSip = "LosSip";                         ///< an arrow comes
inline constexpr Label lLosOmamenejSip = "LosOmamenejSip";         ///< an arrow hits
inline constexpr Label lLosSipMimo = "LosSipMimo";                 ///< the arrow misses
inline constexpr Label lLosLovciProbehnou = "LosLovciProbehnou";   ///< the hunters run through
inline constexpr Label lLosLovciNavrat = "LosLovciNavrat";         ///< the hunters come back
inline constexpr Label lLosOmamenejNavrat = "LosOmamenejNavrat";   ///< comes back dazed
inline constexpr Label lLosZRybnika = "LosZRybnika";               ///< is pulled from the pond
inline constexpr Label lLosMamutProbehne = "LosMamutProbehne";     ///< the mammoth runs through

// The hunters (lovci).
inline constexpr Label lLovciStoji = "LovciStoji";       ///< stand
inline constexpr Label lLovciBezi = "LovciBezi";         ///< run on the spot
inline constexpr Label lLovciVybehnou = "LovciVybehnou"; ///< run out
inline constexpr Label lLovciNavrat = "LovciNavrat";     ///< come back

// The tent (stan).
inline constexpr Label lStanNic = "StanNic";       ///< not yet fed
inline constexpr Label lStanCekaji = "StanCekaji"; ///< the family waits for more
inline constexpr Label lStanKarta = "StanKarta";   ///< the green card
inline constexpr Label lStanLos = "StanLos";       ///< eats the moose
inline constexpr Label lStanRyba = "StanRyba";     ///< eats the fish
inline constexpr Label lStanPrase = "StanPrase";   ///< eats the pig
inline constexpr Label lStanMamut = "StanMamut";   ///< eats the mammoth

// The archer (lucisnik).
inline constexpr Label lLucisnikStoji = "LucisnikStoji";     ///< stands
inline constexpr Label lLucisnikStrili = "LucisnikStrili";   ///< shoots
inline constexpr Label lLucisnikVybehne = "LucisnikVybehne"; ///< runs out
inline constexpr Label lLucisnikNavrat = "LucisnikNavrat";   ///< comes back

// The fire (ohen), mostly named after who comes to it.
inline constexpr Label lOhen = "Ohen";                             ///< burns
inline constexpr Label lOhenLovci = "OhenLovci";                   ///< the hunters turn back
inline constexpr Label lOhenLovciProbehnou = "OhenLovciProbehnou"; ///< the hunters run through
inline constexpr Label lOhenLucisnik = "OhenLucisnik";
inline constexpr Label lOhenRybarNic = "OhenRybarNic";
inline constexpr Label lOhenRybarCerv = "OhenRybarCerv";
inline constexpr Label lOhenRybarHouba = "OhenRybarHouba";
inline constexpr Label lOhenMamut = "OhenMamut";
inline constexpr Label lOhenMamutRozen = "OhenMamutRozen"; ///< the mammoth on the spit
inline constexpr Label lOhenLos = "OhenLos";
inline constexpr Label lOhenLosOmamenej = "OhenLosOmamenej";
inline constexpr Label lOhenLosRozen = "OhenLosRozen"; ///< the moose on the spit
inline constexpr Label lOhenPrase = "OhenPrase";
inline constexpr Label lOhenPraseRozen = "OhenPraseRozen"; ///< the pig on the spit
inline constexpr Label lOhenRybaRozen = "OhenRybaRozen";   ///< the fish on the spit

// The fisherman (rybar).
inline constexpr Label lRybarNic = "RybarNic";                 ///< with nothing
inline constexpr Label lRybarCerv = "RybarCerv";               ///< with a worm
inline constexpr Label lRybarHouba = "RybarHouba";             ///< with a mushroom
inline constexpr Label lRybarRyba = "RybarRyba";               ///< with a fish
inline constexpr Label lRybarRybaUpecena = "RybarRybaUpecena"; ///< with a roasted fish
inline constexpr Label lRybarVybehne = "RybarVybehne";         ///< runs out
inline constexpr Label lRybarVybehneCerv = "RybarVybehneCerv";
inline constexpr Label lRybarVybehneHouba = "RybarVybehneHouba";
inline constexpr Label lRybarNavrat = "RybarNavrat"; ///< comes back
inline constexpr Label lRybarNavratCerv = "RybarNavratCerv";
inline constexpr Label lRybarNavratHouba = "RybarNavratHouba";
inline constexpr Label lRybarRybaUlovena = "RybarRybaUlovena"; ///< comes back with his catch

// The pig (prase).
inline constexpr Label lPraseStoji = "PraseStoji";                   ///< stands
inline constexpr Label lPraseBezi = "PraseZdrha";                    ///< runs on the spot
inline constexpr Label lPraseZapichly = "PraseZapichly";             ///< speared
inline constexpr Label lPraseUpeceny = "PraseUpeceny";               ///< roasted
inline constexpr Label lPraseVybehne = "PraseVybehne";               ///< runs out
inline constexpr Label lPraseSip = "PraseSip";                       ///< an arrow hits
inline constexpr Label lPraseLovciProbehnou = "PraseLovciProbehnou"; ///< the hunters run through
inline constexpr Label lPraseNavrat = "PraseNavrat";                 ///< comes back
inline constexpr Label lPraseLovciNavrat = "PraseLovciNavrat";       ///< the hunters come back

// The mushroom (houba); in the forms with "Nic" it is gone already.
inline constexpr Label lHouba = "Houba";                             ///< grows
inline constexpr Label lHoubaLovciProbehnou = "HoubaLovciProbehnou"; ///< the hunters run through
inline constexpr Label lHoubaLovciProbehnouNic = "HoubaLovciProbehnouNic";
inline constexpr Label lHoubaLovciZpet = "HoubaLovciZpet";         ///< the hunters turn back
inline constexpr Label lHoubaLovciNavrat = "HoubaLovciNavrat";     ///< the hunters come back
inline constexpr Label lHoubaLucisnik = "HoubaLucisnik";           ///< the archer takes it
inline constexpr Label lHoubaRybarNic = "HoubaRybarNic";           ///< the fisherman picks it
inline constexpr Label lHoubaRybarCerv = "HoubaRybarCerv";         ///< the fisherman loses his worm
inline constexpr Label lHoubaPrase = "HoubaPrase";                 ///< the pig eats it
inline constexpr Label lHoubaPraseSkok = "HoubaPraseSkok";         ///< the pig jumps over it
inline constexpr Label lHoubaPraseProbehne = "HoubaPraseProbehne"; ///< the pig runs through
inline constexpr Label lHoubaMamutProbehne = "HoubaMamutProbehne"; ///< the mammoth runs through
inline constexpr Label lHoubaMamutProbehneNic = "HoubaMamutProbehneNic";
inline constexpr Label lHoubaMamutZpet = "HoubaMamutZpet";     ///< the mammoth turns back
inline constexpr Label lHoubaLosProbehne = "HoubaLosProbehne"; ///< the moose runs through
inline constexpr Label lHoubaLosProbehneNic = "HoubaLosProbehneNic";
inline constexpr Label lHoubaLosZere = "HoubaLosZere";         ///< the moose eats it
inline constexpr Label lHoubaLosOmamenej = "HoubaLosOmamenej"; ///< the dazed moose runs through
inline constexpr Label lHoubaLosOmamenejNic = "HoubaLosOmamenejNic";

// The mammoth (mamut).
inline constexpr Label lMamutStoji = "MamutStoji";                   ///< stands
inline constexpr Label lMamutBezi = "MamutZdrha";                    ///< runs on the spot
inline constexpr Label lMamutZapichlej = "MamutZapichlej";           ///< speared
inline constexpr Label lMamutUpecenej = "MamutUpecenej";             ///< roasted
inline constexpr Label lMamutVybehne = "MamutVybehne";               ///< runs out
inline constexpr Label lMamutSip = "MamutSip";                       ///< an arrow annoys it
inline constexpr Label lMamutLovciProbehnou = "MamutLovciProbehnou"; ///< the hunters run through
inline constexpr Label lMamutLovciNavrat = "MamutLovciNavrat";       ///< the hunters come back
inline constexpr Label lMamutNavrat = "MamutNavrat";                 ///< comes back
inline constexpr Label lMamutTazenej = "MamutTazenej";               ///< is dragged home

// The pond (rybnik).
inline constexpr Label lRybnik = "Rybnik";                       ///< still water
inline constexpr Label lRybnikMamutUvizne = "RybnikMamutUvizne"; ///< the mammoth gets stuck
inline constexpr Label lRybnikMamutPije = "RybnikMamutPije";     ///< the mammoth drinks
inline constexpr Label lRybnikLosPreskoci = "RybnikLosPreskoci"; ///< the moose jumps over
inline constexpr Label lRybnikLosPije = "RybnikLosPije";         ///< the moose drinks
inline constexpr Label lRybnikLosUvizne = "RybnikLosUvizne";     ///< the moose gets stuck
inline constexpr Label lRybnikPrasePlave = "RybnikPrasePlave";   ///< the pig swims across
inline constexpr Label lRybnikPraseCura = "RybnikPraseCura";     ///< the pig pees
inline constexpr Label lRybnikRybarNic = "RybnikRybarNic";
inline constexpr Label lRybnikRybarCerv = "RybnikRybarCerv";
inline constexpr Label lRybnikRybarHouba = "RybnikRybarHouba";
inline constexpr Label lRybnikLucisnik = "RybnikLucisnik";
inline constexpr Label lRybnikLovci = "RybnikLovci";
inline constexpr Label lRybnikRybaLeti = "RybnikRybaLeti"; ///< the fish flies out

} // namespace q3::houbar
