/*
 * Gives each field of the game's records a stored name, a pointer to its place and, where a row
 * lists them, its valid values. One `fieldsOf` overload per record type builds the rows;
 * `fieldTables` lets the member's type pick the overload and puts the record's name on the result.
 * `recordValues` walks the tables to copy state out, while `loadRecords`, `assignField` and
 * `fieldHolds` look fields up in them by name. The rows hold addresses inside the `Records` passed
 * in, so that object must outlive the tables.
 */
#include "state/FieldTables.h"

namespace q3 {

namespace {

using Fields = std::vector<Field>;

// A loaded value outside its field's valid ones becomes the initial value. Give them to every field that
// picks a clip, a frame or a table entry, and take in all that play can leave behind, or a true save will be
// altered.
constexpr auto between = ValidValues::between;
// For text, and for numbers with gaps: `oneOf({1, 4, 7})` turns away a 5 that `between(1, 7)`
// would let through.
constexpr auto oneOf = ValidValues::oneOf;

/// A field's stored name and its place, from one spelling.
#define FIELD(member) #member, &record.member

// clang-format off
Fields fieldsOf(StatesDomek& record) {
    // The member's spelling is the stored name, so renaming a member makes `loadRecords` skip what
    // earlier saves hold for it, without an error. The order of rows matters less: fields are
    // found by name, and it only sets the order in which `recordValues` lists them.
    return {
        {FIELD(videlIntro)},
        {FIELD(vzalKnihu)},
        {FIELD(vzalStolicku)},
        {FIELD(vzalVanu)},
        {FIELD(sviti)},
        {FIELD(spi)},
        {FIELD(poziceDalekohledu), between(0, 4)},
        {FIELD(olizoval)},
        {FIELD(setrepanychKvetu), between(0, 1000000)},
        {FIELD(tutorial)},
        {FIELD(lizalPoNavratu)},
        {FIELD(naslouchal)},
    };
}

/// Of a counter, leaving it room to count on.
constexpr int kMostCounted = 1'000'000'000;

// The two counters end at 1,000,000,000, which leaves a 32-bit `int` more than 1.1 billion further
// steps before it would overflow. The four `kartaVerze` fields admit -1, so code that uses one as
// an index must deal with that value first; loading does not turn it away.
Fields fieldsOf(StatesHoubar& record) {
    return {
        {FIELD(slyselDuchy)},
        {FIELD(nakrmeni), between(0, kMostCounted)},
        {FIELD(ziskalKartu)},
        {FIELD(ufoVraciKudlu)},
        {FIELD(dostalNuz)},
        {FIELD(houbyVyrostly)},
        {FIELD(hledaHouby)},
        {FIELD(pozbiralHouby)},
        {FIELD(pocetVyvolaniDuchu), between(0, kMostCounted)},
        {FIELD(houbarNemaNuz)},
        {FIELD(kartyNaParezu)},
        {FIELD(kartaVerzeLos), between(-1, 3)},
        {FIELD(kartaVerzeRybar), between(-1, 4)},
        {FIELD(kartaVerzePrase), between(-1, 2)},
        {FIELD(kartaVerzeMamut), between(-1, 2)},
        {FIELD(utrhl)},
    };
}

Fields fieldsOf(StatesKonstrukter& record) {
    return {
        {FIELD(komponentu)},
        {FIELD(mluvil)},
        {FIELD(vzalPetku)},
        {FIELD(slyselDucha)},
        {FIELD(neseStolicku)},
        {FIELD(neseVanu)},
        {FIELD(neseOvladac)},
        {FIELD(nesePetku)},
        {FIELD(vytahujeKokpit)},
        {FIELD(poprve)},
        {FIELD(hudbaSumova)},
        {FIELD(hudbaHrala)},
    };
}

Fields fieldsOf(StatesPrasivka& record) {
    return {
        {FIELD(sestavilUfo)},
        {FIELD(slyselDucha)},
        {FIELD(staviUfo)},
    };
}

Fields fieldsOf(StatesPsychobrouk& record) {
    return {
        {FIELD(slyselDucha)},
        {FIELD(chodbaNahoru)},
        {FIELD(isPsychoMode)},
        {FIELD(dostalJing)},
    };
}

// Both ranges start at 1, so a stored 0 gives way to the initial value. `hPaka` and `hPozice`
// share 1 to 3, `vPaka` and `vPozice` 1 to 5; with the limits swapped, a v value of 4 or 5 would
// be lost on loading.
Fields fieldsOf(StatesMustek& record) {
    return {
        {FIELD(lavka)},
        {FIELD(vzalOvladac)},
        {FIELD(hPaka), between(1, 3)},
        {FIELD(vPaka), between(1, 5)},
        {FIELD(hPozice), between(1, 3)},
        {FIELD(vPozice), between(1, 5)},
        {FIELD(oblicej1)},
        {FIELD(oblicej2)},
        {FIELD(oblicej3)},
        {FIELD(oblicej4)},
        {FIELD(uderu), between(0, 999)},
        {FIELD(vosy), between(0, 999)},
    };
}

Fields fieldsOf(StatesKlicnice& record) {
    return {
        {FIELD(vzalKlic)},
        {FIELD(isPsychoMode)},
        {FIELD(dole)},
    };
}

// Older saves hold this record in two halves, under `MesicekPovrch` and `MesicekNora`.
// `loadRecords` sends both names here, so a field found in both ends with the value of the half
// that comes later.
Fields fieldsOf(StatesMesicek& record) {
    return {
        {FIELD(vNore)},
        {FIELD(slyselDucha)},
        {FIELD(diraOtevrena)},
        {FIELD(letiNahoru)},
        {FIELD(psycho)},
        {FIELD(prsoOvevreny)},
        {FIELD(klic)},
    };
}

Fields fieldsOf(StatesNadoba& record) {
    return {
        {FIELD(lepidlo1)},
        {FIELD(lepidlo2)},
        {FIELD(lepidlo3)},
        {FIELD(lepidlo4)},
        {FIELD(lepidlo5)},
        {FIELD(lepidlo6)},
        {FIELD(strep1)},
        {FIELD(strep2)},
        {FIELD(strep3)},
        {FIELD(strep4)},
        {FIELD(strep5)},
        {FIELD(strep6)},
        {FIELD(nasazenySosak)},
        {FIELD(nadobaSlozena)},
        {FIELD(voda)},
        {FIELD(kytky)},
        {FIELD(mouchyNadoba)},
        {FIELD(maLepidlo)},
        {FIELD(lepidloCount)},
        {FIELD(ryba)},
    };
}

Fields fieldsOf(StatesZelvak& record) {
    return {
        {FIELD(zelva), between(0, 4)},
        {FIELD(vlezlDoDiry)},
        {FIELD(broucekVyplivnuty)},
        {FIELD(slyselDucha)},
    };
}

// -1 is valid for the `spojeneLiany` fields, `netopyr1`, `netopyr2` and `skretLiana`, but the four
// `netopyrM` positions begin at 0. A stored -1 is therefore kept in `skretLiana` and replaced in
// `netopyrM1Pos`.
Fields fieldsOf(StatesSpodek1& record) {
    return {
        {FIELD(spojeneLiany1), between(-1, 1)},
        {FIELD(spojeneLiany2), between(-1, 1)},
        {FIELD(spojeneLiany3), between(-1, 1)},
        {FIELD(netopyr1), between(-1, 7)},
        {FIELD(netopyr2), between(-1, 7)},
        {FIELD(netopyr1Liana)},
        {FIELD(netopyr2Liana)},
        {FIELD(zatezLiana1)},
        {FIELD(zatezLiana2)},
        {FIELD(zatezLiana3)},
        {FIELD(zatezLiana4)},
        {FIELD(zatezLiana5)},
        {FIELD(zatezLiana6)},
        {FIELD(skretLiana), between(-1, 6)},
        {FIELD(skretLianaPrev)},
        {FIELD(netopyrM1Pos), between(0, 17)},
        {FIELD(netopyrM2Pos), between(0, 17)},
        {FIELD(netopyrM3Pos), between(0, 17)},
        {FIELD(netopyrM4Pos), between(0, 17)},
        {FIELD(radostVlevo)},
        {FIELD(dostalAch)},
    };
}

Fields fieldsOf(StatesSpodek2& record) {
    return {
        {FIELD(netopyrM1Pos)},
        {FIELD(netopyrM2Pos)},
        {FIELD(trubka), between(0, 3)},
        {FIELD(cakanceKytky)},
        {FIELD(cakanceNadoba)},
        {FIELD(vodaHladina)},
        {FIELD(chobot)},
    };
}

Fields fieldsOf(StatesMloci& record) {
    return {
        {FIELD(mlok1), between(0, 11)},
        {FIELD(mlok2), between(0, 11)},
        {FIELD(mlok3), between(0, 11)},
        {FIELD(cepickaPryc)},
        {FIELD(slyselDucha)},
        {FIELD(vzalLepidlo)},
        {FIELD(mladyVrbak)},
        {FIELD(seminkoVypadlo)},
        {FIELD(seminkoPada)},
        {FIELD(sceneMloci)},
        {FIELD(jizdaFrame)},
    };
}

// Each `klapka` is held to its own row's upper limit. A stored 5 stays in `klapka3`, which goes to
// 6, but in `klapka4`, which ends at 4, the initial value replaces it.
Fields fieldsOf(StatesSkluzavka& record) {
    return {
        {FIELD(klapka1), between(1, 2)},
        {FIELD(klapka2), between(1, 2)},
        {FIELD(klapka3), between(1, 6)},
        {FIELD(klapka4), between(1, 4)},
        {FIELD(spunt)},
        {FIELD(nasaty)},
        {FIELD(hudba)},
    };
}

// Some of the lettered fields end at 2 and the others at 3, so rows cannot be copied from one
// another: a stored 3 is kept in `B` and replaced in `A`. The 6 of `cmelak` is the one valid value
// above 5, for which the level table shows picture 38.
Fields fieldsOf(StatesBrambory& record) {
    return {
        {FIELD(A), between(1, 2)},
        {FIELD(B), between(1, 3)},
        {FIELD(C), between(1, 3)},
        {FIELD(D), between(1, 3)},
        {FIELD(E), between(1, 2)},
        {FIELD(F), between(1, 3)},
        {FIELD(G), between(1, 2)},
        {FIELD(H), between(1, 3)},
        {FIELD(cmelak), between(1, 6)},
    };
}

Fields fieldsOf(StatesLouka& record) {
    // Crosses are spelled with their letters in alphabetical order: "AB" is valid, while "BA" is
    // not and would be replaced on loading.
    const ValidValues breeds = oneOf({"", "A", "B", "C", "AB", "AC", "BC"});
    // Only the states in which a flower holds are ever stored.
    const ValidValues holes = oneOf({0, 2, 3, 5, 9, 13, 17, 20});
    // Each numbered `kytka` goes with the `t` field of the same number, yet the two are checked
    // apart. A refused `kytka1` returns to its initial value while `kytka1t` keeps the loaded
    // breed.
    return {
        {FIELD(kytka1), holes},
        {FIELD(kytka2), holes},
        {FIELD(kytka3), holes},
        {FIELD(kytka4), holes},
        {FIELD(kytka5), holes},
        {FIELD(kytka6), holes},
        {FIELD(kytka7), holes},
        {FIELD(kytka1t), breeds},
        {FIELD(kytka2t), breeds},
        {FIELD(kytka3t), breeds},
        {FIELD(kytka4t), breeds},
        {FIELD(kytka5t), breeds},
        {FIELD(kytka6t), breeds},
        {FIELD(kytka7t), breeds},
        {FIELD(cmelak), between(-1, 7)},
        {FIELD(volnyUfo)},
        {FIELD(intro)},
        {FIELD(slyselDucha)},
    };
}

Fields fieldsOf(StatesPahyl& record) {
    return {
        {FIELD(slyselDucha)},
        {FIELD(navrat)},
    };
}

Fields fieldsOf(StatesCajovnik& record) {
    return {
        {FIELD(Papuch1)},
        {FIELD(Papuch2)},
        {FIELD(utrzeny)},
        {FIELD(plodZem)},
        {FIELD(vari)},
        {FIELD(salekVzal)},
        {FIELD(slyselDucha)},
        {FIELD(mluvil)},
    };
}

Fields fieldsOf(StatesJungle& record) {
    return {
        {FIELD(kytka1), between(1, 11)},
        {FIELD(kytka2), between(1, 8)},
        {FIELD(vosa)},
        {FIELD(jidlo)},
        {FIELD(pap2akci), between(2, 5)},
        {FIELD(tapirPrisaty)},
        {FIELD(papSpi)},
    };
}

// `vJeskyni` picks the save picture and the hint pages; `odstrelen` picks the save picture both
// here and in space.
Fields fieldsOf(StatesKrater& record) {
    return {
        {FIELD(vJeskyni)},
        {FIELD(odstrelen)},
        {FIELD(vybuch), between(0, 3)},
        {FIELD(slyselDucha)},
        {FIELD(duchHudba)},
        {FIELD(kameny)},
    };
}

Fields fieldsOf(StatesCerti& record) {
    return {
        {FIELD(mandgragora)},
        {FIELD(koule)},
        {FIELD(vKotli)},
    };
}

Fields fieldsOf(StatesTotemy& record) {
    return {
        {FIELD(totem1), between(0, 6)},
        {FIELD(totem2), between(0, 6)},
        {FIELD(totem3), between(0, 6)},
        {FIELD(slyselDucha1)},
        {FIELD(slyselDucha2)},
        {FIELD(slyselDucha3)},
        {FIELD(atmoHudba)},
        {FIELD(jeskyneHudba)},
        {FIELD(microHudba)},
    };
}

Fields fieldsOf(StatesSopouchy& record) {
    return {
        {FIELD(sputnik)},
        {FIELD(slyselDucha)},
        {FIELD(vzalKnihu)},
        {FIELD(totemDole)},
    };
}

Fields fieldsOf(StatesJezero& record) {
    return {
        {FIELD(Mnich3Mluvil)},
        {FIELD(mnichVLodi)},
        {FIELD(dik)},
        {FIELD(plul)},
        {FIELD(dyne)},
        {FIELD(sova)},
        {FIELD(DrakPad)},
    };
}

// `drak` and `skret` skip from low numbers to 10, the value that `templePicture` tests for. The
// lists matter there: a `drak` of 3 would find no case in its switch and give no picture, and
// loading replaces it before it can get that far.
Fields fieldsOf(StatesChram& record) {
    return {
        {FIELD(venku)},
        {FIELD(drak), oneOf({0, 1, 2, 10})},
        {FIELD(skret), oneOf({0, 1, 2, 3, 10})},
        {FIELD(poklop1)},
        // A frame of the basket gnome, or none: a waypoint given negated once he has handed back.
        {FIELD(nuse), between(-30, 16)},
        {FIELD(bobky)},
        {FIELD(ohen), between(0, 1)},
        {FIELD(fouka), between(0, 1)},
        {FIELD(pec), oneOf({"C", "O"})},
        {FIELD(vzalSem)},
        {FIELD(destilat)},
        {FIELD(ufoPrsten)},
        {FIELD(ufoKruhyPryc)},
        {FIELD(chodbou), between(-1, 1)},
        {FIELD(hvezdy)},
        {FIELD(titulky)},
        {FIELD(doZahrad)},
        {FIELD(hlavaA), between(0, 6)},
        {FIELD(hlavaB), between(0, 6)},
        {FIELD(hlavaC), between(0, 6)},
        {FIELD(hlavyVsude)},
    };
}

Fields fieldsOf(StatesZahrady& record) {
    return {
        {FIELD(pumpoval)},
        {FIELD(dyne), oneOf({1, 4, 7})},
        {FIELD(chceDyni)},
        {FIELD(smycka), between(-1, 2)},
    };
}

// `nuse` and `bobky` are also names in `StatesChram`, where `nuse` spans -30 to 16; here it is 0
// or 1. `chlupac` has two valid values, and the level table shows picture 60 for 0 and 59 for 6.
Fields fieldsOf(StatesMravenecnik& record) {
    return {
        {FIELD(motyl), between(0, 2)},
        {FIELD(dyneZem)},
        {FIELD(nuseZem)},
        {FIELD(nusePlna)},
        {FIELD(dvere)},
        {FIELD(chlupac), oneOf({0, 6})},
        {FIELD(jedl)},
        {FIELD(nuse), between(0, 1)},
        {FIELD(bobky)},
        {FIELD(slyselDucha)},
        {FIELD(lod), between(0, 3)},
        {FIELD(rimsa)},
    };
}

Fields fieldsOf(StatesHlidac& record) {
    return {
        {FIELD(dalSem)},
    };
}

// 3 is not a valid `robot`. 4 and 5 give this level picture 62, 1 and 2 give 61, and 2 also
// changes the picture of `Jezero` to 56.
Fields fieldsOf(StatesRobot& record) {
    return {
        {FIELD(robot), oneOf({1, 2, 4, 5})},
        {FIELD(sem)},
    };
}
// clang-format on

#undef FIELD

} // namespace

// The lists are built anew on each call, so a caller with many lookups should keep the result. A
// record missing here would be passed over by `recordValues` and `loadRecords` without an error.
// The names must match what `canonicalLevelName` returns, or stored records would not be found.
std::vector<FieldTable> fieldTables(Records& records) {
    return {
        {"Domek", fieldsOf(records.Domek)},
        {"Houbar", fieldsOf(records.Houbar)},
        {"Konstrukter", fieldsOf(records.Konstrukter)},
        {"Prasivka", fieldsOf(records.Prasivka)},
        {"Psychobrouk", fieldsOf(records.Psychobrouk)},
        {"Mustek", fieldsOf(records.Mustek)},
        {"Klicnice", fieldsOf(records.Klicnice)},
        {"Mesicek", fieldsOf(records.Mesicek)},
        {"Nadoba", fieldsOf(records.Nadoba)},
        {"Zelvak", fieldsOf(records.Zelvak)},
        {"Spodek1", fieldsOf(records.Spodek1)},
        {"Spodek2", fieldsOf(records.Spodek2)},
        {"Mloci", fieldsOf(records.Mloci)},
        {"Skluzavka", fieldsOf(records.Skluzavka)},
        {"Brambory", fieldsOf(records.Brambory)},
        {"Louka", fieldsOf(records.Louka)},
        {"Pahyl", fieldsOf(records.Pahyl)},
        {"Cajovnik", fieldsOf(records.Cajovnik)},
        {"Jungle", fieldsOf(records.Jungle)},
        {"Krater", fieldsOf(records.Krater)},
        {"Certi", fieldsOf(records.Certi)},
        {"Totemy", fieldsOf(records.Totemy)},
        {"Sopouchy", fieldsOf(records.Sopouchy)},
        {"Jezero", fieldsOf(records.Jezero)},
        {"Chram", fieldsOf(records.Chram)},
        {"Zahrady", fieldsOf(records.Zahrady)},
        {"Mravenecnik", fieldsOf(records.Mravenecnik)},
        {"Hlidac", fieldsOf(records.Hlidac)},
        {"Robot", fieldsOf(records.Robot)},
    };
}

} // namespace q3
