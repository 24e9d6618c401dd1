#pragma once

#include "scenes/kit/ScenePart.h"

namespace q3::chram {

/// The temple itself, outside and in: its three layers, hotspots and all that works in them. It is built at
/// most once in a visit, since the way down the corridor always ends in the anthill.
class Temple final : public ScenePart {
public:
    using ScenePart::ScenePart;

    [[nodiscard]] Container& front() const { return *mFront; }
    [[nodiscard]] Container& back() const { return *mBack; }

protected:
    void build() override;

private:
    void placeGnome();

    Ref<Container> mFront;
    Ref<Container> mBack;
};

} // namespace q3::chram
