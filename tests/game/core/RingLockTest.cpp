#include "game/core/help/RingLock.h"

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"

#include <gmock/gmock.h>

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

} // namespace
} // namespace q3
