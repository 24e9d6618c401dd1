#pragma once

#include "scenes/kit/Feature.h"

#include <span>
#include <string_view>
#include <vector>

namespace q3 {
class Container;
class DisplayObject;
} // namespace q3

namespace q3::chram {

class Props;

enum class Switch { AtOnce, Animated };

/// The two views of the temple in one layer: the interior picture fades in over the outside. Each view has
/// its hotspots, its sound mix and its order of the layer's objects.
class Views final : public Feature {
public:
    Views(ScriptedScene& scene, Props& props, Container& front);

    /// Outside: in front of the temple, or on its roof.
    void showOutside(Switch how = Switch::AtOnce);
    /// Inside: the floor that he stands on.
    void showInside(Switch how = Switch::AtOnce);
    /// The clouds that pass in front of the temple.
    void setForegroundClouds(std::vector<Ref<DisplayObject>> clouds) { mClouds = std::move(clouds); }
    void setMist(const Ref<DisplayObject>& mist) { mMist = mist; }

    // Where in the interior the gnome goes.
    void putGnomeAboveFlask();
    void putGnomeBelowHatch2();
    void putGnomeAboveSeed();
    void putGnomeInHatch1();

private:
    void enableInsideHotspots(int waypoint);
    void putGnome(const DisplayObject& anchor, int steps);

    Props& mProps;
    Container& mFront;
    std::vector<Ref<DisplayObject>> mClouds;
    Ref<DisplayObject> mMist;
};

/// The hotspots of each floor, as the views and the walk labels switch them.
namespace floors {
/// Where he stands on the ground floor, with the way up and down.
inline constexpr std::string_view kGroundFloor[] = {
    "Poklop2", "Vchod", "P4", "P5", "P6", "P7", "P8", "P25", "P10", "P11", "P12", "P13", "Bandaska", "Banka"};
/// The cellar's walk hotspots, seen from the ground floor too.
inline constexpr std::string_view kCellarWalks[] = {"P19", "P21", "P22", "P23", "P26", "P28", "P29"};
inline constexpr std::string_view kCellarTools[] = {"Pec", "Mech"};
/// Barred while the goblin holds the temple.
inline constexpr std::string_view kGoblinsFloor[] = {"P4",  "P5",  "P6",  "P7",  "P8",
                                                     "P10", "P11", "P12", "P13", "P25"};
/// Free once he has gone.
inline constexpr std::string_view kFreedFloors[] = {"P4",  "P5",  "P6",  "P7",  "P8",  "P10", "P11",  "P12",
                                                    "P13", "P14", "P15", "P16", "P17", "P18", "P19",  "P21",
                                                    "P22", "P23", "P25", "P26", "P28", "P29", "Vchod"};
inline constexpr std::string_view kRoof[] = {"P15", "P16", "P17", "P18", "Zebrik"};

void enable(std::span<const std::string_view> names);
void disable(std::span<const std::string_view> names);
} // namespace floors

} // namespace q3::chram
