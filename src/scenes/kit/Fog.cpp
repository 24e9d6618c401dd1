#include "scenes/kit/Fog.h"

namespace q3 {

Fog::Fog(ScriptedScene& scene, const Ref<DisplayObject>& bank, double speed, double limit) : Feature(scene) {
    onFrame([=](double seconds) {
        const double x = bank->x() + speed * seconds;
        bank->setX(x > limit ? -bank->width() : x);
    });
}

} // namespace q3
