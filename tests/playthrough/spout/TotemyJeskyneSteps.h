#pragma once

#include "drive/Player.h"
#include "engine/display/Container.h"
#include "game/core/Global.h"
#include "game/core/SensorQuad.h"
#include "game/core/Sensors.h"
#include "scenes/spout/totemyjeskyne/PoleRow.h"
#include "state/States.h"

#include <cmath>

// The main road through the totem cave: down the slide, the three poles set to the notches that open the
// lift, and back up to the spouts.
namespace q3::totemyjeskyne {

/// How far beyond the jaw the finger pulls or pushes, in stage pixels.
inline constexpr double kPullPixels = 60;

/// The jaw's hotspot, which the pole clip holds.
[[nodiscard]] inline SensorQuad& jawHotspot(int pole) {
    return *global().sensors().getSensor(kPoleRows.at(static_cast<std::size_t>(pole)).hotspot);
}

[[nodiscard]] inline const DisplayObject& poleClip(int pole) {
    return *jawHotspot(pole).parent();
}

/// The notch in whose range the pole hangs now.
[[nodiscard]] inline int notchNow(int pole) {
    const PoleRow& row = kPoleRows.at(static_cast<std::size_t>(pole));
    const double y = poleClip(pole).y();
    int notch = kTopNotch;
    while (notch > 0 && y > row.notchY.at(static_cast<std::size_t>(notch)) + 16)
        --notch;
    return notch;
}

/// It stands on its notch, the settling done.
[[nodiscard]] inline bool poleSettled(int pole) {
    const PoleRow& row = kPoleRows.at(static_cast<std::size_t>(pole));
    return std::abs(poleClip(pole).y() - row.notchY.at(static_cast<std::size_t>(notchNow(pole)))) < 0.01;
}

/// Holds the pole by its jaw and keeps the jaw stretched, the finger following it, until the pole reaches
/// the notch; then lets go.
inline void setPole(Player& player, int pole, int notch) {
    const PoleRow& row = kPoleRows.at(static_cast<std::size_t>(pole));
    player.waitForHotspot(row.hotspot);
    player.waitUntil("the pole has settled", [pole] { return poleSettled(pole); });
    if (notchNow(pole) == notch)
        return;
    const double way = notch < notchNow(pole) ? 1 : -1;
    Point at = player.reach(row.hotspot);
    Hand& hand = player.hand();
    hand.press(at);
    player.waitUntil("the pole has reached its notch", [&] {
        if (notchNow(pole) == notch)
            return true;
        const Point jaw = jawHotspot(pole).bounds(nullptr).center();
        const Point to{jaw.x, jaw.y + way * kPullPixels};
        hand.glide(at, to, 1);
        at = to;
        return false;
    });
    hand.release(at);
}

/// Down the slide from the spouts, until he stands up at its foot.
inline void slideIn(Player& player) {
    player.goTo("TotemyJeskyne", "Sopouchy");
    player.waitForControl();
}

/// The notches that turn the wheel and open the lift by the totems above.
inline void openTheLift(Player& player) {
    for (int pole = 0; pole < kPoles; ++pole)
        setPole(player, pole, kSolvedNotches.at(static_cast<std::size_t>(pole)));
    player.waitUntil("the lift is open", [] {
        const StatesTotemy& record = states().Totemy;
        return record.totem1 == 2 && record.totem2 == 5 && record.totem3 == 0;
    });
}

inline void climbToSpouts(Player& player) {
    player.tapWhenReady("P9");
    player.waitForExit("Sopouchy", "TotemyJeskyne");
}

} // namespace q3::totemyjeskyne
