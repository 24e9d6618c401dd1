/*
 * Checks the table of levels and what is derived from it: lookup by name or alias, the packs to
 * load beforehand, hint pages, the place on the map and the picture for a save. The fixed parts
 * are read from the table alone, while the others also depend on the records, so those tests
 * change fields and ask again.
 */
#include "state/Levels.h"

#include "engine/core/Error.h"
#include "state/RecordValues.h"
#include "state/Records.h"

#include <gmock/gmock.h>

namespace q3 {
namespace {

using testing::ElementsAre;

// Comparing addresses shows that the lookup returns the table's own entry, not a copy. The slash
// in the prefix matters: without it a Mesic level would accept pages from the Mesicek pack. An
// unknown name makes levelNamed() throw.
TEST(Levels, EachIsFoundByNameAndTakesItsHintsFromItsOwnPack) {
    EXPECT_EQ(levels().size(), 33U);
    for (const Level& level : levels()) {
        EXPECT_EQ(findLevel(level.name), &level);
        const std::string pack = std::string(level.name) + '/';
        EXPECT_TRUE(level.hints.left.starts_with(pack) && level.hints.right.starts_with(pack)) << level.name;
    }
    EXPECT_THROW((void)levelNamed("../Domek"), Error);
}

// MesicekNora leads to the Mesicek entry, but the planet is looked up by the name as given, so the
// alias MesicekPovrch yields an empty text.
TEST(Levels, AnAliasNamesTheLevelButNoPlanet) {
    EXPECT_EQ(levelNamed("MesicekNora").name, "Mesicek");
    EXPECT_EQ(getPlanetaName("Mesicek"), "MesicekZluta");
    EXPECT_EQ(getPlanetaName("MesicekPovrch"), "");
}

// The order is checked as well as the content. Jezero has no vessel in its group, and Domek has
// neither vessel nor planet.
TEST(Levels, PreloadTheVesselThenThePlanetThenThemselves) {
    EXPECT_THAT(preloadGroup(levelNamed("Louka")),
                ElementsAre("UniverzalPrasivka", "PlanetaTermiti", "Louka"));
    EXPECT_THAT(preloadGroup(levelNamed("Jezero")), ElementsAre("PlanetaMnisi", "Jezero"));
    EXPECT_THAT(preloadGroup(levelNamed("Domek")), ElementsAre("Domek"));
}

TEST(Levels, HintsAndPlaceFollowTheState) {
    Records records;
    EXPECT_EQ(hintPages(levelNamed("Krater"), records).left, "Krater/KraterJ2/Strana39");
    EXPECT_EQ(placeOnMap(levelNamed("Mesicek"), records), UfoState::UFO_MESICEK_A);
    // One flag in each of two records: the first turns Krater's hint page, the second moves
    // Mesicek on the map from A to B.
    records.Krater.vJeskyni = records.Mesicek.letiNahoru = true;
    EXPECT_EQ(hintPages(levelNamed("Krater"), records).left, "Krater/KraterJ2/Strana43");
    EXPECT_EQ(hintPages(levelNamed("Totemy"), records).left, "Totemy/Totemy1/Strana39");
    EXPECT_EQ(placeOnMap(levelNamed("Mesicek"), records), UfoState::UFO_MESICEK_B);
    EXPECT_EQ(placeOnMap(levelNamed("Mesic"), records), UfoState::UFO_M_SOPOUCH);
}

// A level looks at its own record. While Psychobrouk's flag is on, Klicnice still gets false until
// its own flag is set, and an unknown name gives false rather than an error.
TEST(Levels, OnlyTheVisionOfItsOwnLevelKeepsTheJingJang) {
    Records records;
    records.Psychobrouk.isPsychoMode = true;
    EXPECT_TRUE(keepsJingJang("Psychobrouk", records));
    for (const char* level : {"Klicnice", "Domek", "Nowhere"})
        EXPECT_FALSE(keepsJingJang(level, records)) << level;
    records.Klicnice.isPsychoMode = true;
    EXPECT_TRUE(keepsJingJang("Klicnice", records));
}

TEST(Levels, TheTemplesPictureFollowsItsStory) {
    const std::pair<const char*, int> story[] = {{"Chram.drak=0", 49},         {"Chram.drak=2", 50},
                                                 {"Chram.drak=3", kNoPicture}, {"Chram.drak=10", 51},
                                                 {"Chram.venku=false", 52},    {"Chram.skret=10", 65},
                                                 {"Chram.drak=1", 53},         {"Chram.chodbou=-1", 66}};
    // The steps build on one another in the same records, so their order matters: venku=false
    // gives 52 with drak still 10 from the step before, and drak=1 later gives 53 with skret
    // already 10.
    Records records;
    for (const auto& [step, picture] : story) {
        assignField(records, step);
        EXPECT_EQ(levelNamed("Chram").savePicture(records), picture) << step;
    }
}

} // namespace
} // namespace q3
