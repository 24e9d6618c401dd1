#pragma once

#include "scenes/kit/Feature.h"

namespace q3::robot {

/// The moon's atmosphere and, while the robot stands guard, its music: twice when the gnome steps out, then
/// once after every half minute of silence.
class Soundtrack final : public Feature {
public:
    explicit Soundtrack(ScriptedScene& scene);

private:
    void onIntroEnded();

    bool mRepeatIntro = false;
};

} // namespace q3::robot
