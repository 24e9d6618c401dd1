/*
 * Moves a display object sideways each frame and puts it back once it passes the limit.
 */
#include "scenes/kit/Fog.h"

#include "assets/DesignArea.h"

namespace q3 {

Fog::Fog(ScriptedScene& scene, const Ref<DisplayObject>& bank, double speed, std::optional<double> limit,
         std::optional<double> restart)
    : Feature(scene) {
    onFrame([=](double seconds) {
        // At speed -50, a frame of 0.1 seconds moves it 5 units left.
        const double x = bank->x() + speed * seconds;
        if (speed >= 0)
            bank->setX(x > limit.value_or(kGameWidth) ? restart.value_or(-bank->width()) : x);
        else
            bank->setX(x < limit.value_or(-bank->width()) ? restart.value_or(kGameWidth) : x);
    });
}

} // namespace q3
