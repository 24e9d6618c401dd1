/*
 * Opens the view that the record asks for, then swaps cave and surface whenever a blast's fade to
 * black ends. Ball starts the fade that leads outside and Blast the one that leads back; the tag
 * of the fade and the view now open together decide whether to swap.
 */
#include "scenes/spout/krater/Views.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "scenes/spout/krater/LavaBubbles.h"
#include "scenes/spout/krater/Layout.h"
#include "scenes/spout/krater/cave/CaveView.h"
#include "scenes/spout/krater/surface/SurfaceView.h"
#include "state/States.h"

namespace q3::krater {

namespace {

constexpr double kFadeInSeconds = 0.5;
constexpr double kBubblesFadeSeconds = 0.5;
constexpr Shot kBlastView{1, 0, 0};
constexpr Shot kCaveEntryView{-1, 0, 0};

} // namespace

Views::Views(ScriptedScene& scene, SurfaceView& surface, CaveView& cave)
    : Feature(scene), mSurface(surface), mCave(cave) {
    onLabel("onZatmeni", [this] { onFadeEnd(); });
}

void Views::start() {
    if (states().Krater.vJeskyni)
        mCave.open();
    else
        mSurface.open();
}

/// The fade in after a swap ends under the same tag: the tests make that one do nothing.
void Views::onFadeEnd() {
    const std::string_view tag = global().lastScenePosition();
    // With the blast's tag and the cave open, the surface is shown; when the fade in ends, the
    // cave is closed and the same test fails.
    if ((tag == kBlast && mCave.isOpen()) || (isBlastEnd(tag) && mSurface.isOpen()))
        changeScene();
}

void Views::changeScene() {
    // Taken away before the swap, since the cave puts the stars behind itself again only if the
    // crater is open.
    feature<StarSky>().takeAway();
    if (mCave.isOpen()) {
        mCave.close();
        mSurface.open();
        camera().focusTo(kBlastView, Motion::AtOnce);
    } else {
        mSurface.close();
        mCave.open();
        camera().focusTo(kCaveEntryView, Motion::AtOnce);
    }
    scene().updateParalax(0);
    global().zatmeni(Fade::FromBlack, kFadeInSeconds);
    feature<LavaBubbles>().stop(kBubblesFadeSeconds);
}

} // namespace q3::krater
