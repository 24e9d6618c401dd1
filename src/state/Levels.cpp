/*
 * Answers what the rest of the game asks about a level from one constant table, `kLevels`, with a
 * row per level. Callers come with a name, which `findLevel` turns into a row, or with a row they
 * already have. What depends on the state of play is held in the rows as functions of `Records`,
 * so the table itself never changes, and nothing here writes to the records. The functions after
 * the table add the few answers that a row alone cannot give.
 */
#include "state/Levels.h"

#include "engine/core/Error.h"
#include "state/Records.h"

#include <algorithm>

namespace q3 {

namespace {

using enum UfoState;

constexpr Planet kNoPlanet;
// A name without a pack: the assets held under it count as a group, but `preloadGroup` adds
// nothing for it.
constexpr Planet kHomePlanet{"PlanetaDomovska"};
constexpr Planet kSmallMoon{"MesicekZluta"};
constexpr Planet kTermitePlanet{.name = "PlanetaTermiti", .hasPack = true};
constexpr Planet kMonksPlanet{.name = "PlanetaMnisi", .hasPack = true};

// Replaces the hints of the `Krater` row while `vJeskyni` is set.
constexpr HintPages kLavaCaveHints{"Krater/KraterJ2/Strana43", "Krater/KraterJ2/Strana44"};

// Gives a fixed picture the signature that `savePicture` asks for, so callers need not tell such
// rows from those that look at the records.
template <int Picture>
int always(const Records&) {
    return Picture;
}

// `vNore` decides which other flag counts: `psycho` when it is set, `letiNahoru` when it is not.
// With `vNore` set, a `letiNahoru` left on changes nothing.
int smallMoonPicture(const Records& r) {
    if (r.Mesicek.vNore)
        return r.Mesicek.psycho ? 13 : 12;
    // `spaceSavePicture` gives the same 10 and 11 for the two places of the small moon, so change
    // them together.
    return r.Mesicek.letiNahoru ? 11 : 10;
}

// `voda` counts only once `nadobaSlozena` is set; before that the picture is 16 either way.
int fountainPicture(const Records& r) {
    if (!r.Nadoba.nadobaSlozena)
        return 16;
    return r.Nadoba.voda ? 18 : 17;
}

int pondPicture(const Records& r) {
    if (!r.Mloci.sceneMloci)
        return 25;
    return r.Mloci.mladyVrbak ? 27 : 26;
}

// The four pictures are 39, plus 1 for `odstrelen`, plus 2 for `vJeskyni`: both together give 42.
int craterPicture(const Records& r) {
    if (r.Krater.vJeskyni)
        return r.Krater.odstrelen ? 42 : 41;
    return r.Krater.odstrelen ? 40 : 39;
}

// `chodbou` wins over all else, at -1 as well as 1. Without `venku`, `skret` is asked before
// `drak`; with it, `drak` alone decides. Moving a test changes the picture.
int templePicture(const Records& r) {
    if (r.Chram.chodbou != 0)
        return 66;
    if (!r.Chram.venku) {
        // The valid values of `skret` are 0 to 3 and 10, so this takes all but the last. With
        // `skret` at 10, a `drak` of 2 gives 53 and one of 10 gives 65.
        if (r.Chram.skret < 10)
            return 52;
        return r.Chram.drak == 10 ? 65 : 53;
    }
    // The cases cover each value that loading accepts for `drak`; a new one needs a case here and
    // an entry in the field's `oneOf` list, or the save has no picture.
    switch (r.Chram.drak) {
    case 0: return 49;
    case 1:
    case 2: return 50;
    case 10: return 51;
    default: return kNoPicture;
    }
}

// Looks at another level's record first: while `Robot.robot` is 2, the picture is 56 whether or
// not `mnichVLodi` is set.
int lakePicture(const Records& r) {
    if (r.Robot.robot == 2)
        return 56;
    return r.Jezero.mnichVLodi ? 55 : 54;
}

// clang-format off
constexpr Level kLevels[] = {
    {"Domek", UFO_DOMOVSKA, kHomePlanet, Vessel::Absent,
     {"Domek/DomekPopredi/Strana1", "Domek/DomekPozadi/Strana2"},
     always<2>},
    {"Houbar", UFO_DOMOVSKA, kHomePlanet, Vessel::Lands,
     {"Houbar/HoubarKrabicka/Strana9", "Houbar/HoubarKrabicka/Strana10"},
     [](const Records& r) { return r.Houbar.houbyVyrostly ? 4 : 3; }},
    {"Konstrukter", UFO_DOMOVSKA, kHomePlanet, Vessel::Absent,
     {"Konstrukter/KonstrukterMain/Strana5", "Konstrukter/KonstrukterMain/Strana6"},
     always<5>},
    {"Mustek", UFO_DOMOVSKA, kHomePlanet, Vessel::Absent,
     {"Mustek/MustekMain/Strana7", "Mustek/Mustek2/Strana8"},
     [](const Records& r) { return r.Mustek.lavka ? 7 : 6; }},
    {"Prasivka", UFO_DOMOVSKA, kHomePlanet, Vessel::Lands,
     {"Prasivka/PrasivkaPopredi/Strana3", "Prasivka/PrasivkaPopredi/Strana4"},
     [](const Records& r) { return r.Prasivka.sestavilUfo ? 9 : 8; }},
    {"Mesicek", UFO_MESICEK_A, kSmallMoon, Vessel::Lands,
     {"Mesicek/MesicekNoraPozadi/Strana11", "Mesicek/MesicekNoraPozadi/Strana12"},
     smallMoonPicture},
    {"Nadoba", UFO_ZLUTA, kNoPlanet, Vessel::Lands,
     {"Nadoba/NadobaPozadi/Strana13", "Nadoba/NadobaPozadi/Strana14"},
     fountainPicture},
    {"Zelvak", UFO_ZLUTA, kNoPlanet, Vessel::Absent,
     {"Zelvak/ZelvakMain/Strana17", "Zelvak/ZelvakMain/Strana18"},
     [](const Records& r) { return r.Zelvak.zelva < 3 ? 19 : 20; }},
    {"Spodek1", UFO_ZLUTA, kNoPlanet, Vessel::Absent,
     {"Spodek1/Spodek1Pozadi/Strana19", "Spodek1/Spodek1Pozadi/Strana20"},
     always<21>, {.freeArrows = true}},
    {"Spodek2", UFO_ZLUTA, kNoPlanet, Vessel::Absent,
     {"Spodek2/Spodek2Popredi/Strana21", "Spodek2/Spodek2Popredi/Strana22"},
     always<22>},
    {"Psychobrouk", UFO_ZLUTA, kNoPlanet, Vessel::Absent,
     {"Psychobrouk/PsychobroukStred2/Strana15", "Psychobrouk/PsychobroukStred2/Strana16"},
     [](const Records& r) { return r.Psychobrouk.isPsychoMode ? 24 : 23; },
     {.keepsJingJang = [](const Records& r) { return r.Psychobrouk.isPsychoMode; }}},
    {"Mloci", UFO_ZLUTA, kNoPlanet, Vessel::Absent,
     {"Mloci/MlociMain/Strana23", "Mloci/Lanovka/Strana24"},
     pondPicture, {.freeArrows = true}},
    {"Klicnice", UFO_ZLUTA, kNoPlanet, Vessel::Absent,
     {"Klicnice/KlicniceNormal/Strana25", "Klicnice/KlicniceSkritek/Strana26"},
     [](const Records& r) { return r.Klicnice.isPsychoMode ? 29 : 28; },
     {.keepsJingJang = [](const Records& r) { return r.Klicnice.isPsychoMode; },
      .freeArrows = true,
      .offTheWalkGraph = true}},
    {"Jungle", UFO_TERMITI, kTermitePlanet, Vessel::Absent,
     {"Jungle/JungleNavod/Strana31", "Jungle/JungleNavod/Strana32"},
     always<30>},
    {"Cajovnik", UFO_TERMITI, kTermitePlanet, Vessel::Absent,
     {"Cajovnik/CajovnikMain/Strana29", "Cajovnik/CajovnikRest/Strana30"},
     always<31>},
    {"Louka", UFO_TERMITI, kTermitePlanet, Vessel::Lands,
     {"Louka/LoukaBack/Strana27", "Louka/LoukaBack/Strana28"},
     always<32>},
    {"Pahyl", UFO_TERMITI, kTermitePlanet, Vessel::Absent,
     {"Pahyl/PahylMain/Strana33", "Pahyl/PahylMain/Strana34"},
     [](const Records& r) { return r.Pahyl.navrat ? 34 : 33; }},
    {"Termiti", UFO_TERMITI, kTermitePlanet, Vessel::Absent,
     {"Termiti/Termiti1/Strana33", "Termiti/Termiti2/Strana34"},
     always<35>},
    {"Skluzavka", UFO_TERMITI, kTermitePlanet, Vessel::Absent,
     {"Skluzavka/SkluzMain/Strana35", "Skluzavka/SkluzRest/Strana36"},
     always<36>},
    {"Brambory", UFO_TERMITI, kTermitePlanet, Vessel::Absent,
     {"Brambory/BramboryBack/Strana37", "Brambory/BramboryBack/Strana38"},
     [](const Records& r) { return r.Brambory.cmelak > 5 ? 38 : 37; }},
    {"Krater", UFO_SOPOUCHOVA, kNoPlanet, Vessel::Lands,
     {"Krater/KraterJ2/Strana39", "Krater/KraterJ2/Strana40"},
     craterPicture},
    {"Totemy", UFO_SOPOUCHOVA, kNoPlanet, Vessel::Absent,
     {"Totemy/Totemy1/Strana39", "Totemy/Totemy3/Strana40"},
     always<43>},
    {"Sopouchy", UFO_SOPOUCHOVA, kNoPlanet, Vessel::Absent,
     {"Sopouchy/Sopouchy2/Strana41", "Sopouchy/Sopouchy2/Strana42"},
     always<44>},
    {"TotemyJeskyne", UFO_SOPOUCHOVA, kNoPlanet, Vessel::Absent,
     {"TotemyJeskyne/TotemyJeskyne/Strana39", "TotemyJeskyne/TotemyJeskyne3/Strana40"},
     always<46>},
    {"Certi", UFO_SOPOUCHOVA, kNoPlanet, Vessel::Absent,
     {"Certi/Certi/Strana43", "Certi/Certi/Strana44"},
     always<47>, {.quietAchievements = true}},
    {"Mesic", UFO_M_SOPOUCH, kNoPlanet, Vessel::Lands,
     {"Mesic/Mesic/Strana55", "Mesic/Mesic2/Strana56"},
     always<48>},
    {"Chram", UFO_MNISI, kMonksPlanet, Vessel::Absent,
     {"Chram/Chram3/Strana49", "Chram/Chram3/Strana50"},
     templePicture},
    {"Jezero", UFO_MNISI, kMonksPlanet, Vessel::Absent,
     {"Jezero/Jezero4/Strana47", "Jezero/Jezero4/Strana48"},
     lakePicture},
    {"Hlidac", UFO_HLIDAC, kNoPlanet, Vessel::Lands,
     {"Hlidac/HlidacMain/Strana51", "Hlidac/HlidacMain/Strana52"},
     [](const Records& r) { return r.Hlidac.dalSem ? 58 : 57; }},
    {"Mravenecnik", UFO_MNISI, kMonksPlanet, Vessel::Absent,
     {"Mravenecnik/Mravenecnik4/Strana53", "Mravenecnik/Mravenecnik4/Strana54"},
     [](const Records& r) { return r.Mravenecnik.chlupac == 0 ? 60 : 59; }},
    {"Robot", UFO_ROBOT, kNoPlanet, Vessel::Lands,
     {"Robot/Robot2/Strana51", "Robot/Robot3/Strana52"},
     [](const Records& r) { return r.Robot.robot == 4 || r.Robot.robot == 5 ? 62 : 61; }},
    {"Zahrady", UFO_MNISI, kMonksPlanet, Vessel::Lands,
     {"Zahrady/ZahradyC/Strana45", "Zahrady/ZahradyC/Strana46"},
     [](const Records& r) { return r.Zahrady.dyne == 4 ? 64 : 63; }, {.fitsVesselRing = true}},
    {"Vesmir", UFO_DOMOVSKA, kNoPlanet, Vessel::Absent,
     {"Vesmir/Vesmir2/Strana55", "Vesmir/Vesmir2/Strana56"},
     always<75>, {.freeArrows = true}},
};
// clang-format on

} // namespace

std::span<const Level> levels() {
    return kLevels;
}

// An unchanged name is returned as the caller's own view, so the result lives no longer than the
// text passed in.
std::string_view canonicalLevelName(std::string_view name) {
    return name == "MesicekPovrch" || name == "MesicekNora" ? "Mesicek" : name;
}

const Level* findLevel(std::string_view name) {
    // The rows carry only "Mesicek", hence an alias is resolved before the search.
    const Level* level = std::ranges::find(kLevels, canonicalLevelName(name), &Level::name);
    return level == std::end(kLevels) ? nullptr : level;
}

const Level& levelNamed(std::string_view name) {
    const Level* level = findLevel(name);
    if (!level)
        fail("There is no level named {:?}", name);
    return *level;
}

LevelRules rulesOf(std::string_view levelName) {
    const Level* level = findLevel(levelName);
    return level ? level->rules : LevelRules{};
}

// Rows without this rule hold a null function, which must be tested before the call; the answer is
// then false, as for an unknown name.
bool keepsJingJang(std::string_view levelName, const Records& records) {
    const auto keeps = rulesOf(levelName).keepsJingJang;
    return keeps && keeps(records);
}

std::string_view getPlanetaName(std::string_view levelName) {
    const Level* level = findLevel(levelName);
    // `findLevel` accepts an alias, so the name is compared again: "MesicekNora" finds the
    // `Mesicek` row but gets no planet.
    return level && level->name == levelName ? level->planet.name : kNoPlanet.name;
}

// Shared packs come before the level's own. `Louka` needs both and gives "UniverzalPrasivka",
// "PlanetaTermiti", "Louka"; `Domek` gives only itself, its planet having no pack.
std::vector<std::string_view> preloadGroup(const Level& level) {
    std::vector<std::string_view> packs;
    if (level.vessel == Vessel::Lands)
        packs.push_back(kVesselPack);
    if (level.planet.hasPack)
        packs.push_back(level.planet.name);
    packs.push_back(level.name);
    return packs;
}

HintPages hintPages(const Level& level, const Records& records) {
    return level.name == "Krater" && records.Krater.vJeskyni ? kLavaCaveHints : level.hints;
}

// A row can name only one place, and the small moon has two; `letiNahoru` moves the game to the
// second.
UfoState placeOnMap(const Level& level, const Records& records) {
    return level.place == UFO_MESICEK_A && records.Mesicek.letiNahoru ? UFO_MESICEK_B : level.place;
}

int spaceSavePicture(UfoState place, const Records& records) {
    switch (place) {
    case UFO_DOMOVSKA: return 67;
    case UFO_MESICEK_A: return 10;
    case UFO_MESICEK_B: return 11;
    case UFO_ZLUTA: return 68;
    case UFO_TERMITI: return 69;
    case UFO_SOPOUCHOVA: return records.Krater.odstrelen ? 71 : 70;
    case UFO_M_SOPOUCH: return 48;
    case UFO_MNISI: return 72;
    case UFO_HLIDAC: return 73;
    case UFO_ROBOT: return 74;
    }
    // Reached by a `place` that has no case above. The row of `kSpaceLevel` then answers with 75.
    return levelNamed(kSpaceLevel).savePicture(records);
}

} // namespace q3
