#pragma once

#include "game/core/camera/Camera.h"
#include "scenes/kit/Hotspot.h"
#include "scenes/kit/LandedVessel.h"

namespace q3 {

/// What differs between the two moons.
struct MoonSite {
    Placement holder;
    int parkingWaypoint; ///< where the hidden gnome waits during the landing
    int boardingWaypoint;
    double breathRadius;
    std::string_view exhaustTextures;
    std::string_view takeOffTag;
};

/// The vessel on the robot moon and the seed moon, which land it alike.
class MoonVessel : public LandedVessel {
public:
    static constexpr int kCockpit = 0;
    static constexpr Shot kVesselView{-0.9110320284697508, -1, 0.3};
    /// The sky and the ground, which the seated gnome chooses between.
    static constexpr Hotspot kCockpitHotspots[] = {
        {"UfoOdlet", {0, 0, 1920, 624}, Cursor::Up, Disabled},
        {"UfoVystup", {0, 624, 1920, 456}, Cursor::Down, Disabled},
    };
    /// The `dechVolume` while a speech bubble is up.
    static constexpr double kHushed = 0.15;

    /// Lands, or puts the gnome where the save has him. Call it once the hotspots exist and he is taken.
    void placeGnome();

protected:
    MoonVessel(ScriptedScene& scene, const MoonSite& site, Container& exhaustLayer);

    // The three ways to begin.
    virtual void land();
    virtual void resumeAboard();
    virtual void resumeOnFoot() = 0;

    // What a touch on the vessel comes to, by where the gnome is.
    virtual void getOutByTouch();
    virtual void walkToVessel();
    virtual void board();

    void seatGnome() override;
    void startUp() override;
    void flyOff() override;

private:
    MoonSite mMoon;
};

} // namespace q3
