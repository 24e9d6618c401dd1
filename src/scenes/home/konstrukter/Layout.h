#pragma once

#include "game/core/camera/Camera.h"

// The places of the inventor's cave that its features share.
namespace q3::konstrukter {

// Waypoints of the walkway.
inline constexpr int kBehindInventor = 1;
inline constexpr int kTalkingPlace = 2;
inline constexpr int kBottlePlace = 5;
inline constexpr int kBelowFungi = 7;
inline constexpr int kBeforeExit = 9;
inline constexpr int kExit = 10;
inline constexpr int kBeetlePlace = 11;

// Waypoints of the climb. Those from the lowest number to the tunnel's mouth are out in the open.
inline constexpr int kFungiFrom = 12;
inline constexpr int kSecondFungus = 14;
inline constexpr int kFirstFungus = 15;
inline constexpr int kTopFungus = 24;
inline constexpr int kLedge = 25;
inline constexpr int kTunnelMouth = 26;
inline constexpr int kTunnel = 27;

/// Where the inventor's clips stand while he is at his work.
inline constexpr Point kWorkplace{406, 638};
/// The origin of every clip in which a part or the cockpit is moved.
inline constexpr Point kHaulOrigin{1215.7, 601.3};

/// The camera on the inventor, at that pan.
[[nodiscard]] inline Shot inventorView(const Camera& camera, double x) {
    return camera.fit.isWide ? Shot{x, 0.1956399879133825, 0.3} : Shot{x, 0.41625, 0.36};
}

} // namespace q3::konstrukter
