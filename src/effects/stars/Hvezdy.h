#pragma once

#include "effects/stars/StarField.h"

namespace q3 {

/// The star sky (hvezdy: stars). Each star falls along a range of its own while the whole field turns about
/// its pivot. Scenes share the one of `Global::getHvezdy`, through the kit's `StarSky`.
class Hvezdy final : public StarField {
public:
    /// What all skies of a run have in common.
    struct Motion : RefCounted {
        double speed = 0;
        double rotSpeed = 0;
        /// Grows at every frame, once for each sky that is shown.
        double phase = 1;
    };

    /// Resets the speeds, for the other skies too.
    explicit Hvezdy(Ref<Motion> motion = make<Motion>());
    /// A further sky that moves with this one. Its owner places, turns and disposes it.
    [[nodiscard]] Ref<Hvezdy> makeSecondSky() const { return make<Hvezdy>(mMotion); }

    /// Both are 0 until the story has set the stars turning.
    [[nodiscard]] static double defaultSpeed();
    [[nodiscard]] static double defaultRotSpeed();
    /// The default speeds and centre, and visible. Rotation, scale and place stay.
    void reset();

    /// How fast the stars fall; below 0 they rise.
    [[nodiscard]] double speed() const { return mMotion->speed; }
    void setSpeed(double speed) { mMotion->speed = speed; }
    /// Radians for each `updateRotation`.
    [[nodiscard]] double rotSpeed() const { return mMotion->rotSpeed; }
    void setRotSpeed(double radians) { mMotion->rotSpeed = radians; }
    /// Where the next `follow` puts the pivot, in design units.
    void center(double x, double y) { mCenter = {x, y}; }
    /// The scale without any zoom: that of the scene.
    void setBaseScale(double scale) { mBaseScale = scale; }

    void updateRotation() { setRotation(rotation() + rotSpeed()); }
    /// Places the sky as a very far layer. `pan` runs from -0.5 to 0.5, and `overflow` is how far the design
    /// area reaches beyond the stage.
    void follow(Point pan, Point overflow, double scalePercent);

    void render(Renderer& renderer) override;

private:
    Ref<Motion> mMotion;
    Point mCenter;
    double mBaseScale = 1;
};

} // namespace q3
