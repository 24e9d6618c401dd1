/*
 * Checks how RingLock turns an angle into a sector, what isSymetry answers for a triple, and when
 * dealt rings count as solved. The deal tests draw from a seeded Random, turn the rings into line,
 * then move one ring again. Lamp n of a ring sits at sector 2n plus the ring's own sector, modulo
 * kSectors.
 */
#include "game/core/help/RingLock.h"

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <set>

namespace q3 {
namespace {

using namespace testing;

TEST(RingLock, ABoundaryBelongsToTheSectorBelow) {
    // A sector reaches kPi / 24 to each side of its centre, so -0.1 still belongs to 0 while -0.14
    // wraps to 23.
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
            // Brings each ring's first lit lamp to sector deal % 5. Deal 7 with first lamp 3 sets
            // (24 + 2 - 6) % 24 = 20, and 6 + 20 wraps to 2. Adding kSectors keeps the sum from
            // going negative.
            lock.setSector(ring, (RingLock::kSectors + deal % 5 - 2 * lit.front()) % RingLock::kSectors);
        }
        ASSERT_TRUE(lock.solved());
        const int ring = deal % RingLock::kRings;
        // One sector is half a lamp step, so this ring's lamps change parity and cannot match the
        // others, however symmetric the pattern.
        lock.setSector(ring, (lock.sector(ring) + 1) % RingLock::kSectors);
        ASSERT_FALSE(lock.solved());
    }
}

/// A pattern that looks the same turned by some angle, such as lamps six apart or evenly spaced, lines up at
/// each such turn.
TEST(RingLock, ATurnThatShowsTheSameLampsCountsAsLinedUp) {
    const auto turnedOntoItself = [](const std::vector<int>& lit, int by) {
        std::set<int> at;
        std::set<int> turned;
        for (const int lamp : lit) {
            at.insert(2 * lamp % RingLock::kSectors);
            turned.insert((2 * lamp + by) % RingLock::kSectors);
        }
        return at == turned;
    };
    Random random(3);
    RingLock lock;
    int symmetric = 0;
    for (int deal = 0; deal < 500; ++deal) {
        lock.deal(random);
        for (int ring = 0; ring < RingLock::kRings; ++ring)
            lock.setSector(ring, (RingLock::kSectors - 2 * lock.litLamps(ring).front()) % RingLock::kSectors);
        ASSERT_TRUE(lock.solved());
        const std::vector<int> lit = lock.litLamps(1);
        for (int by = 1; by < RingLock::kSectors; ++by) {
            if (!turnedOntoItself(lit, by))
                continue;
            ++symmetric;
            lock.setSector(1, (lock.sector(1) + by) % RingLock::kSectors);
            EXPECT_TRUE(lock.solved()) << "deal " << deal << ", turned by " << by;
            lock.setSector(1, (lock.sector(1) + RingLock::kSectors - by) % RingLock::kSectors);
        }
    }
    // Without a symmetric pattern among the deals, the check inside the loop would never have run.
    EXPECT_GT(symmetric, 0);
}

} // namespace
} // namespace q3
