#pragma once

#include "engine/time/Countdown.h"
#include "scenes/kit/Feature.h"

namespace q3::vesmir {

/// The sound of space: the main theme until a game is under way, else each view's hum.
class Theme final : public Feature {
public:
    explicit Theme(ScriptedScene& scene);

    void openCloseUp();
    void openMap();
    void fadeOut();

private:
    [[nodiscard]] bool wanted() const;
    void play();

    /// Times the hum to the theme's last bars, so it counts by the clock that the theme plays by.
    Countdown mThemeEnd;
};

} // namespace q3::vesmir
