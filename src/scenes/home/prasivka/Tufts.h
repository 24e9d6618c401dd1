#pragma once

#include "scenes/kit/Feature.h"

namespace q3::prasivka {

/// The ten tufts (trsy) of small puffballs, which puff when touched.
class Tufts final : public Feature {
public:
    using Feature::Feature;

    /// Puts those tufts on top of `layer`. Each clip carries its own place.
    void plant(Container& layer, std::initializer_list<int> numbers);

private:
    void addTrs(Container& layer, int number);
};

} // namespace q3::prasivka
