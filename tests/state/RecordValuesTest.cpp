/*
 * Checks how record fields are reached by name. Field tables tie each name to a place in the
 * records and to its valid values; loading a save, assigning from a "Record.field=value" text and
 * testing such a text all go by those names. Loading is lenient and skips or replaces what does
 * not fit, while the two text forms throw an Error on a mistake.
 */
#include "state/RecordValues.h"

#include "engine/core/Error.h"
#include "state/FieldTables.h"

#include <gtest/gtest.h>

#include <set>

namespace q3 {
namespace {

// Two entries sharing a place would overwrite each other on loading, and insert() reports that as
// false. The initial value must be valid because loading falls back to it when a stored value is
// refused.
TEST(FieldTables, EveryFieldHasAPlaceOfItsOwnAndAValidInitialValue) {
    Records records;
    std::set<decltype(Field::place)> places;
    for (const FieldTable& table : fieldTables(records)) {
        for (const Field& field : table.fields) {
            EXPECT_TRUE(places.insert(field.place).second) << table.name << '.' << field.name;
            EXPECT_TRUE(field.valid.contains(field.value())) << table.name << '.' << field.name;
        }
    }
}

// An unknown field does not stop the rest of its record: nuse is still loaded. klic arrives in
// Mesicek through the name MesicekPovrch, and the vNore stored as true there must not outlast the
// false under MesicekNora.
TEST(LoadRecords, GoesByNameAndLeavesTheRestAlone) {
    Records records;
    records.Domek.spi = true;
    loadRecords(records, {{{"Nowhere", {{"sviti", true}}},
                           {"Chram", {{"unknown", 1}, {"nuse", 4}}},
                           {"MesicekPovrch", {{"klic", true}, {"vNore", true}}},
                           {"MesicekNora", {{"vNore", false}}},
                           {"Domek", {{"vzalVanu", true}}}}});

    // The whole records are compared, so a stray change to a field not named here fails the test
    // too.
    Records expected;
    expected.Domek.spi = expected.Domek.vzalVanu = expected.Mesicek.klic = true;
    expected.Chram.nuse = 4;
    EXPECT_TRUE(recordValues(records) == recordValues(expected));
}

// totem1 starts at 3 and takes 0 to 6, so 7 and -1 load as 3. 2.9 is cut to 2 and true becomes 1,
// but 1e30 does not fit and the text "4" is not converted.
TEST(LoadRecords, ConvertsWhatItCanAndTakesTheInitialValueForTheRest) {
    const struct {
        FieldValue stored;
        int loaded;
    } cases[] = {{0, 0}, {6, 6}, {7, 3}, {-1, 3}, {true, 1}, {2.9, 2}, {1e30, 3}, {"4", 3}};
    for (const auto& [stored, loaded] : cases) {
        Records records;
        // Neither the initial 3 nor a stored value, so the test can tell a fall back to the
        // initial value from a field left as it was.
        records.Totemy.totem1 = 5;
        loadRecords(records, {{RecordValues{"Totemy", {{"totem1", stored}}}}});
        EXPECT_EQ(records.Totemy.totem1, loaded) << testing::PrintToString(stored);
    }

    Records records;
    loadRecords(records, {{{"Louka", {{"kytka1t", "BC"}, {"kytka3t", "../X"}, {"kytka5t", 1}, {"intro", 2}}},
                           {"Spodek2", {{"vodaHladina", 12}}}}});
    // Text fields are checked as well: "BC" is taken, while "../X" and a number give way to the
    // initial "A". A nonzero number loads as true.
    EXPECT_EQ(records.Louka.kytka1t, "BC");
    EXPECT_EQ(records.Louka.kytka3t, "A");
    EXPECT_EQ(records.Louka.kytka5t, "A");
    EXPECT_TRUE(records.Louka.intro);
    EXPECT_EQ(records.Spodek2.vodaHladina, 12);
}

TEST(AssignField, TakesEachTypeAndRefusesMistakes) {
    Records records;
    for (const char* step :
         {"Domek.sviti=true", "Chram.chodbou=-1", "Spodek2.vodaHladina=0.5", "Louka.kytka3t="})
        assignField(records, step);
    for (const char* step :
         {"Domek.sviti", "sviti=true", "Domek.svit=true", "Dum.sviti=true", "Domek.sviti=yes",
          "Chram.chodbou=1.5", "Chram.chodbou=", "Chram.chodbou=9999999999", "Spodek2.vodaHladina=nan"})
        EXPECT_THROW(assignField(records, step), Error) << step;
    // Read after the refused steps, so an assignment that writes before it throws would show up
    // here.
    EXPECT_TRUE(records.Domek.sviti);
    EXPECT_EQ(records.Chram.chodbou, -1);
    EXPECT_EQ(records.Spodek2.vodaHladina, 0.5);
    EXPECT_EQ(records.Louka.kytka3t, "");
}

// Values are compared, not spellings: 0.50 matches 0.5. A misspelt name or an unreadable value
// throws instead of giving false, so a mistake is not taken for a condition that fails.
TEST(FieldHolds, ComparesAsTheFieldsTypeReadsAndChangesNothing) {
    Records records;
    records.Chram.chodbou = -1;
    records.Spodek2.vodaHladina = 0.5;
    records.Louka.kytka3t = "A";
    for (const char* holds :
         {"Domek.sviti=false", "Chram.chodbou=-1", "Spodek2.vodaHladina=0.50", "Louka.kytka3t=A"})
        EXPECT_TRUE(fieldHolds(records, holds)) << holds;
    for (const char* fails :
         {"Domek.sviti=true", "Chram.chodbou=1", "Spodek2.vodaHladina=0.25", "Louka.kytka3t="})
        EXPECT_FALSE(fieldHolds(records, fails)) << fails;
    for (const char* wrong : {"Domek.sviti", "Dum.sviti=true", "Domek.sviti=yes", "Chram.chodbou=1.5"})
        EXPECT_THROW((void)fieldHolds(records, wrong), Error) << wrong;
    // The comparisons above, with values that differ and with broken ones, must have left the
    // records as they were.
    EXPECT_FALSE(records.Domek.sviti);
    EXPECT_EQ(records.Chram.chodbou, -1);
}

} // namespace
} // namespace q3
