#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The rules of the flower holes, apart from their pictures.
namespace q3::louka {

inline constexpr int kHoles = 7;
/// A cross of a pure type with the cross of the other two: the mandragora, which is never a flower type.
inline constexpr std::string_view kMandragora = "ABC";

// The frames of a flower clip that a hole's record holds, and those it passes through.
inline constexpr int kEmpty = 0;
inline constexpr int kSown = 2;
inline constexpr int kInFlower = 3;
inline constexpr int kMandragoraGrowing = 16;
inline constexpr int kMandragoraRipe = 17;
inline constexpr int kMandragoraPulled = 18;
inline constexpr int kWithering = 20;

/// Whether the type is one of the six that a flower can have.
[[nodiscard]] bool isFlowerType(std::string_view type);
/// What a flower of type `flower` grows when the bumblebee brings it pollen of type `pollen`.
[[nodiscard]] std::string_view cross(std::string_view flower, std::string_view pollen);
/// The frame at which the flower's clip grows that result: 4, 8, 12, or 16 for the mandragora.
[[nodiscard]] int growingFrame(std::string_view flower, std::string_view result);
/// The item that a pull at that pulling frame (6, 10, 14 or 18) of a flower of that type yields.
[[nodiscard]] std::string getDraggingIconName(int pullingFrame, std::string_view flower);
/// The item of a fruit of that type, and the type of a fruit item; empty for any other item.
[[nodiscard]] std::string fruitItem(std::string_view type);
[[nodiscard]] std::string_view fruitType(std::string_view item);

/// The fruit hangs on the right of "A", "C" and "AC" flowers, on the left of the others.
[[nodiscard]] char fruitSide(std::string_view flower);
[[nodiscard]] std::string getPlodSensorName(int hole, std::string_view flower);

/// A ripe fruit or mandragora, which a finger may pull: 5, 9, 13 or 17.
[[nodiscard]] bool isRipe(int frame);
/// A state that the record may hold; any other counts as empty.
[[nodiscard]] bool isStoredState(int state);

/// The holes as the record has them, index 0 for hole 1.
struct Hole {
    int state = kEmpty;
    std::string type;
};
using HoleTable = std::array<Hole, kHoles>;

/// Where a new "A" flower grows so that fruit of A never runs out: none while the bar holds a fruit of A,
/// AB or AC, or a hole holds such a flower; else the first empty hole of 6, 5, 3, 1, 7, 2, 4.
[[nodiscard]] std::optional<int> holeToReseed(const HoleTable& holes, bool barHoldsA);

/// How far a finger has stretched a plant, 1 to 25 and beyond, from the screen y where it pressed.
[[nodiscard]] double stretch(double pressedY, double nowY);
/// Beyond this the fruit comes off.
inline constexpr double kFullStretch = 25;

} // namespace q3::louka
