#include "game/core/help/RingLock.h"

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace q3 {

namespace {

constexpr double kSectorAngle = 2 * kPi / RingLock::kSectors;
constexpr int kSectorsPerLamp = RingLock::kSectors / RingLock::kLamps;

std::vector<int> pickLamps(int count, Random& random) {
    std::vector<int> lamps(RingLock::kLamps);
    std::iota(lamps.begin(), lamps.end(), 0);
    for (int i = 0; i < count; ++i)
        std::swap(lamps[i], lamps[i + random.below(RingLock::kLamps - i)]);
    lamps.resize(count);
    return lamps;
}

} // namespace

int RingLock::sectorOf(double rotation) {
    const double angle = rotation - 2 * kPi * std::floor(rotation / (2 * kPi));
    return static_cast<int>(std::ceil(angle / kSectorAngle - 0.5)) % kSectors;
}

double RingLock::angleOf(int sector) {
    return sector * kSectorAngle;
}

bool RingLock::isSymetry(std::span<const int> pattern) {
    const int step = kLamps - pattern.back();
    return std::ranges::adjacent_find(pattern, [&](int a, int b) { return b - a != step; }) == pattern.end();
}

void RingLock::deal(Random& random) {
    const int count = 3 + random.below(5);
    do {
        mPattern = pickLamps(count, random);
    } while (isSymetry(mPattern));

    // No shift pushes a lamp past either end of the ring.
    const auto [lowest, highest] = std::ranges::minmax(mPattern);
    for (Ring& ring : mRings) {
        ring.shift = random.below(kLamps - 1 - highest);
        ring.shift -= random.below(lowest);
        ring.sector = random.below(kSectors);
    }
}

std::vector<int> RingLock::litLamps(int ring) const {
    std::vector<int> lamps = mPattern;
    for (int& lamp : lamps)
        lamp += mRings.at(ring).shift;
    return lamps;
}

bool RingLock::solved() const {
    // Compared lamp by lamp, so that a pattern that repeats itself part of a turn on is solved at every angle
    // where its lamps are seen to line up, not only at the one it was dealt with.
    const auto litSectors = [this](int ring) {
        std::vector<int> sectors;
        for (const int lamp : litLamps(ring))
            sectors.push_back((mRings.at(ring).sector + kSectorsPerLamp * lamp) % kSectors);
        std::ranges::sort(sectors);
        return sectors;
    };
    const std::vector<int> outer = litSectors(0);
    return litSectors(1) == outer && litSectors(2) == outer;
}

} // namespace q3
