/*
 * Lists starting points in the game and puts a player into any of them. A `Visit` is plain data:
 * the level, the tag it is entered with, and the state and items that the player brings along.
 * `begin` first lays down that state, then enters the level, then checks the names that the scene
 * relies on. `visits()` holds the one table, which tests share and nobody changes. A visit carries
 * no result, so the same entry can be begun again with another player.
 */
#pragma once

#include "drive/NameCheck.h"
#include "drive/Player.h"
#include "engine/core/Error.h"
#include "state/Items.h"
#include "state/States.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace q3 {

/// One way to find a scene: the checks and measurements that every scene gets start from each of these.
struct Visit {
    // Brings the player into the scene. Everything that the scene may look at while it is set up
    // has to be in place before `goTo`, so the state, the items and the gnome's waypoint come
    // first. Nothing is cleared beforehand: whatever the player already did or carries stays and
    // mixes with what the visit sets, so a visit means what it says only with a player fresh from
    // the start of a game.
    void begin(Player& player) const {
        // The assignments are made one by one in the order of the list. The part before the dot
        // need not be the level that is entered: "GladeKnifeLent" goes to "Houbar" but also sets
        // "Konstrukter.vzalPetku=true".
        for (const std::string_view assignment : state)
            player.set(assignment);
        // Items are given apart from the state. A visit whose state says that a thing was taken
        // must also list it here if the player is to hold it, as "KeyChamberKeyTaken" does with
        // `Items::klic`.
        for (const std::string_view item : items)
            player.addItem(item);
        // Zero counts as a waypoint; only a negative number means that no place is given. With the
        // same number for both ends the gnome stands at the waypoint instead of being between two:
        // "LakeResumedSeated" sets both to 19. Without a place, the two values are left as they
        // are.
        if (savedAt >= 0)
            states().skretFromId = states().skretToId = savedAt;
        // Most visits give a tag, but it may be empty, as in "Title" or "MlociPond"; it is passed
        // on all the same.
        player.goTo(level, tag);
        // Must follow `goTo`, since the check takes no argument and looks at the scene that is
        // running. As it is part of `begin`, every test that starts from a visit gets it, whatever
        // else that test is about.
        checkNames();
    }

    /// Every name that the scene's features listen for can come, and each walk hotspot covers its waypoint.
    void checkNames() const {
        // Gives one line for each problem, and an empty list when all is well.
        const std::vector<std::string> unknown = findUnknownNames();
        if (unknown.empty())
            return;
        // All problems are gathered before failing, so that one run shows the whole list and not
        // just its first entry.
        std::string lines;
        // Each line brings its own line break in front, so the text can follow the colon of the
        // message directly and ends without an empty line.
        for (const std::string& line : unknown)
            lines += "\n  " + line;
        // The visit is named along with the level because many visits lead to the same level. Two
        // problems in the first entry would read "Visit Title to Vesmir:" with two indented lines
        // below.
        fail("Visit {} to {}:{}", name, level, lines);
    }

    // Tells the visit apart in messages; no two entries of `visits()` share one. This and the
    // other views do not own their text, so they must point to something that lasts, such as the
    // literals in the table. A view of a temporary string would be left dangling.
    std::string_view name;
    // The level to enter, by the name that `goTo` takes. It often recurs with other tags and
    // states, as each combination can set the scene up differently.
    std::string_view level;
    // Tells the level how it is entered. It is often the name of the level that the player comes
    // from, such as "Houbar" entered from "Mustek", but it can also be a special word such as
    // "Saved" for a resumed game. "Saved" alone does not place the gnome; that is up to `savedAt`.
    std::string_view tag;
    // Texts of the form "Group.variable=value", as `Player::set` takes them. The table uses truth
    // values ("Mustek.lavka=true"), whole numbers, negative ones included ("Spodek1.netopyr1=-1"),
    // and letters ("Louka.kytka4t=AB"). What is not listed keeps the value that the player's game
    // already has.
    std::vector<std::string_view> state;
    // Names from `Items`, added in this order. To give items but no state, an entry needs an empty
    // list in the place of the state, as "RobotOnGuard" has.
    std::vector<std::string_view> items;
    /// Hotspots through which the player acts while the gnome is hidden, such as a lever in a close-up:
    /// while one is enabled, the player is in control.
    std::vector<std::string_view> controls;
    /// For a visit that resumes a save: the waypoint where the save left the gnome.
    int savedAt = -1;

    // Tells whether one of the visit's own controls is enabled right now. With an empty list the
    // answer is false, so this can only add to the usual check of the gnome and never replace it.
    // "MlociRideUp" is the entry that uses it: there the player is in control while "Pidalka" is
    // enabled. The answer changes as the scene goes on, so a caller who waits for control has to
    // ask again at each step.
    [[nodiscard]] bool inControlBy(const Player& player) const {
        return std::ranges::any_of(controls, [&](std::string_view name) { return player.isEnabled(name); });
    }
};

// The table is built at the first call and lives until the program ends, so references to its
// entries stay valid. The entries fill the fields of `Visit` in the order of their declaration,
// and what is left off at the end takes its default: an empty text or list, and -1 for `savedAt`.
// To reach a late field, those before it must be filled, as in "TeaMakerResumedOnSeat", where two
// empty lists stand before the 18. A new field in the middle of `Visit` would therefore shift the
// values of existing entries.
inline const std::vector<Visit>& visits() {
    static const std::vector<Visit> kVisits{
        {"Title", "Vesmir"},
        {"SpaceMapFromHome",
         "Vesmir",
         "MesicekZluta",
         {"Domek.videlIntro=true", "Prasivka.sestavilUfo=true"}},
        {"SpaceMapFarOut", "Vesmir", "MesicSopouchova", {"Domek.videlIntro=true", "Mesicek.letiNahoru=true"}},
        {"SpaceMap", "Vesmir", "Robot", {"Chram.hvezdy=true", "Robot.robot=2"}},
        {"GladeSearched", "Houbar", "Mustek"},
        {"GladeCards",
         "Houbar",
         "Mustek",
         {"Houbar.pocetVyvolaniDuchu=1", "Houbar.slyselDuchy=true", "Houbar.kartyNaParezu=true"}},
        {"GladeKnifeLent",
         "Houbar",
         "Mustek",
         {"Houbar.pocetVyvolaniDuchu=1", "Houbar.kartyNaParezu=true", "Houbar.dostalNuz=true",
          "Houbar.houbarNemaNuz=true", "Konstrukter.vzalPetku=true"},
         {Items::kudla}},
        {"Puffball", "Prasivka", "Domek"},
        {"PuffballHoist", "Prasivka", "KonstrukterKokpit"},
        {"PuffballLanding", "Prasivka", "Vesmir", {"Chram.hvezdy=true", "Chram.ufoPrsten=true"}},
        {"CaveWithKnife", "Konstrukter", "Prasivka", {"Prasivka.slyselDucha=true"}, {Items::kudla}},
        {"CaveDelivery",
         "Konstrukter",
         "Vana",
         {"Prasivka.slyselDucha=true", "Konstrukter.mluvil=true", "Konstrukter.neseVanu=true"}},
        {"DomekIntro", "Domek", "Vesmir"},
        {"DomekErrand",
         "Domek",
         "Prasivka",
         {"Domek.videlIntro=true", "Domek.sviti=true", "Konstrukter.mluvil=true"}},
        {"DomekHomecoming",
         "Domek",
         "Mustek",
         {"Domek.videlIntro=true", "Prasivka.sestavilUfo=true", "Chram.hvezdy=true", "Chram.ufoPrsten=true"}},
        {"MesicekSurface", "Mesicek", "Vesmir", {"Mesicek.slyselDucha=true"}},
        {"MesicekBurrow", "Mesicek", "MesicekPovrch", {"Mesicek.diraOtevrena=true"}, {Items::klic}},
        {"MesicekTrance",
         "Mesicek",
         "MesicekPovrch",
         {"Mesicek.diraOtevrena=true", "Mesicek.psycho=true"},
         {Items::klic}},
        {"RobotOnGuard", "Robot", "Vesmir", {}, {Items::sem}},
        {"RobotAsleep", "Robot", "Vesmir", {"Robot.robot=2", "Robot.sem=true", "Chram.hvezdy=true"}},
        {"Hlidac",
         "Hlidac",
         "Vesmir",
         {"Robot.robot=2", "Chram.hvezdy=true", "Chram.ufoPrsten=true"},
         {Items::sem}},
        {"RavineUnbridged", "Mustek", "Domek"},
        {"RavineBeforeTheFall",
         "Mustek",
         "Domek",
         {"Mustek.uderu=1", "Mustek.vPaka=4", "Mustek.hPaka=3", "Mustek.vosy=5"}},
        {"RavineBridged", "Mustek", "Houbar", {"Mustek.lavka=true", "Konstrukter.mluvil=true"}},
        {"TurtleAwake", "Zelvak", "Nadoba"},
        {"TurtleAsleep", "Zelvak", "Nadoba", {"Zelvak.zelva=1", "Zelvak.slyselDucha=true"}},
        {"TurtleBackedOff", "Zelvak", "Nadoba", {"Zelvak.zelva=3"}},
        {"TurtleOutOfTheHole", "Zelvak", "Spodek1", {"Zelvak.zelva=3", "Zelvak.broucekVyplivnuty=true"}},
        {"TurtleComingBack", "Zelvak", "", {"Zelvak.zelva=4", "Zelvak.broucekVyplivnuty=true"}},
        {"StumpFromMeadow", "Pahyl", "Louka"},
        {"MeadowLanding", "Louka", "Vesmir"},
        {"MeadowFromTent", "Louka", "Cajovnik", {"Brambory.cmelak=6"}, {Items::plodB}},
        {"MeadowFromStump",
         "Louka",
         "Pahyl",
         {"Brambory.cmelak=6", "Louka.kytka4=9", "Louka.kytka4t=AB", "Louka.kytka6=17", "Louka.kytka6t=BC"}},
        {"MeadowResumed", "Louka", "Saved", {"Louka.kytka2=2", "Louka.kytka2t=C"}},
        {"MeadowVesselFree",
         "Louka",
         "Vesmir",
         {"Louka.volnyUfo=true", "Chram.ufoPrsten=true", "Louka.slyselDucha=true"},
         {Items::salek}},
        {"StumpFromMoundBack", "Pahyl", "TermitiPozadi", {"Pahyl.slyselDucha=true"}},
        {"StumpFromMoundHole", "Pahyl", "TermitiPozadiDira", {"Brambory.cmelak=6"}},
        {"StumpFromMoundFront", "Pahyl", "TermitiPopredi"},
        {"StumpResumed", "Pahyl", "Saved"},
        {"StumpEnding", "Pahyl", "Louka", {"Robot.robot=2", "Chram.hvezdy=true"}},
        {"StumpSpiritReturned",
         "Pahyl",
         "TermitiPozadi",
         {"Robot.robot=2", "Chram.hvezdy=true", "Pahyl.navrat=true", "Chram.hlavaB=3"}},
        {"TuberCaveFromChute", "Brambory", "Skluzavka"},
        {"TuberCaveBeeFree", "Brambory", "Skluzavka", {"Brambory.cmelak=6", "Brambory.H=1"}},
        {"TuberCaveGateShut", "Brambory", "Saved", {"Brambory.A=2", "Brambory.C=2"}},
        {"TuberCaveResumedCrawlingOut", "Brambory", "Saved", {"Brambory.H=1", "Brambory.cmelak=5"}},
        {"TuberCaveResumedInFlightWithHUp", "Brambory", "Saved", {"Brambory.H=1", "Brambory.cmelak=3"}},
        {"TotemCaveFromSpouts", "TotemyJeskyne", "Sopouchy"},
        {"TotemCaveSolved",
         "TotemyJeskyne",
         "Sopouchy",
         {"Totemy.totem1=2", "Totemy.totem2=5", "Totemy.totem3=0", "Totemy.jeskyneHudba=true"}},
        {"TotemCaveResumed", "TotemyJeskyne", "Saved", {"Totemy.microHudba=true"}},
        {"ShotOffMoonLanding", "Mesic", "Vesmir", {"Krater.odstrelen=true"}},
        {"ShotOffMoonParked", "Mesic", "Vesmir2", {"Krater.odstrelen=true", "Chram.ufoPrsten=true"}},
        {"ShotOffMoonSouls",
         "Mesic",
         "Vesmir",
         {"Krater.odstrelen=true", "Robot.robot=2", "Chram.hvezdy=true", "Chram.hlavaB=5"}},
        {"ShotOffMoonResumedOnFoot", "Mesic", "Saved", {"Krater.odstrelen=true", "Chram.hlavyVsude=true"}},
        {"LakeFromGardens", "Jezero", "Zahrady"},
        {"LakeFromTemple", "Jezero", "Hora"},
        {"LakeBoatmanAboard", "Jezero", "Zahrady", {"Jezero.Mnich3Mluvil=true", "Jezero.mnichVLodi=true"}},
        {"LakeBackByBoat", "Jezero", "Mravenecnik", {"Jezero.Mnich3Mluvil=true", "Jezero.mnichVLodi=true"}},
        {"LakePumpkinRide", "Jezero", "Odjezd", {"Jezero.dyne=true", "Jezero.plul=true"}},
        {"LakeDragonFall", "Jezero", "Robot", {"Chram.drak=10", "Chram.hlavaA=3"}},
        {"LakeAfterTheDragon", "Jezero", "Zahrady", {"Chram.drak=10", "Chram.hvezdy=true"}},
        {"LakeResumedSeated", "Jezero", "Saved", {"Jezero.mnichVLodi=true"}, {}, {}, 19},
        {"ChuteFromMound", "Skluzavka", "Termiti"},
        {"ChuteFromTuberCave", "Skluzavka", "Brambory"},
        {"ChuteFromTuberCaveOutroDue", "Skluzavka", "Brambory", {"Skluzavka.hudba=true"}},
        {"ChutePlugOpen", "Skluzavka", "Termiti", {"Skluzavka.spunt=true"}},
        {"ChuteFlapsTurned",
         "Skluzavka",
         "Brambory",
         {"Skluzavka.klapka1=1", "Skluzavka.klapka2=2", "Skluzavka.klapka3=6", "Skluzavka.klapka4=4"}},
        {"ChuteResumed", "Skluzavka", "Saved"},
        {"MoundFromStumpFront", "Termiti", "PahylPopredi"},
        {"MoundFromStumpBack", "Termiti", "PahylPozadi", {"Chram.hlavaA=4"}},
        {"MoundFromStumpHole", "Termiti", "PahylPozadiDira", {"Chram.hvezdy=true"}},
        {"MoundFromChute", "Termiti", "Skluzavka"},
        {"MoundResumed", "Termiti", "Saved", {"Chram.hlavyVsude=true"}},
        {"JungleFromTeaMaker", "Jungle", "Cajovnik"},
        {"JungleFromChute", "Jungle", "Skluzavka"},
        {"JungleResumed", "Jungle", "Saved"},
        {"JungleTapirCarriesTheSucker", "Jungle", "Cajovnik", {"Jungle.tapirPrisaty=true"}},
        {"JungleParrotAsleepFruitsRipe",
         "Jungle",
         "Skluzavka",
         {"Jungle.papSpi=true", "Jungle.jidlo=2", "Jungle.kytka1=8", "Jungle.kytka2=5", "Jungle.pap2akci=4"}},
        {"JungleFlowersBloomWithFruitCAbout",
         "Jungle",
         "Skluzavka",
         {"Jungle.kytka1=6", "Jungle.tapirPrisaty=true", "Louka.kytka3t=C"},
         {Items::plodAC}},
        {"TeaMakerFromMeadow", "Cajovnik", "Louka"},
        {"TeaMakerFromJungle", "Cajovnik", "Jungle", {"Chram.hlavyVsude=true"}},
        {"TeaMakerResumed", "Cajovnik", "Saved", {"Cajovnik.utrzeny=true", "Cajovnik.plodZem=true"}},
        {"TeaMakerResumedOnSeat", "Cajovnik", "Saved", {"Cajovnik.salekVzal=true"}, {}, {}, 18},
        {"TeaMakerCooking",
         "Cajovnik",
         "Louka",
         {"Cajovnik.vari=true", "Cajovnik.slyselDucha=true", "Cajovnik.salekVzal=true"},
         {Items::mandragora, Items::salek}},
        {"NadobaLanding", "Nadoba", "Vesmir", {"Nadoba.lepidloCount=6"}, {Items::lepidlo}},
        {"NadobaFromTurtle",
         "Nadoba",
         "Zelvak",
         {"Nadoba.lepidlo1=true", "Nadoba.strep1=true", "Nadoba.strep2=true", "Nadoba.lepidloCount=3"},
         {Items::lepidlo}},
        {"NadobaFromBeetle", "Nadoba", "Psychobrouk", {"Nadoba.nasazenySosak=true", "Chram.hlavyVsude=true"}},
        {"NadobaWhole",
         "Nadoba",
         "Zelvak",
         {"Nadoba.strep1=true", "Nadoba.strep2=true", "Nadoba.strep3=true", "Nadoba.strep4=true",
          "Nadoba.strep5=true", "Nadoba.strep6=true", "Nadoba.nadobaSlozena=true", "Spodek2.chobot=true"}},
        {"NadobaFromKeyChamber",
         "Nadoba",
         "Klicnice",
         {"Nadoba.strep1=true", "Nadoba.strep2=true", "Nadoba.strep3=true", "Nadoba.strep4=true",
          "Nadoba.strep5=true", "Nadoba.strep6=true", "Nadoba.nadobaSlozena=true", "Nadoba.voda=true"}},
        {"NadobaBlooming",
         "Nadoba",
         "Psychobrouk",
         {"Nadoba.strep1=true", "Nadoba.strep2=true", "Nadoba.strep3=true", "Nadoba.strep4=true",
          "Nadoba.strep5=true", "Nadoba.strep6=true", "Nadoba.nadobaSlozena=true", "Spodek2.cakanceNadoba=10",
          "Nadoba.kytky=true"}},
        {"NadobaFliesAtTheFountain",
         "Nadoba",
         "Zelvak",
         {"Nadoba.nadobaSlozena=true", "Nadoba.voda=true", "Nadoba.kytky=true", "Nadoba.mouchyNadoba=true",
          "Nadoba.ryba=true"}},
        {"PumpCave", "Spodek2", "Spodek1"},
        {"PumpCaveOverflowing", "Spodek2", "Spodek1", {"Spodek2.trubka=2", "Spodek2.vodaHladina=1"}},
        {"PumpCaveElbowCarried",
         "Spodek2",
         "",
         {"Spodek2.trubka=0", "Spodek2.chobot=true", "Spodek2.vodaHladina=20"},
         {Items::trubka}},
        {"PumpCaveVesselFilled",
         "Spodek2",
         "Spodek1",
         {"Spodek2.trubka=3", "Spodek2.chobot=true", "Spodek2.cakanceNadoba=10", "Nadoba.strep1=true",
          "Nadoba.strep2=true", "Nadoba.strep3=true", "Nadoba.strep4=true", "Nadoba.strep5=true",
          "Nadoba.strep6=true", "Nadoba.nadobaSlozena=true", "Nadoba.kytky=true"}},
        {"PumpCaveNozzle", "Spodek2", "Spodek1", {"Nadoba.nasazenySosak=true", "Spodek2.chobot=true"}},
        {"PsychobroukFromLanding", "Psychobrouk", "Nadoba"},
        {"PsychobroukFromCableCar", "Psychobrouk", "Lanovka", {"Psychobrouk.chodbaNahoru=true"}},
        {"PsychobroukTrance", "Psychobrouk", "", {"Psychobrouk.isPsychoMode=true"}},
        {"PsychobroukJingGiven",
         "Psychobrouk",
         "",
         {"Psychobrouk.isPsychoMode=true", "Psychobrouk.dostalJing=true", "Psychobrouk.slyselDucha=true"}},
        {"PsychobroukKeyTaken",
         "Psychobrouk",
         "Nadoba",
         {"Psychobrouk.dostalJing=true", "Klicnice.vzalKlic=true"},
         {Items::jing}},
        {"KeyChamber", "Klicnice", "Klicnice"},
        {"KeyChamberPsycho", "Klicnice", "Klicnice", {"Klicnice.isPsychoMode=true", "Klicnice.dole=true"}},
        {"KeyChamberPsychoJing",
         "Klicnice",
         "Klicnice",
         {"Klicnice.isPsychoMode=true", "Psychobrouk.dostalJing=true"}},
        {"KeyChamberKeyTaken",
         "Klicnice",
         "Klicnice",
         {"Klicnice.vzalKlic=true", "Klicnice.dole=true", "Psychobrouk.dostalJing=true"},
         {Items::klic}},
        {"MlociStation", "Mloci", "Psychobrouk"},
        {"MlociPond", "Mloci", "", {"Mloci.sceneMloci=true"}},
        {"MlociRideUp", "Mloci", "", {"Mloci.sceneMloci=false", "Mloci.jizdaFrame=300"}, {}, {"Pidalka"}},
        {"MlociTuned",
         "Mloci",
         "",
         {"Mloci.sceneMloci=true", "Mloci.slyselDucha=true", "Mloci.mlok1=8", "Mloci.mlok2=6",
          "Mloci.mlok3=1"}},
        {"MlociSeedFalling",
         "Mloci",
         "",
         {"Mloci.sceneMloci=true", "Mloci.cepickaPryc=true", "Mloci.seminkoVypadlo=true",
          "Mloci.mladyVrbak=true", "Mloci.seminkoPada=true"}},
        {"MlociYoungWillow",
         "Mloci",
         "",
         {"Mloci.sceneMloci=true", "Mloci.cepickaPryc=true", "Mloci.seminkoVypadlo=true",
          "Mloci.mladyVrbak=true"}},
        {"MlociGlueTaken",
         "Mloci",
         "",
         {"Mloci.sceneMloci=true", "Mloci.cepickaPryc=true", "Mloci.seminkoVypadlo=true",
          "Mloci.mladyVrbak=true", "Mloci.vzalLepidlo=true"}},
        {"LianaCaveFromTheTurtle", "Spodek1", "Zelvak"},
        {"LianaCaveFromThePumpCave",
         "Spodek1",
         "Spodek2",
         {"Spodek1.netopyr1=2", "Spodek1.netopyr2=7", "Spodek1.radostVlevo=true"}},
        {"LianaCaveResumed",
         "Spodek1",
         "",
         {"Spodek1.netopyr1=-1", "Spodek1.netopyr2=-1", "Spodek1.netopyrM2Pos=3", "Spodek1.dostalAch=true"}},
    };
    // Given by constant reference: a test that wants to vary a visit has to copy it first, and so
    // cannot disturb the others.
    return kVisits;
}

} // namespace q3
