#pragma once

#include <array>
#include <span>
#include <vector>

namespace q3 {

class Random;

/// The rules of the help puzzle: three rings carry one pattern of lamps, each shifted and turned at random,
/// and must be turned until their lit lamps lie at the same angles. Ring 0 is the outer one.
class RingLock {
public:
    static constexpr int kRings = 3;
    static constexpr int kLamps = 12;
    static constexpr int kSectors = 24;

    /// Sector k is centred on k times 15 degrees; a boundary belongs to the sector below.
    [[nodiscard]] static int sectorOf(double rotation);
    [[nodiscard]] static double angleOf(int sector);
    /// Evenly rising up to the last lamp: a pattern that is never dealt.
    [[nodiscard]] static bool isSymetry(std::span<const int> pattern);

    /// A new pattern of 3 to 7 lamps, with new shifts and sectors.
    void deal(Random& random);
    [[nodiscard]] std::vector<int> litLamps(int ring) const;

    [[nodiscard]] int sector(int ring) const { return mRings.at(ring).sector; }
    void setSector(int ring, int sector) { mRings.at(ring).sector = sector; }
    [[nodiscard]] bool solved() const;

private:
    struct Ring {
        int shift = 0; ///< of the pattern, in lamps
        int sector = 0;
    };

    /// The sectors of a ring's lit lamps, in order.
    [[nodiscard]] std::vector<int> litSectors(const Ring& ring) const;

    std::vector<int> mPattern;
    std::array<Ring, kRings> mRings;
};

} // namespace q3
