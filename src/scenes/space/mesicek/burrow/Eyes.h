#pragma once

#include "engine/display/Container.h"
#include "scenes/kit/Feature.h"

namespace q3::mesicek {

/// The beetle's pupils look at each touch, and blink the faster the further its tune has got.
class Eyes final : public Feature {
public:
    explicit Eyes(ScriptedScene& scene);

    /// On top of `layer`; returns what the pupils' pictures go into.
    Container& build(Container& layer);
    void startBlinking();

private:
    void lookAt(const Touch& touch);
    void onMrknuti();

    Ref<Container> mPupils;
    TaskHandle mBlink;
    double mBlinkIn = 0; ///< seconds to the next blink's start or end
};

} // namespace q3::mesicek
