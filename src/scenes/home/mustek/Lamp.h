#pragma once

#include "scenes/kit/Feature.h"

namespace q3::mustek {

/// The motor's lamp (svetlo), and the start switch that is down while it burns.
class Lamp final : public Feature {
public:
    explicit Lamp(ScriptedScene& scene);

    void switchOn();
    void switchOff();
    /// Each clip of the construction brings its own bulb (zarovka), or none.
    void setBulb(DisplayObject* bulb);

private:
    void fadeTo(double alpha);

    Ref<DisplayObject> mBulb;
    TaskHandle mFade;
};

} // namespace q3::mustek
