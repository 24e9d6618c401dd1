/*
 * Opens and closes the hotspots that lead up the fungi, so that the gnome's position decides where
 * he can be sent next. A table gives the neighbours of each step, and enter and leave handlers
 * made from it switch them. Further handlers switch the walkway as a whole where the two ways meet
 * at P15, and resume() sets the matching state for a gnome who was placed there without walking.
 */
#include "scenes/home/konstrukter/Climb.h"

#include "scenes/home/konstrukter/Bottle.h"
#include "scenes/home/konstrukter/Layout.h"
#include "scenes/kit/Kit.h"

namespace q3::konstrukter {

namespace {

constexpr Shot kFungiView{-0.7543478260869565, 1, 0.36};

/// Whether the hotspots that a step opens close again as he leaves it.
enum class OnLeaving { Close, Keep };

struct Step {
    std::string_view label;
    std::array<std::string_view, 4> opens;
    OnLeaving onLeaving = OnLeaving::Close;
};

// Leaving has to be handled before entering, since neighbours overlap: going from P13 to P14
// closes P12, P14 and P16, then opens P12, P13 and P15.
constexpr Step kSteps[] = {
    {"P12", {"P13", "P14", "P16"}, OnLeaving::Keep},
    {"P13", {"P12", "P14", "P16"}},
    {"P14", {"P12", "P13", "P15"}},
    {"P15", {"P14"}},
    {"P16", {"P12", "P13", "P17"}},
    {"P17", {"P16", "P18", "P22"}},
    {"P18", {"P17", "P19"}},
    {"P19", {"P18"}},
    {"P20", {"P21", "P22", "P23"}, OnLeaving::Keep},
    {"P21", {"P20", "P22", "P23"}},
    {"P22", {"P17", "P20", "P21"}},
    {"P23", {"P20", "P21", "P24"}},
    {"P24", {"P23", "P25", "P26"}},
    {"P25", {"P24", "P26", "P27"}, OnLeaving::Keep},
    {"P26", {"P24", "P25", "P26", "P27"}, OnLeaving::Keep},
    {"P27", {"P25", "P26"}, OnLeaving::Keep},
};

void setOpen(const Step& step, bool open) {
    for (const std::string_view name : step.opens)
        sensors().setSensorEnabled(name, open);
}

void setWalkwayEnabled(bool enabled) {
    for (int waypoint = 0; waypoint < kFungiFrom; ++waypoint)
        sensors().setSensorEnabled(waypointName(waypoint), enabled);
}

} // namespace

Climb::Climb(ScriptedScene& scene, const Bottle& bottle) : Feature(scene) {
    onEnter("P5", [&bottle] {
        if (!bottle.whole())
            sensors().enableSensor("P15");
    });
    onEnter("P7", [&bottle] {
        sensors().enableSensor("P15");
        bottle.enable();
    });
    onEnter("P15", [this] {
        // enableChodnik() turns P15 on, so the disabling has to follow it.
        enableChodnik();
        sensors().disableSensors({"Petka", "P15"});
    });
    onLeave("P15", [this](int next) {
        if (next == kSecondFungus)
            disableChodnik();
    });
    addSteps();
    onLeave("P24", [this](int next) {
        // P25 and P26 keep P27 open when he leaves them, and P24's own row does not list it.
        sensors().disableSensor("P27");
        if (next == kTunnelMouth)
            lookAtFungi();
    });
    onEnter("P27", [this] { lookAtFungi(); });
}

void Climb::addSteps() {
    for (const Step& step : kSteps) {
        onEnter(step.label, [&step] { setOpen(step, true); });
        if (step.onLeaving == OnLeaving::Close)
            onLeave(step.label, [&step] { setOpen(step, false); });
    }
}

void Climb::resume() {
    const int waypoint = gnome().WPCurrentId();
    // The first fungus still counts as part of the walkway, whose hotspots stay open there.
    if (waypoint >= kFungiFrom && waypoint != kFirstFungus)
        disableChodnik();
    else
        enableChodnik();
}

void Climb::enableChodnik() {
    setWalkwayEnabled(true);
    sensors().enableSensor("P15");
    feature<Bottle>().enable();
}

void Climb::disableChodnik() {
    lookAtFungi();
    setWalkwayEnabled(false);
    sensors().disableSensor("Petka");
}

void Climb::lookAtFungi() {
    // A view that is already as close or closer stays as it is.
    if (camera().spring.focusZoom < kFungiView.zoom)
        camera().focusTo(kFungiView);
}

} // namespace q3::konstrukter
