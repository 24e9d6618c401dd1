#pragma once

#include "engine/core/Scope.h"

namespace q3 {

/// The one setting, which has no control of its own: the master volume.
class Settings {
public:
    /// Takes one of `kMasterVolumeLevels`, or else 1, and fades the mixer there.
    void updateVolume(double volume);

private:
    Scope mFade;
};

} // namespace q3
