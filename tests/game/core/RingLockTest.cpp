#include "game/core/help/RingLock.h"

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <set>

namespace q3 {
namespace {

using namespace testing;

TEST(RingLock, ABoundaryBelongsToTheSectorBelow) {
    const std::pair<double, int> cases[] = {{0, 0},      {kPi / 24, 0}, {kPi / 24 + 1e-9, 1}, {-0.1, 0},
                                            {-0.14, 23}, {kPi, 12},     {2 * kPi + 0.3, 1}};
    for (const auto& [rotation, sector] : cases)
        EXPECT_EQ(RingLock::sectorOf(rotation), sector) << rotation;
}

TEST(RingLock, OnlyAnEvenRiseToTheEndIsRejected) {
    EXPECT_TRUE(RingLock::isSymetry(std::array{0, 4, 8}));
    EXPECT_TRUE(RingLock::isSymetry(std::array{9, 10, 11}));
    EXPECT_FALSE(RingLock::isSymetry(std::array{4, 0, 8}));
    EXPECT_FALSE(RingLock::isSymetry(std::array{1, 2, 3}));
}

TEST(RingLock, EveryDealFitsTheRingsAndIsSolvedByLiningUp) {
    Random random(1);
    RingLock lock;
    for (int deal = 0; deal < 500; ++deal) {
        lock.deal(random);
        for (int ring = 0; ring < RingLock::kRings; ++ring) {
            const std::vector<int> lit = lock.litLamps(ring);
            ASSERT_THAT(lit, AllOf(SizeIs(AllOf(Ge(3U), Le(7U))), Each(AllOf(Ge(0), Lt(RingLock::kLamps)))));
            lock.setSector(ring, (RingLock::kSectors + deal % 5 - 2 * lit.front()) % RingLock::kSectors);
        }
        ASSERT_TRUE(lock.solved());
        const int ring = deal % RingLock::kRings;
        lock.setSector(ring, (lock.sector(ring) + 1) % RingLock::kSectors);
        ASSERT_FALSE(lock.solved());
    }
}

/// Where a player sees the ring's lit lamps: lamp k stands at two sectors a lamp from the ring's own sector.
std::set<int> seenLit(const RingLock& lock, int ring) {
    std::set<int> sectors;
    for (const int lamp : lock.litLamps(ring))
        sectors.insert((lock.sector(ring) + 2 * lamp) % RingLock::kSectors);
    return sectors;
}

TEST(RingLock, APatternThatRepeatsRoundTheRingIsSolvedAtEachTurnThatLinesItUp) {
    Random random(7);
    RingLock lock;
    int repeating = 0;
    for (int deal = 0; deal < 2000; ++deal) {
        lock.deal(random);
        for (int ring = 0; ring < RingLock::kRings; ++ring)
            lock.setSector(ring, (RingLock::kSectors - 2 * lock.litLamps(ring).front()) % RingLock::kSectors);
        ASSERT_TRUE(lock.solved());
        for (int turn = 1; turn < RingLock::kSectors; ++turn) {
            lock.setSector(1, (lock.sector(1) + 1) % RingLock::kSectors);
            const bool looksTheSame = seenLit(lock, 1) == seenLit(lock, 0);
            repeating += looksTheSame ? 1 : 0;
            ASSERT_EQ(lock.solved(), looksTheSame) << "deal " << deal << ", turned by " << turn;
        }
    }
    EXPECT_GT(repeating, 0) << "no deal repeated round the ring";
}

} // namespace
} // namespace q3
