/*
 * Plays the card game without its pictures and checks what the cards come to. Box listens for each
 * card's change of segment and gives the new segment a length in frames; run() counts these down
 * and reports each end to the game, which may then start further segments. Tests put cards into
 * slots, let frames pass, and read the idles, the saved record or the list of segments played.
 * Some let everything finish, others step in halfway, and two make random moves from a fixed seed.
 */
#include "scenes/home/houbar/cards/CardGame.h"

#include "engine/core/Random.h"
#include "state/States.h"

#include <gmock/gmock.h>

namespace q3::houbar {

namespace {

using testing::ElementsAre;

/// The game with a clock in place of its pictures.
struct Box {
    // The game works on the copy in record, where tests read what it saved. The listeners are
    // attached after deal(), so segments set by dealing are not in the list.
    explicit Box(const StatesHoubar& saved = {}) : record(saved) {
        game.deal();
        for (int id = 0; id < kKinds; ++id) {
            const Card& card = game.card(static_cast<Kind>(id));
            game.card(card.id()).onSegmentChanged.set(scope, [this, &card] {
                framesLeft[card.id()] = lengthOf(card.currentLabel());
                // Every segment gets its length, but only those that keep the card busy are
                // listed; idles are left out.
                if (card.isBusy())
                    played.emplace_back(card.id(), card.currentLabel());
            });
        }
    }

    /// An animal is out of its card before the hunters are out of theirs.
    static int lengthOf(Label segment) {
        // The hunters' 12 frames against 8 for a segment ending in Vybehne fix the order in which
        // the two end, which the chases rely on here.
        if (segment == lLovciVybehnou || segment.ends_with("LovciProbehnou"))
            return 12;
        return segment.ends_with("Vybehne") ? 8 : segment.ends_with("Uvizne") ? 20 : 10;
    }

    // Nothing is checked here: the caller must choose an empty slot and a card that is not in the
    // box.
    void put(Kind kind, int slot) { game.onKartaInSlot(game.card(kind), slot); }

    // The game hears of the lifting first and of the landing on the table second, as two separate
    // events.
    void takeOut(Kind kind) {
        game.onKartaFromSlot(game.card(kind));
        game.onKartaOnTable(game.card(kind));
    }

    /// Takes out the card in a slot, if the hand can, or puts a card from the table there.
    void moveAtRandom(Random& random) {
        // Both numbers are drawn before the choice. A move may come to nothing: the card there
        // cannot be lifted, or the slot is empty but the chosen card already lies in another.
        const int slot = random.below(kSlots);
        const auto kind = static_cast<Kind>(random.below(kKinds));
        if (const Card* there = game.getKartaInSlot(slot)) {
            if (there->touchable && !there->bCekaniNaNavrat)
                takeOut(there->id());
        } else if (!game.card(kind).inSlot()) {
            put(kind, slot);
        }
    }

    // Slots go from the left, so of two segments ending in the same frame the left one is reported
    // first. A segment is reported once: unless the game starts another, its count runs on below
    // zero. The usual 300 frames hold fifteen of the longest segments, which last 20.
    void run(int frames = 300) {
        while (frames-- > 0)
            for (int slot = 0; slot < kSlots; ++slot)
                if (Card* card = game.getKartaInSlot(slot);
                    card && card->animated() && --framesLeft[card->id()] == 0)
                    game.onKartaLabel(*card);
    }

    /// Lays the cards from the left, lets them finish, and gives their idles.
    std::vector<Label> play(const std::vector<Kind>& row) {
        // No frame passes between the cards, so the whole row lies there before the first segment
        // can end.
        for (int slot = 0; const Kind kind : row)
            put(kind, slot++);
        run();
        std::vector<Label> idles;
        for (const Kind kind : row)
            idles.push_back(game.card(kind).animIdle);
        return idles;
    }

    [[nodiscard]] bool quiet() const {
        for (int slot = 0; slot < kSlots; ++slot)
            if (const Card* card = game.getKartaInSlot(slot); card && card->isBusy())
                return false;
        return true;
    }

    // What the cards have become stays in the record and on the cards, so that calls in a row
    // build on one another.
    void playAndClear(const std::vector<Kind>& row) {
        play(row);
        for (const Kind kind : row)
            takeOut(kind);
    }

    [[nodiscard]] std::vector<Label> segments() const {
        std::vector<Label> labels;
        for (const auto& entry : played)
            labels.push_back(entry.second);
        return labels;
    }

    // Declared before the game, which is built from it. The scope comes last, so it goes first,
    // before the members that the listeners use.
    StatesHoubar record;
    CardGame game{record};
    std::array<int, kKinds> framesLeft{};
    std::vector<std::pair<Kind, Label>> played;
    Scope scope;
};

constexpr StatesHoubar kDazed{.kartaVerzeLos = 1};
// With these values the tent takes each of the four foods at once, with no roasting beforehand.
constexpr StatesHoubar kAllRoasted{
    .kartaVerzeLos = 3, .kartaVerzeRybar = 4, .kartaVerzePrase = 2, .kartaVerzeMamut = 2};

} // namespace

TEST(CardGame, RowsOfCardsComeToRestAsTheyShould) {
    // Neighbouring rows differ in one thing. kLucisnik hits kPrase on its right but not on its
    // left; kLos is hit only when saved as kDazed; kLovci and kMamut run on as a pair, while
    // kRybnik as third card ends the chase with lMamutZapichlej.
    const struct {
        std::vector<Kind> row;
        std::vector<Label> idles;
        StatesHoubar saved = {};
    } cases[] = {
        {{kLucisnik, kPrase}, {lLucisnikStoji, lPraseZapichly}},
        {{kLucisnik, kPrase, kOhen}, {lLucisnikStoji, lPraseUpeceny, lOhen}},
        {{kPrase, kLucisnik}, {lPraseStoji, lLucisnikStoji}},
        {{kLucisnik, kLos}, {lLucisnikStoji, lMimo}},
        {{kLucisnik, kLos}, {lLucisnikStoji, lLosZapichlej}, kDazed},
        {{kLucisnik, kMamut}, {lLucisnikStoji, lMamutStoji}},
        {{kLucisnik, kMuchomurka}, {lLucisnikStoji, lMimo}},
        {{kLos, kMuchomurka}, {lLosOmamenejStoji, lMimo}},
        {{kLos, kRybnik}, {lMimo, lRybnik}},
        {{kLos, kOhen}, {lLosStoji, lOhen}},
        {{kMamut, kRybnik}, {lMamutStoji, lRybnik}},
        {{kPrase, kMuchomurka}, {lPraseStoji, lMimo}},
        {{kLovci, kOhen}, {lLovciStoji, lOhen}},
        {{kLovci, kMamut}, {lLovciBezi, lMamutBezi}},
        {{kLovci, kMamut, kRybnik}, {lLovciStoji, lMamutZapichlej, lRybnik}},
        {{kLovci, kMamut, kOhen}, {lLovciStoji, lMimo, lOhen}},
        {{kLovci, kMamut, kOhen, kRybnik}, {lLovciStoji, lMamutUpecenej, lOhen, lRybnik}},
        {{kLovci, kMamut, kMuchomurka, kRybnik}, {lLovciStoji, lMamutZapichlej, lMimo, lRybnik}},
        {{kLovci, kLos, kRybnik}, {lLovciStoji, lMimo, lRybnik}},
        {{kLovci, kLos, kRybnik}, {lLovciStoji, lLosZapichlej, lRybnik}, kDazed},
        {{kLovci, kPrase, kOhen}, {lLovciStoji, lMimo, lOhen}},
        {{kLovci, kPrase, kRybnik}, {lLovciStoji, lMimo, lRybnik}},
        {{kLovci, kPrase, kMuchomurka}, {lLovciStoji, lMimo, lMimo}},
        {{kRybar, kRybnik}, {lRybarNic, lRybnik}, {.kartaVerzeRybar = 2}},
        {{kRybar, kOhen}, {lRybarNic, lOhen}, {.kartaVerzeRybar = 1}},
        {{kPrase, kStan}, {lPraseZapichly, lStanNic}, {.kartaVerzePrase = 1}},
    };
    for (const auto& [row, idles, saved] : cases) {
        SCOPED_TRACE(testing::PrintToString(row));
        // A new box for each row, so that no card brings along what an earlier row made of it.
        Box box(saved);
        EXPECT_EQ(box.play(row), idles);
        for (const Kind kind : row) {
            const Card& card = box.game.card(kind);
            EXPECT_TRUE(card.touchable && !card.bCekaniNaNavrat) << kind;
        }
    }
}

TEST(CardGame, TheFishermanTradesUpToARoastedFish) {
    Box box;
    const struct {
        Kind place;
        int saved;
        int variant;
    } road[] = {{kMuchomurka, 2, 9}, {kOhen, 1, 8}, {kRybnik, 3, 10}, {kOhen, 4, 11}};
    // One box serves the whole road, since each trade needs the one before: kOhen turns a saved 2
    // into 1, but a saved 3 into 4.
    for (const auto& [place, saved, variant] : road) {
        box.playAndClear({kRybar, place});
        EXPECT_EQ(box.record.kartaVerzeRybar, saved);
        EXPECT_EQ(box.game.card(kRybar).picVariant(), variant);
    }
}

TEST(CardGame, TheFishermanSetsOutAgainOnlyForACardThatDidNotSendHimBack) {
    Box box;
    box.put(kRybar, 0);
    box.put(kRybnik, 1);
    // Setting out takes 8 frames and the refusal about 10, so after 20 he is on his way back when
    // the cards are swapped. He then sets out once for kOhen, and not again although it stays
    // beside him.
    box.run(20);
    box.takeOut(kRybnik);
    box.put(kOhen, 1);
    box.run();
    EXPECT_THAT(box.segments(), ElementsAre(lRybarVybehne, lRybnikRybarNic, lRybarNavrat, lRybarVybehne,
                                            lOhenRybarNic, lRybarNavrat));
}

TEST(CardGame, ACardDroppedBetweenTwoMeetsTheLeftOneFirst) {
    Box box;
    box.put(kLucisnik, 0);
    box.put(kRybnik, 2);
    box.put(kPrase, 1);
    // No frame has run: these two segments start from the drop itself, and the gap had kept the
    // first two cards apart.
    EXPECT_THAT(box.segments(), ElementsAre(lLucisnikStrili, lPraseSip));
}

TEST(CardGame, LiftingEitherRunnerEndsAChase) {
    for (const Kind lifted : {kLovci, kLos}) {
        Box box(kDazed);
        box.play({kLovci, kLos});
        box.takeOut(lifted);
        // Both idles are checked without another frame, so the chase must end at the lifting, for
        // the card in the hand as well as for the one left behind.
        EXPECT_EQ(box.game.card(kLovci).animIdle, lLovciStoji);
        EXPECT_EQ(box.game.card(kLos).animIdle, lLosOmamenejStoji);
    }
}

TEST(CardGame, TheFourthMealWinsAndLaterOnesGiveTheFoodBack) {
    Box box(kAllRoasted);
    for (const Kind food : {kLos, kRybar, kPrase, kMamut}) {
        // Checked before every meal, the fourth included, so three meals are not yet enough.
        EXPECT_FALSE(box.record.ziskalKartu);
        box.playAndClear({food, kStan});
        EXPECT_EQ(savedFigure(food, box.record).idle, lNeni);
    }
    EXPECT_TRUE(box.record.ziskalKartu);
    EXPECT_EQ(box.game.card(kStan).animIdle, lStanKarta);

    // Four have been fed already: the count stays at 4, and the roasted food, saved as 2, comes
    // back as the plain figure with variant 0.
    Box encore({.nakrmeni = 4, .dostalNuz = true, .kartaVerzePrase = 2});
    encore.playAndClear({kPrase, kStan});
    EXPECT_EQ(encore.record.nakrmeni, 4);
    EXPECT_EQ(encore.game.card(kPrase).animIdle, lPraseStoji);
    EXPECT_EQ(encore.game.card(kPrase).picVariant(), 0);
}

TEST(CardGame, StatesThatNoCardHasAreDealtAsPlainFigures) {
    // Each number lies outside those used elsewhere here, such as 4 for kLos, whose highest is 3.
    // Each card must then behave as if its number were 0.
    Box box({.nakrmeni = -3, .kartaVerzeLos = 4, .kartaVerzeRybar = -2, .kartaVerzePrase = 3});
    EXPECT_THAT(box.play({kStan, kLos, kRybar, kPrase}),
                ElementsAre(lStanNic, lLosStoji, lRybarNic, lPraseStoji));
}

TEST(CardGame, HastyPlayNeverAsksACardForASegmentOfAnother) {
    // Indexed by Kind, so the order must be that of the enumeration.
    constexpr Label kPrefixes[] = {"Los",   "Lovci", "Stan",  "Lucisnik", "Ohen",
                                   "Rybar", "Prase", "Houba", "Mamut",    "Rybnik"};
    Random random(7);
    for (int round = 0; round < 3000; ++round) {
        Box box({.kartaVerzeLos = random.below(4), .kartaVerzeRybar = random.below(5)});
        for (int move = 0; move < 40; ++move) {
            box.moveAtRandom(random);
            // At most 7 frames, fewer than the shortest segment has, so moves keep falling into
            // the middle of segments.
            box.run(random.below(8));
        }
        for (const auto& [kind, segment] : box.played)
            ASSERT_TRUE(segment.starts_with(kPrefixes[kind])) << segment << " on " << kPrefixes[kind];
        for (int id = 0; id < kKinds; ++id) {
            const Card& card = box.game.card(static_cast<Kind>(id));
            // A figure that is gone or on its way has no idle of its own card, so both cases are
            // let through.
            ASSERT_TRUE(card.animIdle.starts_with(kPrefixes[id]) || card.isGone() || card.animIdle == lNull)
                << card.animIdle << " on " << kPrefixes[id];
        }
    }
}

TEST(CardGame, AFigureWhoseWayWasTakenAwayComesBackToItsCard) {
    const struct {
        Kind figure;
        Kind way;
        Kind inItsPlace;
        Label idle;
    } cases[] = {
        {kRybar, kRybnik, kLucisnik, lRybarNic},
        {kLucisnik, kMuchomurka, kRybar, lLucisnikStoji},
        {kMamut, kRybnik, kStan, lMamutStoji},
        {kPrase, kMuchomurka, kStan, lPraseStoji},
    };
    for (const auto& [figure, way, inItsPlace, idle] : cases) {
        SCOPED_TRACE(testing::PrintToString(figure));
        Box box;
        box.put(figure, 0);
        box.put(way, 1);
        // Three frames are too few for any segment to end, so the card is taken away while the
        // figure is still heading for it.
        box.run(3);
        ASSERT_EQ(box.game.card(figure).animIdle, lNull) << "on its way";
        box.takeOut(way);
        box.put(inItsPlace, 1);
        box.run();
        const Card& card = box.game.card(figure);
        EXPECT_EQ(card.animIdle, idle);
        EXPECT_TRUE(card.touchable && !card.bCekaniNaNavrat);
    }
}

TEST(CardGame, OnceTheBoxIsQuietEveryCardInItCanBeTakenOut) {
    Random random(11);
    for (int round = 0; round < 2000; ++round) {
        Box box({.nakrmeni = random.below(6),
                 .dostalNuz = random.below(2) == 1,
                 .kartaVerzeLos = random.below(4),
                 .kartaVerzeRybar = random.below(5),
                 .kartaVerzePrase = random.below(3),
                 .kartaVerzeMamut = random.below(3)});
        for (int move = 0; move < 12; ++move) {
            box.moveAtRandom(random);
            // Mostly hasty, now and then a pause in which everything has time to finish.
            const bool pause = random.below(3) == 0;
            box.run(pause ? 300 : random.below(8));
            if (!pause)
                continue;
            // However hasty the moves before it, one pause must be enough for all segments to end;
            // a card still busy now would be stuck.
            ASSERT_TRUE(box.quiet()) << "round " << round;
            for (int held = 0; held < kSlots; ++held) {
                const Card* card = box.game.getKartaInSlot(held);
                // Nothing is asked of the cards between hasty moves, when a busy card may rightly
                // refuse the hand.
                ASSERT_TRUE(!card || (card->touchable && !card->bCekaniNaNavrat))
                    << "round " << round << ": " << card->animIdle << " in slot " << held;
            }
        }
    }
}

} // namespace q3::houbar
