/*
 * Lets the gnome listen to the totem's tune and hushes the scene meanwhile. A request comes in
 * through listen(), which either fires the "ListenFluete" action on the spot or sends him running
 * to a spot with that action as his errand. The action leads to start(), which lowers the sounds,
 * takes away the ripple and locks the gnome and two sensors. The listen handlers set up in the
 * constructor undo all of that, so whatever start() changes needs its counterpart there.
 */
#include "scenes/spout/sopouchy/TotemTune.h"

#include "scenes/kit/Kit.h"
#include "scenes/spout/sopouchy/Layout.h"

namespace q3::sopouchy {

namespace {

constexpr int kListenMs = 4000;
constexpr double kDuckSeconds = 1.5;
constexpr double kDuckedMusic = 0.2;
constexpr double kDuckedAtmosphere = 0.4;
constexpr double kBackSeconds = 1;
constexpr double kMusicBackSeconds = 1.5;
constexpr double kTuneFadeSeconds = 1.5;

} // namespace

TotemTune::TotemTune(ScriptedScene& scene) : Feature(scene) {
    onAction("ListenFluete", [this](int waypoint) {
        if (waypoint == kTotemLeft || waypoint == kTotemFoot)
            start(waypoint);
    });
    onLabel("NaslouchaStart", [this] {
        if (gnome().positionId() != kSatellite)
            chFletna = sounds().playSound("Sopouchy/TotemNaslouchani04");
    });
    // These come for either spot, the satellite's included.
    onListenEnding([] {
        music().volumeMusic(1, kBackSeconds);
        atmoLoops().volumeAtmoLoop(kAtmosphere, 1, kBackSeconds);
        assets().setSoundGroupVolume(kCrabGroup, 1);
    });
    // The unlocking stands before the waypoint check, so it happens for a listen at any spot; only
    // the totem's own spots bring the ripple back.
    onListenComplete([this](int waypoint) {
        gnome().setEnabled(true);
        sensors().enableSensor("Sputnik");
        sensors().enableSensor("Totem");
        if (waypoint != kTotemLeft && waypoint != kTotemFoot)
            return;
        music().volumeMusic(1, kMusicBackSeconds);
        this->scene().ripples().addKruh(*gnome().parent(), kTotemRippleAt, kTotemRipple, kTotemRippleScale,
                                        kRippleAlpha);
    });
    onDispose([this] { sounds().stopChannel(chFletna, kTuneFadeSeconds); });
}

bool TotemTune::listen() {
    for (const int spot : {kTotemFoot, kTotemLeft})
        if (gnome().isStandingAt(spot)) {
            this->scene().onWPAction(spot, "ListenFluete");
            return true;
        }
    gnome().setForceRun(true);
    // Waypoints numbered below the satellite's lead to the left spot, the satellite's and higher
    // ones to the foot. The forced run is switched on just around this order.
    gnome().walkToAndDo(gnome().WPCurrentId() < kSatellite ? kTotemLeft : kTotemFoot, "ListenFluete");
    gnome().setForceRun(false);
    return false;
}

void TotemTune::start(int waypoint) {
    assets().setSoundGroupVolume(kCrabGroup, kHushedCrabs);
    scene().ripples().removeKruh(kTotemRipple);
    if (waypoint == kTotemFoot)
        gnome().listenFluete(Directions::DIRECTION_DOWN, kLeft, kListenMs);
    else
        gnome().listenFluete(Directions::DIRECTION_UP, kRight, kListenMs);
    music().volumeMusic(kDuckedMusic, kDuckSeconds);
    atmoLoops().volumeAtmoLoop(kAtmosphere, kDuckedAtmosphere, kDuckSeconds);
    gnome().setEnabled(false);
    sensors().disableSensor("Sputnik");
    sensors().disableSensor("Totem");
}

} // namespace q3::sopouchy
