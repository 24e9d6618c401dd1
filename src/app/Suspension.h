#pragma once

#include "engine/core/Scope.h"

namespace q3 {

/// Saves, mutes and pauses the game while it is in the background, and ends it after ten minutes there.
/// Closing the window saves in the same way.
class Suspension {
public:
    Suspension();

private:
    void deactivate();
    void activate();

    TaskHandle mQuitTimer;
    Scope mScope;
};

} // namespace q3
