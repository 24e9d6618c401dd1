#pragma once

#include "game/core/Global.h"

namespace q3 {

/// The way from one scene to the next: the fade, what its end sets off, and the unloading.
/// Its operations are described on `Global`.
class SceneSwitch {
public:
    explicit SceneSwitch(Global& global) : mGlobal(global) {}

    void zatmeni(Fade fade, double seconds, std::string_view level, std::string_view tag, Atmo atmo);
    void loadScene(std::string_view level);
    void unloadScene();
    [[nodiscard]] const std::string& destination() const { return mDestination; }

private:
    void onZatmeni(std::string_view level);

    Global& mGlobal;
    std::string mDestination;
    TaskHandle mLevelRequest;
    Scope mScope;
};

/// Unloads what the planet of the level `from` shares, unless the level `to` lies on it too.
void leavePlanet(std::string_view from, std::string_view to);

} // namespace q3
