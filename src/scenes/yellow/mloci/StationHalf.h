#pragma once

#include "scenes/kit/ScenePart.h"

namespace q3::mloci {

/// The cable-car station (lanovka) high in the branches, where the gnome comes in from the psycho beetle.
class StationHalf final : public ScenePart {
public:
    using ScenePart::ScenePart;

    /// The car is on its way up: closes the pond and builds the station with the gnome in the car.
    void openWithCar();

private:
    void build() override;
    void place();
};

} // namespace q3::mloci
