#include "scenes/kit/Fog.h"

namespace q3 {

Fog::Fog(ScriptedScene& scene, const Ref<DisplayObject>& bank, double speed, double limit,
         std::optional<double> restart)
    : Feature(scene) {
    onFrame([=](double seconds) {
        const double x = bank->x() + speed * seconds;
        bank->setX(x > limit ? restart.value_or(-bank->width()) : x);
    });
}

} // namespace q3
