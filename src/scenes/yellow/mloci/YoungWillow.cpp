/*
 * Runs the young willow as a bendable body whose frame number is its bend. Dragging the head only
 * sets a target frame; the frame handler then moves the body towards it, or lets it swing about
 * the upright frame after release. Frames near either end start the glue clips, and labels in
 * those clips drive the rest: stopping, hiding, the test for whether the gnome can take the glue,
 * and the taking itself. While the taking animation has the body hidden, the bending stands still.
 */
#include "scenes/yellow/mloci/YoungWillow.h"

#include "assets/timeline/TimelineMovie.h"
#include "engine/input/TouchEvent.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/mloci/DetailView.h"
#include "scenes/yellow/mloci/HeadAngle.h"
#include "scenes/yellow/mloci/Layout.h"
#include "scenes/yellow/mloci/OldWillow.h"
#include "scenes/yellow/mloci/Song.h"
#include "scenes/yellow/mloci/Vrbak.h"
#include "state/States.h"

#include <cmath>
#include <numbers>

namespace q3::mloci {

namespace {

constexpr Point kHairAt{-30, -205};
constexpr double kFollow = 1.0 / 15;
constexpr double kSpring = 1.0 / 20;
constexpr double kLastFrame = VrbakMladyKyvani::kLastFrame;
constexpr double kBendFrames = 731;
constexpr double kBendSpan = 3.07;
constexpr double kTopAngle = -0.1;
/// The glue comes out at either end, and draws back once the finger leaves the end this far.
constexpr double kGlueRight = 725;
constexpr double kGlueLeft = 3;
constexpr double kGlueBackRight = -0.25;
constexpr double kGlueBackLeft = -3;
/// Past these on the way out, the stem creaks.
constexpr double kCreakLeft = 105;
constexpr double kCreakRight = 615;
/// Only glue at the right end, bent this far, can be taken.
constexpr double kTakingFrame = 700;
constexpr double kReleaseSpeed = 10;
constexpr double kGlueTakerFps = 12;

// Starts from frame 1 each time, so a clip that has run before can be used again.
void showAndPlay(TimelineMovie& clip) {
    clip.setVisible(true);
    clip.gotoAndPlay(1);
}

// An empty reference counts as not shown, so a clip that was never placed needs no separate test.
bool shows(const Ref<TimelineMovie>& clip) {
    return clip && clip->visible();
}

} // namespace

YoungWillow::YoungWillow(ScriptedScene& scene, Container& middle)
    : Feature(scene), mMiddle(middle), mHead(make<Container>()), mHair(make<VrbakMlady>()) {
    const StatesMloci& record = states().Mloci;
    mGluePossible = !record.vzalLepidlo;
    mGrown = record.mladyVrbak;
    mHead->setTouchable(true);
    mHair->setPosition(kHairAt);
    mHead->addChild(mHair);

    // Whenever the head places this part, the sprite with the hair moves into it and so follows
    // the head.
    onPlaced("ChlupyMlady", [this](Container& place) {
        place.setTouchable(true);
        mHead->removeFromParent();
        place.addChild(mHead);
    });
    const auto keepGlue = [](Ref<TimelineMovie>& kept) {
        // Captures the member itself through the reference, so the clip lands in the right one of
        // the four fields.
        return [&kept](TimelineMovie& clip) {
            kept = clip;
            // It waits unseen until the willow is bent to its end.
            clip.gotoAndStop(1);
            clip.setVisible(false);
        };
    };
    onPlaced("LepidloVenR", keepGlue(mOutRight));
    onPlaced("LepidloZpetR", keepGlue(mBackRight));
    onPlaced("LepidloVenL", keepGlue(mOutLeft));
    onPlaced("LepidloZpetL", keepGlue(mBackLeft));
    // The handlers above must be registered by now, because the head places its clips while the
    // body is built; any later and the glue references would stay empty.
    mBody.emplace();
    mBody->body()->setPosition(kBodyAt);
    mBody->body()->setVisible(mGrown);
    middle.addChild(mBody->body());

    onPress("VrbakMladyHlava", [this](const Touch& touch) { grab(touch); });
    onTouch("VrbakMladyHlava", [this](TouchEvent& event) {
        if (!mDragged)
            return;
        // Only the first moving finger bends the willow; others in the same event are ignored.
        for (const Touch& touch : event.touches())
            if (touch.phase == TouchPhase::Moved)
                return bend(touch);
    });
    onRelease("VrbakMladyHlava", [this] { letGo(); });
    onFrame([this] {
        if (mGrown)
            mHair->advance();
        if (mBody->body()->visible())
            step();
    });

    onLabel("LepidloVenku", [](TimelineMovie& clip) { clip.stop(); });
    onLabel("LepidloZpet", [this](TimelineMovie& clip) {
        // Both back clips share this label, so the clip itself tells which side's outflow to hide.
        const Ref<TimelineMovie>& out = &clip == mBackLeft.get() ? mOutLeft : mOutRight;
        if (out)
            out->setVisible(false);
        clip.setVisible(false);
    });
    onLabel("sndLepidlo", [this] { mGlueSound = sounds().playSound("Mloci/LepidloVytok03"); });
    onLabel("LepidloTest", [this](TimelineMovie& clip) { takeGlue(clip); });
    // Brings back what takeGlue put away: the head sprite, the head's alpha and the body.
    onLabel("LepidloTrh", [this] {
        mBody->addChlupyBack(mHead);
        mBody->head().setAlpha(1);
        mBody->body()->setVisible(true);
    });
    onLabel("LepidloVzal", [this](DisplayObject& clip) { glueTaken(clip); });
    onDispose([this] {
        sounds().stopChannel(mGlueSound);
        mHead->disposeChildren();
    });
}

YoungWillow::~YoungWillow() = default;

// Showing the body lets the frame handler start stepping it, and mGrown sets the hair moving.
void YoungWillow::appear() {
    mBody->body()->setVisible(true);
    sensors().enableSensor("VrbakMladyHlava");
    mGrown = true;
}

void YoungWillow::grab(const Touch& touch) {
    mDragged = true;
    // Kept in the head's own coordinates, so that bend can work from the point where the finger
    // took hold.
    mGrab = touch.locationIn(*mHead);
    camera().disableZoomImmediate();
    gnome().isDancePerefered = false;
    if (feature<DetailView>().shown())
        feature<DetailView>().show(false);
}

void YoungWillow::bend(const Touch& touch) {
    const double angle = headAngle(touch.locationIn(*mMiddle), mBody->body()->position(), mGrab, kTopAngle);
    // Judged by the finger's angle and not by the body's frame, so the glue starts back before the
    // body has caught up.
    if (mGluePossible) {
        if (shows(mOutRight) && !shows(mBackRight) && angle < kGlueBackRight)
            drawBack(*mOutRight, *mBackRight);
        else if (shows(mOutLeft) && !shows(mBackLeft) && angle > kGlueBackLeft)
            drawBack(*mOutLeft, *mBackLeft);
    }
    // A share of 3.07 gives frame 731 and half of that 365.5, about upright.
    mTarget = kBendFrames * bentShare(angle) / kBendSpan;
}

// The outflow clip is only rewound here; the LepidloZpet label hides it once the back clip has
// played.
void YoungWillow::drawBack(TimelineMovie& out, TimelineMovie& back) {
    out.gotoAndStop(1);
    showAndPlay(back);
}

void YoungWillow::letGo() {
    // A release without a grab must not set the willow swinging.
    if (!mDragged)
        return;
    mDragged = false;
    mTarget = VrbakMladyKyvani::kUpright;
    mVelocity = kReleaseSpeed;
    const double frame = mBody->currentFrame();
    feature<OldWillow>().stopBending();
    // Clearing the reference along with the stop keeps no hold on a finished channel.
    sounds().stopChannel(std::exchange(mGlueSound, {}));

    // Stays 0 within 60 frames of upright (305 to 425) and rises to about 1 at either end. It sets
    // the damping from 0.8 to 0.92, so a deeper bend swings for longer.
    double swing = 0;
    if (frame <= 305) {
        swing = (305 - frame) / 305;
        sounds().playSound(frame <= kCreakLeft ? "Mloci/VrbakMladyPust01v0" : "Mloci/VrbakMladyPust02v0",
                           swing);
    } else if (frame >= 425) {
        swing = (frame - 425) / 305;
        sounds().playSound(frame >= kCreakRight ? "Mloci/VrbakMladyPust01v1" : "Mloci/VrbakMladyPust02v1",
                           swing);
    }
    mDamping = 0.8 + 0.12 * swing;

    if (mGluePossible) {
        if (shows(mOutRight) && mBackRight)
            drawBack(*mOutRight, *mBackRight);
        else if (shows(mOutLeft) && mBackLeft)
            drawBack(*mOutLeft, *mBackLeft);
    }
    // Undoes what grab changed, but only where it still fits: dancing if the song has him dancing,
    // zoom if the gnome is enabled.
    if (feature<Song>().dancing())
        gnome().isDancePerefered = true;
    if (gnome().enabled())
        camera().setZoomEnabled(true);
}

void YoungWillow::step() {
    if (!mDragged) {
        // A damped spring. Released at frame 100 with speed 10, the first step adds 265 / 20 and
        // moves to 123.25; damping of about 0.88 then leaves a speed near 20.5.
        mVelocity += (mTarget - mBody->currentFrame()) * kSpring;
        mBody->setCurrentFrame(mBody->currentFrame() + mVelocity);
        mVelocity *= mDamping;
        return;
    }
    const double before = mBody->currentFrame();
    // Closes a fifteenth of the gap per frame: from 365 towards 725 it goes to 389. The frame
    // before is passed on so that squeeze can tell when a limit is crossed.
    mBody->setCurrentFrame(before + (mTarget - before) * kFollow);
    squeeze(before);
}

void YoungWillow::squeeze(double before) {
    const double after = mBody->currentFrame();
    OldWillow& old = feature<OldWillow>();
    // Needs the limit to lie between the two frames, so the creak sounds once on the way out and
    // not while the willow is held there or comes back.
    if (after < kCreakLeft && kCreakLeft < before)
        old.bendingSound("Mloci/VrbakMladyNaklon01v0");
    else if (after > kCreakRight && kCreakRight > before)
        old.bendingSound("Mloci/VrbakMladyNaklon01v1");
    if (!mGluePossible)
        return;
    // Neither clip of the pair may be showing, so glue does not start again while it is out or
    // still drawing back.
    if (!shows(mOutRight) && !shows(mBackRight) && after > kGlueRight && mOutRight)
        showAndPlay(*mOutRight);
    else if (!shows(mOutLeft) && !shows(mBackLeft) && after < kGlueLeft && mOutLeft)
        showAndPlay(*mOutLeft);
}

/// Only glue squeezed out at the right end, with the gnome beside it facing it, comes off.
void YoungWillow::takeGlue(TimelineMovie& glue) {
    // Glue starts past frame 725 but 700 is enough here, so the body may ease back a little
    // meanwhile. The same test rules out glue from the left end.
    if (mBody->realFrame() <= kTakingFrame || gnome().positionId() != kYoungWillowSpot ||
        gnome().poseDirection() != kLeft)
        return;
    // Stops further glue at once, but the record is written only in glueTaken; until then a newly
    // built willow would offer glue again.
    mGluePossible = false;
    mHead->removeFromParent();
    mBody->body()->setVisible(false);
    glue.parent()->setAlpha(0);
    glue.stop();
    gnome().hide();
    const Ref<DisplayObject> taker = scene().addAnimation(*mMiddle, "LepidloBere", kBodyAt);
    if (const auto movie = taker.as<TimelineMovie>()) {
        movie->setFps(kGlueTakerFps);
        // Lets the LepidloTrh and LepidloVzal handlers from the constructor hear this clip's
        // labels.
        sendLabelsToScene(*movie);
    }
    // Moved from where addAnimation put it to below the body, so that the body covers it once
    // visible again.
    taker->removeFromParent();
    insertBelow(body(), taker);
}

void YoungWillow::glueTaken(DisplayObject& clip) {
    states().Mloci.vzalLepidlo = true;
    states().Nadoba.lepidloCount = 6;
    inventory().addItem(Items::lepidlo);
    // The clip goes before the gnome, hidden since takeGlue, is shown again.
    clip.removeAndDispose();
    gnome().show();
    gnome().enableNuda();
    gnome().radost();
}

} // namespace q3::mloci
