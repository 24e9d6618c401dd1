#include "game/core/help/RingLock.h"

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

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

TEST(RingLock, APatternThatRepeatsPartOfATurnOnIsSolvedWhereverItLinesUp) {
    const auto sorted = [](std::vector<int> lamps) {
        std::ranges::sort(lamps);
        return lamps;
    };
    Random random(1);
    RingLock lock;
    int repeating = 0;
    for (int deal = 0; deal < 2000; ++deal) {
        lock.deal(random);
        for (int ring = 0; ring < RingLock::kRings; ++ring)
            lock.setSector(ring, (RingLock::kSectors - 2 * lock.litLamps(ring).front()) % RingLock::kSectors);
        const std::vector<int> lit = sorted(lock.litLamps(0));
        for (int turn = 1; turn < RingLock::kLamps; ++turn) {
            std::vector<int> turned = lit;
            for (int& lamp : turned)
                lamp = (lamp + turn) % RingLock::kLamps;
            if (sorted(turned) != lit)
                continue;
            ++repeating;
            lock.setSector(1, (lock.sector(1) + 2 * turn) % RingLock::kSectors);
            ASSERT_TRUE(lock.solved()) << "a pattern that repeats " << turn << " lamps on";
        }
    }
    EXPECT_GT(repeating, 0);
}

} // namespace
} // namespace q3
