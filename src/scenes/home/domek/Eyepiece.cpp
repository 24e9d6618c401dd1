/*
 * Builds a close-up of the sky on demand, lets the player drag and zoom it, and tears it down
 * after a fade. Touches only set targets, one for the pan and one for the lever; the frame handler
 * then eases the display towards them. The zoom is read off the lever's actual angle, so it
 * follows the lever's motion. A set mFrame means that the parts exist, even during the fade-out,
 * when mOpen is already false.
 */
#include "scenes/home/domek/Eyepiece.h"

#include "engine/display/MaskedContainer.h"
#include "engine/input/TouchEvent.h"
#include "platform/Window.h"
#include "scenes/home/domek/Layout.h"
#include "scenes/home/domek/Soundtrack.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "state/States.h"
#include <algorithm>
#include <cmath>

namespace q3::domek {

namespace {

constexpr std::string_view kMusicLoop = "Domek/01DalekohledHudba";
constexpr double kFadeSeconds = 0.7;
constexpr int kSkyDepth = 2;
// Together with kMidwayFrames this gives a start between frames 35 and 84.
constexpr int kFirstMidwayFrame = 35;
constexpr int kMidwayFrames = 50;
constexpr Point kSkyCenter{300, 300};
constexpr Point kLeastPan{-170, -540};
constexpr Point kMostPan{850, 700};
constexpr double kLeastAngle = 0.5;
constexpr double kMostAngle = 1;
constexpr double kZoomPerRadian = 0.6 / 0.5;
/// The lever is drawn leaning by this much.
constexpr double kLeverArtAngle = 0.6806793524331324;
/// Lever and picture go this share of their way at each frame.
constexpr double kEasing = 1.0 / 20;

/// Once the stars turn, there is mostly something sinister (zlo: evil) to be seen.
std::string_view zlo() {
    const bool mac =
        engine().platform().window.deviceFacts().operatingSystem.find("Mac") != std::string::npos;
    // buildSky appends the suffix to the clip's name. When the first two conditions hold, it is
    // chosen about four times in five.
    return states().Chram.hvezdy && !mac && rng().next() > 0.2 ? "Z" : "";
}

} // namespace

Eyepiece::Eyepiece(ScriptedScene& scene) : Feature(scene) {
    onPlaced("Paka", [this](DisplayObject& art) {
        mLeverArt = art;
        art.setRotation(mPakaRotation - kLeverArtAngle);
    });
    onPlaced("Objimka", [](DisplayObject& rim) { rim.setTouchable(false); });
    onFrame([this] {
        if (mFrame)
            step();
    });
    onResized([this] {
        if (mFrame)
            place();
    });
    onDispose([this] {
        remove();
        atmoLoops().stopAtmoLoop(kMusicLoop, 1);
    });
}

void Eyepiece::showDetailDalekohledu(const SkyView& view) {
    // A picture that is still fading out must go before a new one is built.
    remove();
    mOpen = true;
    camera().setZoomEnabled(false);
    if (camera().spring.focusZoom < houseZoom(camera()))
        camera().focusTo(houseView(camera()));

    buildSky(view);
    buildFrame();
    place();
    // Needs the lever from buildFrame and the content from buildSky, and the positions below need
    // the scales it sets.
    applyZoom();
    mPanTarget = kSkyCenter;
    mContent->setPosition(kSkyCenter * mContent->scaleX());
    mStars->setPosition(kSkyCenter * (mStars->scaleX() / 2));

    mFrame->setAlpha(0);
    animate(*mFrame, kFadeSeconds).alpha(1);
    music().volumeMusic(0, 2);
    atmoLoops().playAtmoLoop(kMusicLoop);
}

void Eyepiece::hideDetailDalekohledu() {
    if (!std::exchange(mOpen, false))
        return;
    mTouches.cancel();
    atmoLoops().stopAtmoLoop(kMusicLoop, 1);
    music().volumeMusic(Soundtrack::kIndoorMusic, 3);
    camera().setZoomEnabled(true);
    mFrame->removeTweens();
    animate(*mFrame, kFadeSeconds).alpha(0).then([this] { remove(); });
}

void Eyepiece::buildSky(const SkyView& view) {
    const auto mask = make<Container>();
    addImage(*mask, "Domek/DomekPopredi/DetailPozadi");
    mSky = make<MaskedContainer>(mask);
    mSky->setPosition(-299, -284);
    mSky->setTouchable(false);

    mStars = feature<StarSky>().stars().makeSecondSky();
    mStars->setPivot(1200, 600);
    mStars->setRotation(view.starRotation);
    mSky->addChild(mStars);

    mContent = scene().addAnimation(*mSky, std::string(view.clip).append(zlo()), {});
    // startsMidway belongs only to clips that are a TimelineMovie, since the cast relies on it.
    if (view.startsMidway)
        mContent.cast<TimelineMovie>()->gotoAndPlay(kFirstMidwayFrame + rng().below(kMidwayFrames));
    mNeutralAngle = view.neutralAngle;
}

void Eyepiece::buildFrame() {
    mFrame = assets().getSprite("DalekohledKukatko");
    scene().addChild(mFrame);
    mFrame->addChildAt(mSky, kSkyDepth);
    mFrame->setTouchable(true);
    mFrame->setCursor(Cursor::Button);
    // Inserting the sky has moved the sprite's own child at this depth up by one.
    DisplayObject& lens = *mFrame->childAt(kSkyDepth + 1);
    lens.setTouchable(true);
    lens.setCursor(Cursor::Button);
    mTouches = mFrame->touched.connect(scope(), [this](TouchEvent& event) { onTouchKukatko(event); });

    mLever = scene().addHotspot(*mFrame, {"Paka", {0, 0, 100, 100}, {}, Enabled, mPakaRotation});
    // The spot swings around the frame's origin, from which onTouchKukatko also measures its
    // angle.
    mLever->setPivot(50, 390);
}

/// Beside the house, whatever the stage's shape.
void Eyepiece::place() {
    const CameraFit& fit = camera().fit;
    // A 16 to 9 stage gives 2.878 - 1.778 = 1.1 times the stage's centre; a narrower one pushes
    // the picture further right.
    const Point onStage{(2.87777777777778 - fit.stageAspectRatio) * fit.stageCenterX,
                        (fit.isWide ? 1.2 : 0.95) * fit.stageCenterY};
    mFrame->setPosition(onStage * (1 / fit.minScale) - kGameCenter);
}

void Eyepiece::applyZoom() {
    // With a neutral angle of 1 and the lever at 0.5, zoom is 0.6: the picture grows to 1.6 and
    // the stars only to 1.12.
    const double zoom = kZoomPerRadian * (mNeutralAngle - mLever->rotation());
    mContent->setScale(1 + zoom);
    mStars->setScale(1 + 0.2 * zoom);
}

void Eyepiece::step() {
    // From 0.6 towards 1, the first frame turns it by 0.02 and leaves 0.38. Lever and art get the
    // same turn, which keeps the angle between them.
    const double turn = (mPakaRotation - mLever->rotation()) * kEasing;
    mLever->setRotation(mLever->rotation() + turn);
    mLeverArt->setRotation(mLeverArt->rotation() + turn);
    applyZoom();

    // Uses the scale that applyZoom has just set, so the same spot stays in view while zooming.
    const Point shift = (mPanTarget * mContent->scaleX() - mContent->position()) * kEasing;
    mContent->setPosition(mContent->position() + shift);
    mStars->setPosition(mStars->position() + shift * 0.5);
    mStars->updateRotation();
}

void Eyepiece::onTouchKukatko(const TouchEvent& event) {
    const Touch* touch = event.find(*mFrame, TouchPhase::Moved);
    if (!touch)
        return;
    if (touch->target()->name() == "Paka") {
        const Point at = touch->locationIn(*mFrame);
        // Straight up is 0 and straight right about 1.57 before the clamp. A finger at (100, -100)
        // gives about 0.785, which is within range.
        mPakaRotation = std::clamp(kPi / 2 + std::atan2(at.y, at.x), kLeastAngle, kMostAngle);
    } else {
        const Point target = mPanTarget + touch->movementIn(*scene().parent());
        mPanTarget = {std::clamp(target.x, kLeastPan.x, kMostPan.x),
                      std::clamp(target.y, kLeastPan.y, kMostPan.y)};
    }
}

void Eyepiece::remove() {
    if (!mFrame)
        return;
    // The frame disposes only what its own timeline placed.
    mSky->removeAndDispose();
    mLever->removeAndDispose();
    mFrame->removeAndDispose();
    // The frame and resize handlers test mFrame alone, so the references are cleared together.
    mFrame = nullptr;
    mSky = nullptr;
    mStars = nullptr;
    mContent = mLever = mLeverArt = nullptr;
}

} // namespace q3::domek
