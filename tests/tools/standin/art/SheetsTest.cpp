/*
 * Draws each listed sheet and checks its labels against a table of the sequences expected in it.
 * The table's strings are split into pairs of start and end, and `labelAfter` finds where playing
 * from the start would arrive. The same pass over a sheet checks the order of its labels and the
 * extent of its pictures, and gathers the labels that begin with "snd" into one set, which is
 * counted after the last sheet.
 */
#include "art/Sheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace q3::art {
namespace {

struct Expected {
    std::string_view sheet;
    /// Pairs of a label that the game jumps to and the next one that it acts on.
    std::string sequences;
};

// Adjacent literals join into one string, so each piece that is continued must end in a space or
// two labels would fuse. A label may be the end of one pair and the start of the next, as in
// "onPcik onPcik".
const Expected kSheets[] = {
    {"Skritek",
     "Dycha0 _Dycha Dycha1 _Dycha Nuda1 _Nuda1 Nuda7 _Nuda7 Nuda13 _Nuda13 Nuda2 onDrep Nuda15 onPcik onPcik "
     "_Nuda15 Ano _NudaAno Ne "
     "_NudaNe "
     "Nevim _NudaNevim ChuzeStart2 StartChuzeA StartChuzeA StartChuzeB StartChuzeB ChuzeB ChuzeA "
     "ChuzeOtocit1 "
     "BehA BehB DopreduA DopreduB DozaduA DozaduB SibrVpred _SibrVpred SibrVzad _SibrVzad "
     "SibrVpredBeh _SibrVpredBeh SibrVzadBeh _SibrVzadBeh Otocka _Otocka OtockaChuze1 OtockaChuze1End "
     "OtockaChuze2 OtockaChuze2End BehOtocka BehOtockaB BehOtocka2 BehOtocka2B OtocSibrVpred "
     "OtocSibrVpredEnd "
     "OtocSibrVzad OtocSibrVzadEnd Skok _Skok Poskok PoskokEnd"},
    {"Skritek2",
     "Kuk _Kuk KukVys KoukaVys KoukaVys _KoukaVys _KoukaVys _Kuk KukNahoru KoukaNahoru KoukaNahoru "
     "_KoukaNahoru "
     "Radost0 _Nuda Radost1 _Nuda Radost2 _Nuda Smich _Nuda Tleskani onTleskani Tanec Tanci Tanec0 Tanci "
     "Tanec1 TanecH TanecH Tanci Tanec2 TanecO Tanec3 _Tanec3 TanecEnd _Nuda Naklon _Naklon Opras _Nuda "
     "ClimbStart ClimbStartEnd ClimbEnd ClimbEndEnd ClimbUpStart _ClimbUpStart ClimbDownStart "
     "_ClimbDownStart "
     "Plazeni PlazeniB PlazeniA PlazeniB PlazeniDolu PlazeniDoluEnd PlazeniNahoru PlazeniNahoruEnd "
     "PlazeniOtocka PlazeniOtockaEnd PlazeniIdle _Nuda"},
    {"Fletna",
     "Nuda14 _Nuda14 SchodU _SchodU SchodD _SchodD NaslouchaStart _NaslouchaStart Nasloucha _Nasloucha "
     "NaslouchaNahoru _NaslouchaNahoru NaslouchaDolu _NaslouchaDolu NaslouchaKonec _NaslouchaKonec "
     "FletnaStart _PlayStart _PlayStart _FletnaStart Hraje _Hraje FletnaKonec _FletnaKonec"},
    {"FletnaZare",
     "FletnaStart _PlayStart HrajeNahoru _HrajeNahoru HrajeDolu _HrajeDolu FletnaKonec _FletnaKonec "
     "NaslouchaHraje _Hraje NaslouchaKonec _NaslouchaKonec"},
};

// Skips labels on the start's own frame and those that begin with "snd". If the start is missing,
// the search runs over an empty range and the result is an empty string, as it is when nothing
// follows; the predicate then never dereferences the missing label.
std::string labelAfter(const Sheet& sheet, std::string_view start) {
    const auto label = std::ranges::find(sheet.labels, start, &SheetLabel::name);
    const auto next = std::find_if(label, sheet.labels.end(), [&](const SheetLabel& each) {
        return each.frame > label->frame && !each.name.starts_with("snd");
    });
    return next == sheet.labels.end() ? "" : next->name;
}

TEST(GnomeSheets, EverySequencePlaysIntoItsEndLabelWithinItsFrames) {
    std::set<std::string> cues;
    for (const auto& [name, sequences] : kSheets) {
        SCOPED_TRACE(name);
        const Sheet sheet = drawSheet(name);
        std::istringstream pairs(sequences);
        // Each turn needs two words, so a lone label at the end of the string would go unchecked:
        // keep their number even.
        for (std::string start, end; pairs >> start >> end;) {
            EXPECT_EQ(labelAfter(sheet, start), end) << start;
        }

        // Starting from 0 demands that the first label stands on frame 1 or later, and the strict
        // comparison that no two labels share a frame.
        int previous = 0;
        for (const auto& [frame, label] : sheet.labels) {
            EXPECT_GT(frame, previous) << label;
            previous = frame;
            if (label.starts_with("snd")) {
                cues.insert(label);
            }
        }
        // `previous` now holds the last label's frame, which must be an index into the frames:
        // with 50 frames, 49 at most.
        EXPECT_LT(previous, std::ssize(sheet.frames));

        const Rect box{0, 0, 1.0 * sheet.width, 1.0 * sheet.height};
        for (const Drawing& picture : sheet.pictures) {
            // The union stays equal to the box just when the picture does not stick out of it.
            EXPECT_EQ(picture.bounds().united(box), box);
        }
    }
    // The set spans the sheets, so a cue that occurs more than once, in one sheet or in several,
    // counts once.
    EXPECT_EQ(cues.size(), 30U);
}

} // namespace
} // namespace q3::art
