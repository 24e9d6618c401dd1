#include "scenes/space/mesicek/Views.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/mesicek/Layout.h"
#include "scenes/space/mesicek/burrow/Burrow.h"
#include "scenes/space/mesicek/surface/Surface.h"
#include "state/States.h"

#include <algorithm>

namespace q3::mesicek {

namespace {

constexpr double kFadeInSeconds = 0.25;
constexpr double kLargestStartZoom = 0.1;
constexpr double kLargestWideBurrowZoom = 0.34380183278360843;
constexpr double kBurrowEntryX = -0.023665480427046266;
constexpr Shot kTailView{1, 0.23375, 0.336};

} // namespace

void Views::start() {
    if (cameFrom(kFromSurface) || states().Mesicek.vNore) {
        mShown = View::Burrow;
        feature<Burrow>().enter();
        camera().focusTo(kBurrowView, Motion::AtOnce);
    } else {
        camera().spring.focusZoom = std::min(camera().spring.focusZoom, kLargestStartZoom);
        feature<Surface>().enter();
    }
}

void Views::fadeOver(double seconds, std::string_view tag) {
    global().zatmeni(Fade::ToBlack, seconds, {}, tag);
    mSwitch.replace(after(seconds, [this] { onChangeScene(); }));
}

void Views::cutOver(std::string_view tag) {
    mSwitch.cancel();
    global().setLastScenePosition(tag);
    onChangeScene();
}

void Views::onChangeScene() {
    if (mShown == View::Surface)
        goDown();
    else
        goUp();
    global().zatmeni(Fade::FromBlack, kFadeInSeconds);
    scene().updateParalax(0);
}

void Views::goDown() {
    mShown = View::Burrow;
    feature<Surface>().leave();
    gnome().isEnabledFocus = true;
    feature<Burrow>().enter();

    double& zoom = camera().spring.focusZoom;
    if (camera().fit.isWide)
        zoom = std::min(zoom, kLargestWideBurrowZoom);
    camera().focusTo({kBurrowEntryX, 0, zoom}, Motion::AtOnce);
    camera().setZoomEnabled(true);
    // They lie over the beetle's breast and would catch the key, hidden or not.
    sensors().disableSensors({"P1", "P2", "P3"});
}

void Views::goUp() {
    const bool tailBends = cameFrom(kFromTremor);
    mShown = View::Surface;
    feature<Burrow>().leave();
    feature<Surface>().enter();

    const Shot holeView{kHoleView.x, kHoleView.y, camera().spring.focusZoom};
    camera().focusTo(tailBends ? kTailView : holeView, Motion::AtOnce);
    sensors().enableSensors({"P1", "P2", "P3"});
}

} // namespace q3::mesicek
