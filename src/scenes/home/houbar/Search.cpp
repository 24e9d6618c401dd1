/*
 * Sends the picker from place to place at random until the mushrooms have grown, then shows him
 * gathering them. schedule() waits one to five seconds, step() shows a clip, and the label
 * "Prohledal" calls schedule() again, so the loop runs on labels and one timer. suspend() keeps
 * that label from setting the timer, and carryOn() starts the loop again if he is still searching.
 */
#include "scenes/home/houbar/Search.h"

#include "scenes/home/houbar/Layout.h"
#include "scenes/home/houbar/LeafPiles.h"
#include "scenes/home/houbar/Picker.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::houbar {

namespace {

constexpr Point kSearchPlace{358, 199};

// The clips "Hleda0" to "Hleda11" go from the front of the glade to its back.
constexpr int kFirstBehindHill = 3;
constexpr int kFirstBehindRocks = 10;
constexpr int kLastSearch = 11;

// Indices in the middle layer.
constexpr int kOnHill = 2;
constexpr int kSearchedPile = 4;

struct PileSearch {
    std::string_view clip;
    LeafPiles::Name pile;
};

constexpr PileSearch kPileSearches[] = {
    {"Hleda0Listy", LeafPiles::B}, {"Hleda1Listy", LeafPiles::B}, {"Hleda2Listy", LeafPiles::B},
    {"Hleda3Listy", LeafPiles::C}, {"Hleda4Listy", LeafPiles::C}, {"Hleda5Listy", LeafPiles::C},
};

} // namespace

Search::Search(ScriptedScene& scene, Container& back, Container& middle)
    : Feature(scene), mBack(back), mMiddle(middle) {
    for (const PileSearch& search : kPileSearches) {
        // The pile in the glade is hidden while a clip of its leaves takes its place; the
        // ProhledalKopec labels undo both.
        onLabel(search.clip, [this, &search] {
            feature<LeafPiles>().takeAway(search.pile);
            addClip(mMiddle, kSearchedPile, search.clip, kSearchPlace);
        });
    }
    onLabel({"ProhledalKopecB", "ProhledalKopecC"}, [](TimelineMovie& leaves) { leaves.dispose(); });
    onLabel("ProhledalKopecB", [this] { feature<LeafPiles>().putBack(LeafPiles::B); });
    onLabel("ProhledalKopecC", [this] { feature<LeafPiles>().putBack(LeafPiles::C); });
    onLabel("Prohledal", [this] {
        if (mIsHoubarEnabled)
            schedule();
        feature<Picker>().leave();
    });
}

void Search::resume() {
    if (record().houbyVyrostly)
        step();
    else
        schedule();
}

void Search::carryOn() {
    mIsHoubarEnabled = true;
    mTimeoutHoubar.cancel();
    if (record().hledaHouby)
        schedule();
}

void Search::schedule() {
    mTimeoutHoubar.replace(afterMs(rng().between(1000, 5000), [this] { step(); }));
}

void Search::step() {
    Picker& picker = feature<Picker>();
    if (record().houbyVyrostly) {
        record().hledaHouby = false;
        suspend();
        return picker.showAt(mMiddle, 0, kPatch, "HoubyTrhaciSber");
    }
    // Draws again until the number differs from the last, so no clip comes twice in a row. With
    // the start value 0, the first search of a visit is never "Hleda0".
    int number = mLastHledalNum;
    while (number == mLastHledalNum)
        number = rng().rounded(kLastSearch);
    mLastHledalNum = number;
    // Number 2 goes in front of the hill, 7 behind it, and 10 behind the rocks of the back layer.
    picker.showAt(number < kFirstBehindRocks ? mMiddle : mBack, number < kFirstBehindHill ? kOnHill : 0,
                  kSearchPlace, fmt::format("Hleda{}", number));
}

} // namespace q3::houbar
