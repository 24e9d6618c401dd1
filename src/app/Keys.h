#pragma once

#include "engine/core/Scope.h"
#include "platform/WindowEvent.h"

namespace q3 {

/// The keyboard and the device's back key: the menu, full screen, the camera and the question whether to
/// quit.
class Keys {
public:
    Keys();

private:
    void onKey(Key key);
    void onBack();
    void quit();

    bool mQuitting = false;
    Scope mScope;
};

} // namespace q3
