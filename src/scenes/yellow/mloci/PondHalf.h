#pragma once

#include "scenes/kit/ScenePart.h"

#include <vector>

namespace q3 {
class Container;
class Image;
} // namespace q3

namespace q3::mloci {

/// The newts' pond (mloci) far below the station: the rock with the three newts, the pull handles in the
/// water, the willows and the car's lower end.
class PondHalf final : public ScenePart {
public:
    using ScenePart::ScenePart;

    /// The car has come down: closes the station and builds the pond with the gnome in the car.
    void openWithCar();

    /// Moves the gnome in the drawing order of the middle layer.
    void putGnomeAt(int index);
    void putGnomeAbove(const DisplayObject& anchor);
    void putGnomeBelow(const DisplayObject& anchor);
    [[nodiscard]] const DisplayObject& stump() const { return *mStump1; }
    [[nodiscard]] const DisplayObject& secondStump() const { return *mStump2; }
    /// Where the old willow stands in the drawing order.
    [[nodiscard]] const DisplayObject& oldWillowPlace() const;

private:
    void build() override;
    void addScenery(Container& middle);
    void addReeds(Container& middle);
    void addSmoke(Container& middle);
    void place();
    void swayReeds();
    void splash(const Touch& touch);
    void onLeaveLedge(int toward);

    struct Reed {
        Ref<Image> image;
        double phase = 0;
    };

    Ref<Container> mMiddle;
    Ref<Container> mRipples;
    Ref<DisplayObject> mStump1;
    Ref<DisplayObject> mStump2;
    std::vector<Reed> mReeds;
};

} // namespace q3::mloci
