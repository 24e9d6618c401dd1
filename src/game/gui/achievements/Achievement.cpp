/*
 * Carries a badge through three tweens, where the end of each starts the next step: fly-in, float,
 * fly-out and then disposal. A frame handler is registered along with the first tween but does
 * nothing until the float sets mMoving. A touch during the float starts the fly-out early. The
 * tweens, the frame handler and the touch connection belong to mWork, which dispose closes.
 */
#include "game/gui/achievements/Achievement.h"

#include "engine/input/TouchEvent.h"
#include "engine/time/Tween.h"
#include "game/core/Global.h"
#include "game/core/sound/Sounds.h"
#include "game/gnome/Skritek.h"
#include "state/Levels.h"

#include <cmath>

namespace q3 {

namespace {

constexpr double kFlyInSeconds = 1;
constexpr double kFloatSeconds = 6.5;
constexpr double kFlyOutSeconds = 1.2;
/// How the picture lies on arrival.
constexpr double kTilt = -0.2828629968969348;
constexpr double kRingRadiansPerSecond = 0.2;

void rejoice() {
    if (const Ref<Skritek>& gnome = global().skritek())
        gnome->radost();
}

} // namespace

Achievement::Achievement(Scope& owner, std::string_view name, Point flight)
    : mPictures(*this, name), mEcho(make<Image>(mPictures.imgObrazek->texture())), mFlight(flight),
      mWork(owner) {
    setName(name);
    mEcho->centerPivot();
    mEcho->setTouchable(false);
    // Taking the picture's own index pushes the picture up by one, so the order becomes shadow,
    // ring, echo, picture.
    addChildAt(mEcho, childIndex(*mPictures.imgObrazek));
    mEcho->setBlendMode(BlendMode::Screen);
    mPictures.imgObrazek->setBlendMode(BlendMode::Screen);
}

void Achievement::addToTarget(Container& target, Point from) {
    mStart = from;
    // Sets the starting pose before the badge joins the target, so it is never shown opaque at the
    // origin.
    showFlyIn(0);
    target.addChild(this);
    mTween = tween(mWork, *this, kFlyInSeconds)
                 .value(0, 1, [this](double arrived) { showFlyIn(arrived); })
                 .ease(Ease::In)
                 .then([this] { startFloat(); });
    onEnterFrame(mWork, [this](double seconds) { onFrame(seconds); });
}

void Achievement::dispose() {
    // Holds the badge until this method ends, in case disposal lets go of the last other
    // reference. The scope closes first, so no callback works on disposed pictures.
    const Ref<Achievement> keepAlive(this);
    mWork.close();
    Container::dispose();
}

// At 0 the shadow is at scale 2.5, the ring at 2.1 and the picture at 2; at 1 each is at scale 1,
// and picture and echo lie together at kTilt.
void Achievement::showFlyIn(double arrived) {
    const auto& [shadow, ring, picture] = mPictures;
    const double away = 1 - arrived;
    setPosition(mStart + mFlight * arrived);
    setAlpha(arrived);
    shadow->setScale(1 + 1.5 * away);
    ring->setScale(1 + 1.1 * away);
    ring->setRotation(2.67 * away);
    picture->setScale(1 + away);
    picture->setAlpha(0.5 * arrived);
    picture->setRotation(kTilt + 0.458457851926115 * away);
    mEcho->setScale(1 + 1.1 * away);
    mEcho->setAlpha(0.5 * arrived);
    mEcho->setRotation(kTilt + 0.558457851926115 * away);
}

void Achievement::startFloat() {
    mMoving = true;
    const auto tilt = [this](double radians) {
        mPictures.imgObrazek->setRotation(radians);
        mEcho->setRotation(radians);
    };
    mTween = tween(mWork, *this, kFloatSeconds).value(kTilt, 0, tilt).ease(Ease::Out).then([this] {
        startFlyOut();
    });
    // The setting silences just this cheer on arrival; the one after the fly-out comes regardless.
    if (!rulesOf(global().currentLevel()).quietAchievements)
        rejoice();

    Image& picture = *mPictures.imgObrazek;
    picture.setTouchable(true);
    picture.setCursor(Cursor::Button);
    picture.touched.connect(mWork, [this](TouchEvent& event) {
        if (event.count(*mPictures.imgObrazek, TouchPhase::Began) == 1)
            startFlyOut();
    });
}

// The phase starts at 0, so scale and height carry on from the fly-in without a jump. The scale
// then swings between 0.94 and 1.06, and y by 10 either way around the landing place. mMoving is
// never cleared, so this also runs during the fly-out, whose own steps leave these values alone.
void Achievement::onFrame(double seconds) {
    if (!mMoving)
        return;
    Image& ring = *mPictures.imgPrstenec;
    ring.setRotation(ring.rotation() + kRingRadiansPerSecond * seconds);
    setScale(1 + 0.06 * std::sin(mPhase));
    mPhase += seconds;
    setY(mStart.y + mFlight.y + 10 * std::sin(1.5 * mPhase));
}

void Achievement::startFlyOut() {
    Image& picture = *mPictures.imgObrazek;
    picture.setCursor(Cursor::Auto);
    // With touch off and the handler gone, a second touch can't start another fly-out.
    picture.setTouchable(false);
    picture.touched.clear();
    global().sounds().playSound("Univerzal/AchievementOdlet");
    // Takes the place of the float tween, which may still be running after a touch and would
    // otherwise call this method again at its end.
    mTween.replace(tween(mWork, *this, kFlyOutSeconds)
                       .value(1, 0, [this](double present) { showFlyOut(present); })
                       .ease(Ease::InOut)
                       .then([this] {
                           removeAndDispose();
                           // A free function that uses nothing of the badge, so it can follow the
                           // disposal.
                           rejoice();
                       }));
}

// The picture turns against its parent: at the end 3.14 - 3.34 leaves it about -0.2 radians from
// upright on the stage, while the ring goes round with the badge.
void Achievement::showFlyOut(double present) {
    const auto& [shadow, ring, picture] = mPictures;
    const double gone = 1 - present;
    setAlpha(present);
    setRotation(3.14 * gone);
    shadow->setAlpha(AchievementPictures::kShadowAlpha * present);
    shadow->setScale(1 + gone);
    ring->setAlpha(present);
    ring->setScale(1 + gone);
    picture->setScale(1 + 2 * gone);
    picture->setRotation(-3.34 * gone);
    mEcho->setScale(1 + 2 * gone);
    mEcho->setRotation(-3.3 * gone);
}

} // namespace q3
