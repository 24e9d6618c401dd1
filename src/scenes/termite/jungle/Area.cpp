/*
 * Turns the number in a walk label into the zone the gnome has reached and keeps the latest one,
 * which decides whether enableIn switches a hotspot on.
 */
#include "scenes/termite/jungle/Area.h"

#include "scenes/kit/Kit.h"

#include <charconv>

namespace q3::jungle {

namespace {

/// The number behind a label's first letter; 0 for one such as "At5to6", whose rest is no number.
int walkNumber(std::string_view label) {
    if (label.size() < 2)
        return 0;
    int number = 0;
    const std::string_view rest = label.substr(1);
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    return error == std::errc{} && end == rest.data() + rest.size() ? number : 0;
}

} // namespace

// The order of the tests counts: 18 goes to the animals before the test for above 13. So 5 gives
// Upper, 10 Animals and 15 Flowers, while 7, 8 and 13 change nothing. A label without a number
// reads as 0, hence Upper.
Reach reachOf(std::string_view walkLabel) {
    const int number = walkNumber(walkLabel);
    if (number < 7)
        return Reach::Upper;
    if ((number >= 9 && number <= 12) || number == 18 || number > 22)
        return Reach::Animals;
    if (number > 13)
        return Reach::Flowers;
    return Reach::Unchanged;
}

Area::Area(ScriptedScene& scene) : Feature(scene) {
    onAnyEnter([this](std::string_view label) {
        switch (reachOf(label)) {
        case Reach::Upper: mZone = Zone::Upper; break;
        case Reach::Animals: mZone = Zone::Animals; break;
        case Reach::Flowers: mZone = Zone::Flowers; break;
        case Reach::Unchanged: break;
        }
    });
}

void Area::enableIn(Zone zone, std::string_view hotspot) const {
    if (mZone == zone)
        sensors().enableSensor(hotspot);
}

} // namespace q3::jungle
