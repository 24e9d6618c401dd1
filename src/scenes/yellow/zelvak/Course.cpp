#include "scenes/yellow/zelvak/Course.h"

#include "scenes/kit/Kit.h"
#include "scenes/yellow/zelvak/Layout.h"
#include "scenes/yellow/zelvak/Turtle.h"
#include "scenes/yellow/zelvak/TurtleSpirit.h"
#include "state/States.h"

namespace q3::zelvak {

namespace {

constexpr Shot kTurtleView{0.35, 0, 0};
constexpr Point kBadgeFrom{510, 690};
constexpr Point kBadgeTo{510, 500};

/// The way down: the two waypoints beside the hole, and the hole.
constexpr std::string_view kWayDown[] = {"P3", "P4", kHole};

} // namespace

void Course::openWayDown(bool open) {
    for (const std::string_view name : kWayDown)
        sensors().setSensorEnabled(name, open);
}

Course::Course(ScriptedScene& scene, Container& layer, Turtle& turtle, TurtleSpirit& spirit)
    : Feature(scene), mLayer(layer), mTurtle(turtle), mSpirit(spirit) {
    onLabel("Kod", [this] { onCode(); });
    onLabel("Couva", [this] { onBackingOff(); });
    // The opening (otvor) is free, or blocked.
    onLabel("OtvorVolny", [] { openWayDown(true); });
    onLabel("OtvorBlokly", [] { onHoleBlocked(); });
    onLabel("ZelvaVpredu", [this] { onForward(); });
}

void Course::onCode() {
    // On its way off the hole or back onto it, the turtle has no use for the code, and the gnome keeps
    // his freedom: nothing would give it back.
    if (Turtle::state() == BackingOff || Turtle::state() == ComingBack)
        return;
    // He still completes the walk, disabled.
    gnome().setForceWalk(true);
    gnome().onSensorPressed(kHeadPlace);
    gnome().setForceWalk(false);
    gnome().setEnabled(false);
    scene().ripples().removeKruh(kRipple);
    sensors().disableSensors({kHead, kHole});
    camera().focusTo(kTurtleView);
}

void Course::onBackingOff() {
    gnome().setEnabled(true);
    if (gnome().WPCurrentId() <= kEntrance)
        return;
    sounds().playSound("Zelvak/SkretLekBig01v1");
    gnome().setForceRun(true);
    gnome().onSensorPressed(kEntrance, Order::Forced);
    gnome().setForceRun(false);
    camera().focusTo(kTurtleView);
}

void Course::onHoleBlocked() {
    openWayDown(false);
    if (gnome().WPCurrentId() <= kHeadPlace)
        return;
    sounds().playSound("Zelvak/SkretLekBig01v2");
    gnome().onSensorPressed(kHeadPlace, Order::Forced);
}

void Course::onForward() {
    gnome().setEnabled(true);
    auto& record = states().Zelvak;
    if (!record.broucekVyplivnuty) {
        // The beetle (broucek) is spat out (vyplivnuty). The achievement saves the game, with the turtle
        // still coming back: a visit starts with it backed off then.
        record.broucekVyplivnuty = true;
        global().addAchievement("Zelvak", mLayer, kBadgeFrom, kBadgeTo);
        return;
    }
    Turtle::setState(Awake);
    mTurtle.replaceZelvaAnim("ZelvaBdi");
    if (gnome().isStandingAt(kHeadPlace))
        mSpirit.offer();
}

} // namespace q3::zelvak
