/*
 * Picks the first view from the entry tag or the saved vNore, and later toggles between the two,
 * by fade or at once. Both ways meet in onChangeScene(), which goes by whether the surface is
 * open. The entry tag has to be set before that, as the views and the camera depend on where the
 * gnome came from.
 */
#include "scenes/space/mesicek/Views.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/mesicek/Layout.h"
#include "scenes/space/mesicek/burrow/BurrowView.h"
#include "scenes/space/mesicek/surface/SurfaceView.h"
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
        mBurrow.open();
        camera().focusTo(kBurrowView, Motion::AtOnce);
    } else {
        // A start on the surface is never closer than 0.1: a focus zoom of 0.25 becomes 0.1, while
        // 0.05 stays.
        camera().spring.focusZoom = std::min(camera().spring.focusZoom, kLargestStartZoom);
        mSurface.open();
    }
}

void Views::fadeOver(double seconds, std::string_view tag) {
    global().zatmeni(Fade::ToBlack, seconds, {}, tag);
    // The handle holds one pending switch, so a new fade takes the place of an earlier one.
    mSwitch.replace(after(seconds, [this] { onChangeScene(); }));
}

void Views::cutOver(std::string_view tag) {
    // A fade still under way would otherwise toggle the view a second time and lead straight back.
    mSwitch.cancel();
    global().setLastScenePosition(tag);
    onChangeScene();
}

void Views::onChangeScene() {
    if (mSurface.isOpen())
        goDown();
    else
        goUp();
    global().zatmeni(Fade::FromBlack, kFadeInSeconds);
    scene().updateParalax(0);
}

void Views::goDown() {
    mSurface.close();
    gnome().isEnabledFocus = true;
    mBurrow.open();

    // A reference, so the cap changes the camera's own zoom: on a wide screen 0.5 becomes about
    // 0.344, and 0.2 stays.
    double& zoom = camera().spring.focusZoom;
    if (camera().fit.isWide)
        zoom = std::min(zoom, kLargestWideBurrowZoom);
    camera().focusTo({kBurrowEntryX, 0, zoom}, Motion::AtOnce);
    camera().setZoomEnabled(true);
}

void Views::goUp() {
    const bool tailBends = cameFrom(kFromTremor);
    mBurrow.close();
    mSurface.open();

    // Keeps the present zoom and takes just the place from kHoleView. After the tremor the camera
    // shows the tail instead.
    const Shot holeView{kHoleView.x, kHoleView.y, camera().spring.focusZoom};
    camera().focusTo(tailBends ? kTailView : holeView, Motion::AtOnce);
}

} // namespace q3::mesicek
