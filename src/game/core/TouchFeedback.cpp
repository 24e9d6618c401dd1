/*
 * Flashes a picture where the player pressed. Press and release signals record the place and the
 * cursor type of the released object; a later request picks the matching picture, puts it there at
 * full size and lets it grow and fade. The pictures stay on the stage at zero alpha in between, so
 * alpha also tells whether one is still flashing.
 */
#include "game/core/TouchFeedback.h"

#include "assets/Assets.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchRouter.h"
#include "engine/time/Tween.h"
#include "game/core/FadeQuad.h"
#include "game/core/Screen.h"
#include "game/gnome/Skritek.h"

namespace q3 {

namespace {

struct Picture {
    std::string_view image;
    Cursor plain;
    Cursor walking;
};

// The index here is also the index of the loaded image, so the order and number must match the
// image array.
constexpr Picture kPictures[] = {
    {"Univerzal/Gui/CurLeft", Cursor::Left, Cursor::WalkLeft},
    {"Univerzal/Gui/CurRight", Cursor::Right, Cursor::WalkRight},
    {"Univerzal/Gui/CurDown", Cursor::Down, Cursor::WalkDown},
    {"Univerzal/Gui/CurUp", Cursor::Up, Cursor::WalkUp},
    {"Univerzal/Gui/CurWalk", Cursor::Walk, Cursor::Walk},
};

bool gnomeIsEnabled() {
    return global().skritek() && global().skritek()->enabled();
}

} // namespace

TouchFeedback::TouchFeedback(TouchRouter& touches) {
    touches.pressed.connect(mScope, [this, &touches] { mPressPosition = touches.pointerPosition(); });
    touches.released.connect(mScope, [this](DisplayObject& target) { mType = target.cursor(); });
}

TouchFeedback::~TouchFeedback() = default;

void TouchFeedback::onAssetsLoaded() {
    for (std::size_t i = 0; i < mImages.size(); ++i) {
        mImages[i] = assets().getImage(kPictures[i].image);
        mImages[i]->centerPivot();
        mImages[i]->setAlpha(0);
        // The images stay on the stage even while unseen and must not catch touches meant for what
        // lies below.
        mImages[i]->setTouchable(false);
        // An image without a parent would be free for the pool to hand out again.
        engine().stage().addChild(mImages[i]);
    }
}

void TouchFeedback::displayTouchCursor(std::optional<Cursor> wanted, Repeat repeat) {
    const Cursor type = wanted.value_or(mType);
    const Ref<DisplayObject> image = imageFor(type);
    // No image means a cursor without a picture or assets that are not loaded yet. One that is
    // still fading is not restarted.
    if (!image || image->alpha() > 0 || global().qZatmivacka().visible())
        return;
    // Repeats are compared by picture, not type: after WalkLeft a suppressed Left shows nothing
    // either.
    if ((type == Cursor::Walk && !gnomeIsEnabled()) || (repeat == Repeat::Suppressed && image == mLastShown))
        return;

    image->setPosition(mPressPosition);
    image->setScale(1);
    image->setAlpha(1);
    engine().stage().addChild(image);
    image->removeTweens();
    // The final scale is 2 on a plain screen and 3 at the highest enlargement.
    tween(mScope, *image, 1).alpha(0).scale(2 + global().screen().scaleByDPIinPercent()).ease(Ease::Out);
    mLastShown = image;
    // Remembered so that the next request without a type shows the same.
    mType = type;
}

Ref<DisplayObject> TouchFeedback::imageFor(Cursor type) const {
    for (std::size_t i = 0; i < mImages.size(); ++i)
        if (type == kPictures[i].plain || type == kPictures[i].walking)
            return mImages[i];
    return nullptr;
}

} // namespace q3
