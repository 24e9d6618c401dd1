#include "state/FieldTables.h"

namespace q3 {

namespace {

using Fields = std::vector<Field>;

/// A field's stored name and its place, from one spelling.
#define FIELD(member) #member, &record.member

// clang-format off
Fields fieldsOf(StatesDomek& record) {
    return {
        {FIELD(videlIntro)},
        {FIELD(vzalKnihu)},
        {FIELD(vzalStolicku)},
        {FIELD(vzalVanu)},
        {FIELD(sviti)},
        {FIELD(spi)},
        {FIELD(poziceDalekohledu)},
        {FIELD(olizoval)},
        {FIELD(setrepanychKvetu)},
        {FIELD(tutorial)},
        {FIELD(lizalPoNavratu)},
        {FIELD(naslouchal)},
    };
}

Fields fieldsOf(StatesHoubar& record) {
    return {
        {FIELD(slyselDuchy)},
        {FIELD(nakrmeni)},
        {FIELD(ziskalKartu)},
        {FIELD(ufoVraciKudlu)},
        {FIELD(dostalNuz)},
        {FIELD(houbyVyrostly)},
        {FIELD(hledaHouby)},
        {FIELD(pozbiralHouby)},
        {FIELD(pocetVyvolaniDuchu)},
        {FIELD(houbarNemaNuz)},
        {FIELD(kartyNaParezu)},
        {FIELD(kartaVerzeLos)},
        {FIELD(kartaVerzeRybar)},
        {FIELD(kartaVerzePrase)},
        {FIELD(kartaVerzeMamut)},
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

Fields fieldsOf(StatesMustek& record) {
    return {
        {FIELD(lavka)},
        {FIELD(vzalOvladac)},
        {FIELD(hPaka)},
        {FIELD(vPaka)},
        {FIELD(hPozice)},
        {FIELD(vPozice)},
        {FIELD(oblicej1)},
        {FIELD(oblicej2)},
        {FIELD(oblicej3)},
        {FIELD(oblicej4)},
        {FIELD(uderu)},
        {FIELD(vosy)},
    };
}

Fields fieldsOf(StatesKlicnice& record) {
    return {
        {FIELD(vzalKlic)},
        {FIELD(isPsychoMode)},
        {FIELD(dole)},
    };
}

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
        {FIELD(zelva)},
        {FIELD(vlezlDoDiry)},
        {FIELD(broucekVyplivnuty)},
        {FIELD(slyselDucha)},
    };
}

Fields fieldsOf(StatesSpodek1& record) {
    return {
        {FIELD(spojeneLiany1)},
        {FIELD(spojeneLiany2)},
        {FIELD(spojeneLiany3)},
        {FIELD(netopyr1)},
        {FIELD(netopyr2)},
        {FIELD(netopyr1Liana)},
        {FIELD(netopyr2Liana)},
        {FIELD(zatezLiana1)},
        {FIELD(zatezLiana2)},
        {FIELD(zatezLiana3)},
        {FIELD(zatezLiana4)},
        {FIELD(zatezLiana5)},
        {FIELD(zatezLiana6)},
        {FIELD(skretLiana)},
        {FIELD(skretLianaPrev)},
        {FIELD(netopyrM1Pos)},
        {FIELD(netopyrM2Pos)},
        {FIELD(netopyrM3Pos)},
        {FIELD(netopyrM4Pos)},
        {FIELD(radostVlevo)},
        {FIELD(dostalAch)},
    };
}

Fields fieldsOf(StatesSpodek2& record) {
    return {
        {FIELD(netopyrM1Pos)},
        {FIELD(netopyrM2Pos)},
        {FIELD(trubka)},
        {FIELD(cakanceKytky)},
        {FIELD(cakanceNadoba)},
        {FIELD(vodaHladina)},
        {FIELD(chobot)},
    };
}

Fields fieldsOf(StatesMloci& record) {
    return {
        {FIELD(mlok1)},
        {FIELD(mlok2)},
        {FIELD(mlok3)},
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

Fields fieldsOf(StatesSkluzavka& record) {
    return {
        {FIELD(klapka1)},
        {FIELD(klapka2)},
        {FIELD(klapka3)},
        {FIELD(klapka4)},
        {FIELD(spunt)},
        {FIELD(nasaty)},
        {FIELD(hudba)},
    };
}

Fields fieldsOf(StatesBrambory& record) {
    return {
        {FIELD(A)},
        {FIELD(B)},
        {FIELD(C)},
        {FIELD(D)},
        {FIELD(E)},
        {FIELD(F)},
        {FIELD(G)},
        {FIELD(H)},
        {FIELD(cmelak)},
    };
}

Fields fieldsOf(StatesLouka& record) {
    return {
        {FIELD(kytka1)},
        {FIELD(kytka2)},
        {FIELD(kytka3)},
        {FIELD(kytka4)},
        {FIELD(kytka5)},
        {FIELD(kytka6)},
        {FIELD(kytka7)},
        {FIELD(kytka1t)},
        {FIELD(kytka2t)},
        {FIELD(kytka3t)},
        {FIELD(kytka4t)},
        {FIELD(kytka5t)},
        {FIELD(kytka6t)},
        {FIELD(kytka7t)},
        {FIELD(cmelak)},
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
        {FIELD(kytka1)},
        {FIELD(kytka2)},
        {FIELD(vosa)},
        {FIELD(jidlo)},
        {FIELD(pap2akci)},
        {FIELD(tapirPrisaty)},
        {FIELD(papSpi)},
    };
}

Fields fieldsOf(StatesKrater& record) {
    return {
        {FIELD(vJeskyni)},
        {FIELD(odstrelen)},
        {FIELD(vybuch)},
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
        {FIELD(totem1)},
        {FIELD(totem2)},
        {FIELD(totem3)},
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

Fields fieldsOf(StatesChram& record) {
    return {
        {FIELD(venku)},
        {FIELD(drak)},
        {FIELD(skret)},
        {FIELD(poklop1)},
        {FIELD(nuse)},
        {FIELD(bobky)},
        {FIELD(ohen)},
        {FIELD(fouka)},
        {FIELD(pec)},
        {FIELD(vzalSem)},
        {FIELD(destilat)},
        {FIELD(ufoPrsten)},
        {FIELD(ufoKruhyPryc)},
        {FIELD(chodbou)},
        {FIELD(hvezdy)},
        {FIELD(titulky)},
        {FIELD(doZahrad)},
        {FIELD(hlavaA)},
        {FIELD(hlavaB)},
        {FIELD(hlavaC)},
        {FIELD(hlavyVsude)},
    };
}

Fields fieldsOf(StatesZahrady& record) {
    return {
        {FIELD(pumpoval)},
        {FIELD(dyne)},
        {FIELD(chceDyni)},
        {FIELD(smycka)},
    };
}

Fields fieldsOf(StatesMravenecnik& record) {
    return {
        {FIELD(motyl)},
        {FIELD(dyneZem)},
        {FIELD(nuseZem)},
        {FIELD(nusePlna)},
        {FIELD(dvere)},
        {FIELD(chlupac)},
        {FIELD(jedl)},
        {FIELD(nuse)},
        {FIELD(bobky)},
        {FIELD(slyselDucha)},
        {FIELD(lod)},
        {FIELD(rimsa)},
    };
}

Fields fieldsOf(StatesHlidac& record) {
    return {
        {FIELD(dalSem)},
    };
}

Fields fieldsOf(StatesRobot& record) {
    return {
        {FIELD(robot)},
        {FIELD(sem)},
    };
}
// clang-format on

#undef FIELD

} // namespace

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
