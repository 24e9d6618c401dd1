/*
 * Paints a progress bar and a short looping animation from strokes, so it needs no picture from
 * the packs. The constructor makes every bitmap once and stacks all frames as children with alpha
 * 0 but one. After that, setProgress only changes the clip of the light bar, update only moves the
 * visible frame on, and place may be called again after each change of the stage size.
 */
#include "app/LoaderHouba.h"

#include "engine/display/Image.h"
#include "game/core/camera/CameraFit.h"
#include "game/system/Brush.h"

#include <algorithm>
#include <cmath>

namespace q3 {

namespace {

constexpr Point kBarPosition{133, 88};
constexpr PixelSize kBarSize{160, 16};
constexpr Point kFramePositions[] = {{38, 59}, {38, 51}, {34, 44}, {27, 51},
                                     {30, 50}, {36, 61}, {38, 50}, {34, 53}};
constexpr PixelSize kFrameSize{80, 64};
constexpr double kFrameMs = 50;
constexpr double kBottomMargin = 60;
/// The bar is never quite empty.
constexpr double kHeadStart = 0.1;

constexpr Color kCream = 0xF4E9CF;
constexpr Color kRust = 0xD9603B;
constexpr Color kNight = 0x2A2838;

Ref<Image> imageAt(Point position, const Bitmap& picture) {
    auto image = make<Image>(Texture::fromBitmap(picture));
    image->setPosition(position);
    return image;
}

Bitmap barPicture(Color color, double radius) {
    Bitmap picture(kBarSize.width, kBarSize.height);
    // The stroke runs from (8, 8) to (152, 8). With radius 7.5 it spans 0.5 to 15.5 of the 16
    // units of height; the fill's 4.5 leaves a dark rim of 3 units.
    const double middle = kBarSize.height / 2.0;
    const Stroke bar[] = {{{middle, middle}, {kBarSize.width - middle, middle}, radius}};
    Brush(picture).paint(bar, color);
    return picture;
}

Bitmap mushroomPicture(double lean) {
    constexpr Stroke kStem[] = {{{0, 0}, {0, -22}, 7, 5}};
    constexpr Stroke kCap[] = {{{-20, -26}, {0, -34}, 5, 13}, {{20, -26}, {0, -34}, 5, 13}};
    constexpr Stroke kSpots[] = {
        {{-10, -31}, {-10, -31}, 3}, {{2, -39}, {2, -39}, 3.5}, {{12, -29}, {12, -29}, 2.5}};
    Bitmap picture(kFrameSize.width, kFrameSize.height);
    // Turns about (0, 0), the foot of the stem, before moving that point to (40, 54). In the other
    // order the foot would swing as well.
    const Brush brush(picture, Matrix::rotation(lean).then(Matrix::translation(40, 54)));
    brush.paint(kStem, kCream);
    brush.paint(kCap, kRust);
    brush.paint(kSpots, kCream);
    return picture;
}

} // namespace

LoaderHouba::LoaderHouba() {
    addChild(imageAt(kBarPosition, barPicture(kNight, 7.5)));
    mFill = emplaceChild<Container>();
    mFill->addChild(imageAt(kBarPosition, barPicture(kCream, 4.5)));

    for (const Point position : kFramePositions) {
        // The count of frames made so far serves as the index, so it must be read before the push.
        // Index 2 gives a phase of pi/2 and a lean of -0.2, index 6 gives +0.2, and 0 and 4 stand
        // upright.
        const double phase = 2 * kPi * static_cast<double>(mFrames.size()) / std::size(kFramePositions);
        mFrames.push_back(imageAt(position, mushroomPicture(-0.2 * std::sin(phase))));
        mFrames.back()->setAlpha(0);
        addChild(mFrames.back());
    }
    mFrames[mShown]->setAlpha(1);
    mSize = {width(), height()};
    mFill->setClipRect(Rect{kBarPosition.x, kBarPosition.y, 0, kBarSize.height});
}

void LoaderHouba::place(Point stageSize, double rightMargin) {
    const double scale = stageSize.x / kGameWidth;
    setScale(scale);
    // The margins grow with the scale: on a stage twice as wide as the game, a margin of 70 takes
    // 140. Using the unscaled mSize keeps repeated calls from compounding the scale.
    setPosition(stageSize - (mSize + Point{rightMargin, kBottomMargin}) * scale);
}

void LoaderHouba::setProgress(double fraction) {
    // 0 shows 16 of the 160 units, 0.5 shows 96, and from 0.9 on the bar is full.
    const double shown = std::min(1.0, fraction + kHeadStart);
    mFill->setClipRect(Rect{kBarPosition.x, kBarPosition.y, kBarSize.width * shown, kBarSize.height});
}

void LoaderHouba::update(double nowMs) {
    if (nowMs <= mNextFrameMs)
        return;
    mFrames[mShown]->setAlpha(0);
    mShown = (mShown + 1) % mFrames.size();
    mFrames[mShown]->setAlpha(1);
    // Counts from the present time, so a late call moves on by one frame and doesn't catch up.
    mNextFrameMs = nowMs + kFrameMs;
}

} // namespace q3
