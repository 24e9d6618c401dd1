#include "scenes/termite/skluzavka/Chute.h"

namespace q3::skluzavka {

namespace {

// The chute's mouth, open between these borders; its columns part at the two lines between.
constexpr double kMouthLeft = 805;
constexpr double kMouthRight = 1166;
constexpr double kMouthTop = 380;
constexpr double kMouthBottom = 550;
constexpr double kMiddleColumn = 942;
constexpr double kRightColumn = 1040;
/// The turning flap's positions that lead the middle column to its first fork, and the right one's.
constexpr int kMiddleForkFrom = 3;
constexpr int kMiddleForkTo = 5;
constexpr int kRightFork = 4;

} // namespace

std::optional<std::string_view> startLabel(Point drop, int klapka3) {
    if (!(drop.x > kMouthLeft && drop.x < kMouthRight && drop.y > kMouthTop && drop.y < kMouthBottom))
        return std::nullopt;
    if (drop.x < kMiddleColumn)
        return "A";
    if (drop.x < kRightColumn)
        return klapka3 >= kMiddleForkFrom && klapka3 <= kMiddleForkTo ? "BE" : "BF";
    return klapka3 == kRightFork ? "CE" : "CF";
}

int endFor(const std::array<bool, 3>& broken) {
    if (!broken[0])
        return kSecondTermite;
    if (!broken[1])
        return kThirdTermite;
    if (!broken[2])
        return kFirstTermite;
    return kChamber;
}

} // namespace q3::skluzavka

namespace q3::skluzavka {

int drawOther(int count, int last, double random) {
    if (count < 2)
        return 0;
    const bool lastAmongThem = last >= 0 && last < count;
    const int choices = lastAmongThem ? count - 1 : count;
    const int drawn = std::min(static_cast<int>(random * choices), choices - 1);
    return lastAmongThem && drawn >= last ? drawn + 1 : drawn;
}

} // namespace q3::skluzavka
