#pragma once

#include <optional>

namespace q3 {

/// The body on the space map at which the vessel (ufo) is. Saves hold these numbers.
enum class UfoState {
    UFO_DOMOVSKA = 1, ///< home planet
    UFO_MESICEK_A,    ///< small yellow moon, tail down
    UFO_MESICEK_B,    ///< small yellow moon, tail up
    UFO_ZLUTA,        ///< yellow planet
    UFO_TERMITI,      ///< termite planet
    UFO_SOPOUCHOVA,   ///< spout planet
    UFO_M_SOPOUCH,    ///< the moon shot off the spout planet
    UFO_MNISI,        ///< monks' planet
    UFO_HLIDAC,       ///< seed moon, with the guard
    UFO_ROBOT,        ///< robot's moon
};

[[nodiscard]] constexpr std::optional<UfoState> toUfoState(int number) {
    if (number < static_cast<int>(UfoState::UFO_DOMOVSKA) || number > static_cast<int>(UfoState::UFO_ROBOT))
        return std::nullopt;
    return static_cast<UfoState>(number);
}

} // namespace q3
