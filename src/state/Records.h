#pragma once

#include "state/records/HomeRecords.h"
#include "state/records/MonksRecords.h"
#include "state/records/SpaceRecords.h"
#include "state/records/SpoutRecords.h"
#include "state/records/TermiteRecords.h"
#include "state/records/YellowRecords.h"

namespace q3 {

/// What each scene remembers. A remark without a subject speaks of the gnome.
///
/// Saves hold records and fields by name, so names, types and initial values are a stored format, and a
/// field is only saved once it is in its table in FieldTables.cpp.
struct Records {
    StatesDomek Domek;
    StatesHoubar Houbar;
    StatesKonstrukter Konstrukter;
    StatesPrasivka Prasivka;
    StatesPsychobrouk Psychobrouk;
    StatesMustek Mustek;
    StatesKlicnice Klicnice;
    StatesMesicek Mesicek;
    StatesNadoba Nadoba;
    StatesZelvak Zelvak;
    StatesSpodek1 Spodek1;
    StatesSpodek2 Spodek2;
    StatesMloci Mloci;
    StatesSkluzavka Skluzavka;
    StatesBrambory Brambory;
    StatesLouka Louka;
    StatesPahyl Pahyl;
    StatesCajovnik Cajovnik;
    StatesJungle Jungle;
    StatesKrater Krater;
    StatesCerti Certi;
    StatesTotemy Totemy;
    StatesSopouchy Sopouchy;
    StatesJezero Jezero;
    StatesChram Chram;
    StatesZahrady Zahrady;
    StatesMravenecnik Mravenecnik;
    StatesHlidac Hlidac;
    StatesRobot Robot;
};

} // namespace q3
