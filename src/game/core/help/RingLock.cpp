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

/// The rings agree when their lit lamps stand at the same angles, as the player sees them: a pattern that
/// looks the same turned also counts when it is turned.
bool RingLock::solved() const {
    return std::ranges::all_of(mRings,
                               [&](const Ring& ring) { return litSectors(ring) == litSectors(mRings[0]); });
}

std::vector<int> RingLock::litSectors(const Ring& ring) const {
    std::vector<int> sectors;
    sectors.reserve(mPattern.size());
    for (const int lamp : mPattern)
        sectors.push_back((ring.sector + kSectorsPerLamp * (lamp + ring.shift)) % kSectors);
    std::ranges::sort(sectors);
    return sectors;
}

} // namespace q3
