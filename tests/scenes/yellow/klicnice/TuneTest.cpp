/*
 * Plucks antennae on a Tune and checks the note each pluck gives and the position it leaves. A
 * right note moves the position on by itself, while a wrong one leaves it for the caller to reset.
 * Most tests go through play(), which keeps the state in the tune it is given, so successive calls
 * continue the same tune. The pace of the wings is checked apart from this, from the position
 * alone.
 */
#include "scenes/yellow/klicnice/Tune.h"

#include <gtest/gtest.h>

#include <vector>

namespace q3::klicnice {

namespace {

constexpr bool kNormal = false;
constexpr bool kPsycho = true;

/// What each pluck of the list gave.
std::vector<Note> play(Tune& tune, bool psycho, std::initializer_list<int> antennae, bool holeShown = false) {
    std::vector<Note> notes;
    for (const int antenna : antennae)
        notes.push_back(tune.pluck(psycho, antenna, holeShown));
    return notes;
}

// Expected notes of a faultless run: rightThen(5, Note::Finale) is six notes long, as the last one
// replaces a Right.
std::vector<Note> rightThen(std::size_t right, Note last) {
    std::vector<Note> notes(right, Note::Right);
    notes.push_back(last);
    return notes;
}

TEST(TuneTest, EachTuneEndsInItsFinaleAfterItsLastNote) {
    Tune normal;
    EXPECT_EQ(play(normal, kNormal, {1, 3, 3, 2, 4, 1}), rightThen(5, Note::Finale));
    EXPECT_EQ(normal.position(), 6);
    EXPECT_EQ(normal.pluck(kNormal, 1, false), Note::Wrong) << "nothing is right after the end";

    Tune psycho;
    EXPECT_EQ(play(psycho, kPsycho, {3, 4, 1, 2, 3, 3, 1, 1, 4, 4, 4, 2, 2, 2}), rightThen(13, Note::Finale));
    // The finale sets the psycho tune to a named position, whereas the normal tune simply stops at
    // its length.
    EXPECT_EQ(psycho.position(), Tune::kAfterFinale);
    // The last antenna stays right after the finale, but brings no second one.
    EXPECT_EQ(play(psycho, kPsycho, {2, 2, 4}), (std::vector{Note::Right, Note::Right, Note::Wrong}));
    // The two right plucks still count on from there; the wrong one after them does not.
    EXPECT_EQ(psycho.position(), Tune::kAfterFinale + 2);
}

TEST(TuneTest, AWrongNoteLeavesThePositionToTheReset) {
    // The normal tune wants antenna 1 at 0 and 3 at 2, and the psycho tune wants 3 at 0, so each
    // row plucks a wrong one.
    struct Case {
        bool psycho;
        int playedBefore;
        int antenna;
    };
    // Psycho mode at 13: antenna 4 instead of 2.
    for (const Case& row :
         {Case{kNormal, 2, 2}, Case{kNormal, 0, 3}, Case{kPsycho, 13, 4}, Case{kPsycho, 0, 1}}) {
        Tune tune;
        tune.setPosition(row.playedBefore);
        EXPECT_EQ(tune.pluck(row.psycho, row.antenna, false), Note::Wrong);
        EXPECT_EQ(tune.position(), row.playedBefore);
    }
}

TEST(TuneTest, NoPsychoNoteIsRightWhileTheHoleIsShown) {
    Tune tune;
    // These three would be the right opening if the hole were not shown.
    EXPECT_EQ(play(tune, kPsycho, {3, 4, 1}, true), std::vector(3, Note::Wrong));
    EXPECT_EQ(tune.position(), 0);
    EXPECT_EQ(play(tune, kNormal, {1}, true), std::vector{Note::Right})
        << "the hole matters in psycho mode only";
}

TEST(TuneTest, ASwitchBackToNormalTakesNoNote) {
    // This position stands for a switch in progress, so even antenna 1, which opens the normal
    // tune, is wrong.
    Tune tune;
    tune.setPosition(Tune::kSwitchingBack);
    for (const int antenna : {1, 2, 3, 4})
        EXPECT_EQ(tune.pluck(kNormal, antenna, false), Note::Wrong);
}

TEST(TuneTest, TheWingsRubFasterAsTheTuneGoesOn) {
    // Both ends of each band are listed: the pace changes at 5, 9, 15 and 21, and then stays the
    // same.
    const std::vector<std::pair<int, WingPace>> rows = {
        {0, {2, 1}},  {4, {2, 1}},  {5, {3, 2}},  {8, {3, 2}},  {9, {4, 3}},
        {14, {4, 3}}, {15, {5, 4}}, {20, {5, 4}}, {21, {1, 0}}, {50, {1, 0}},
    };
    for (const auto& [position, pace] : rows)
        EXPECT_EQ(wingPace(position), pace) << position;
}

} // namespace

} // namespace q3::klicnice
