#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/kit/Hotspot.h"
#include "scenes/yellow/mloci/Notches.h"

#include <array>

namespace q3 {
class Container;
class Image;
} // namespace q3

namespace q3::mloci {

/// The three pull handles (tahla) on bamboo poles in the water. Dragged down or up over twelve notches they
/// choose the newts' pitches; the old willow's dials show the notches.
class Handles final : public Feature {
public:
    Handles(ScriptedScene& scene, Container& middle);

    /// The handles and dials take the saved notches at once.
    void takeSavedNotches();
    /// After the finale: every notch back to 0, the handles gliding there.
    void backToTop();
    [[nodiscard]] bool dragging() const;
    /// Holds the hotspot of that handle, which the pond adds.
    [[nodiscard]] Container& grip(int index) const;
    [[nodiscard]] static const Hotspot& hotspot(int index);

private:
    struct Handle {
        int index;
        Ref<Container> pole;
        Ref<Image> back;
        Ref<Container> grip;
        double grabY = 0;
        double restingY = 0;
        double tilt = 0;
        double tiltTarget = 0;
        double dialAngle = 0;
        double dialTarget = 0;
        bool dragged = false;
    };

    void build(Container& middle, int index);
    void grab(Handle& handle, const Touch& touch);
    void drag(Handle& handle, const Touch& touch);
    void letGo(Handle& handle);
    void step();
    void setRestingPlaces(bool glide);
    [[nodiscard]] int& savedNotch(int index) const;

    std::array<Handle, 3> mHandles;
    double mGrabZoom;
};

} // namespace q3::mloci
