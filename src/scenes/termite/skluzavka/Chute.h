#pragma once

#include "engine/core/Geometry.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

// The chute's rules that do not depend on its pictures: where an egg may go in, how the flaps move, and
// which end an egg reaches.
namespace q3::skluzavka {

/// The label that an egg let go at `drop` (in the front layer's units) starts from, or none outside the
/// chute's mouth. The middle column forks by the turning flap.
[[nodiscard]] std::optional<std::string_view> startLabel(Point drop, int klapka3);

/// Flaps 1 and 2 flip between 1 and 2.
[[nodiscard]] constexpr int flipped(int position) {
    return position == 1 ? 2 : 1;
}

/// Flap 3 turns through 1 to 6.
inline constexpr int kTurningPositions = 6;
[[nodiscard]] constexpr int turned(int position) {
    return position >= kTurningPositions ? 1 : position + 1;
}

/// The frame of a flap's clip that shows the position: flaps 1 and 2 stand at 1 or 15, flap 3 at 1 or
/// 15 frames a step.
inline constexpr int kFramesPerPosition = 15;
[[nodiscard]] constexpr int flapFrame(int position) {
    return position <= 1 ? 1 : (position - 1) * kFramesPerPosition;
}

// The ends of the chute, as stored in `klapka4`.
inline constexpr int kChamber = 1;
inline constexpr int kFirstTermite = 2;
inline constexpr int kSecondTermite = 3;
inline constexpr int kThirdTermite = 4;

/// Where the egg ends: the first unbroken of stems 1, 2 and 3 feeds end termite 2, 3 or 1; with none it
/// falls into the chamber.
[[nodiscard]] int endFor(const std::array<bool, 3>& broken);

} // namespace q3::skluzavka

namespace q3::skluzavka {

/// Any index of `count` but `last`, from a `random` number in [0, 1), drawn once: with a single one to
/// choose from, that one.
[[nodiscard]] int drawOther(int count, int last, double random);

} // namespace q3::skluzavka
