/*
 * Bends the old willow toward the finger and carries it from losing its cap to dropping its seed.
 * A drag sets a target frame in bend, and step, run on each frame, moves the body part of the way
 * there, so it keeps moving after release. Timeline labels drive the story: the cap flies, the
 * body shakes, and later the seed falls, reaches the water and grows. The flute can call a spirit
 * as long as the cap is on and no dance runs. The flags in states().Mloci tell the constructor and
 * the handlers how far the story has gone.
 */
#include "scenes/yellow/mloci/OldWillow.h"

#include "engine/input/TouchEvent.h"
#include "game/core/Screen.h"
#include "game/gui/Fletna.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/mloci/DetailView.h"
#include "scenes/yellow/mloci/HeadAngle.h"
#include "scenes/yellow/mloci/Layout.h"
#include "scenes/yellow/mloci/Song.h"
#include "scenes/yellow/mloci/Vrbak.h"
#include "scenes/yellow/mloci/YoungWillow.h"
#include "state/States.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace q3::mloci {

namespace {

constexpr Point kBodyAt{1338.35, 469};
constexpr Point kHairAt{-47, -209};
constexpr double kFollow = 1.0 / 20;
/// A touch on the middle of the head that moves less than this opens or closes the close-up.
constexpr double kTapReach = 10;
constexpr double kLastFrame = 499;
constexpr double kBendSpan = 2.57;
constexpr double kTopAngle = -0.6;
/// Far enough to either side for a creak when let go.
constexpr double kBentRight = 320;
constexpr double kBentLeft = 180;
/// Bent past this on the way down, before the seed has dropped, the seed rattles.
constexpr double kSeedRattle = 70;
constexpr double kFastTurn = 0.22;
constexpr double kNearTurn = 80;
constexpr Shot kSeedView{-0.09697508896797152, 0.67578125, 0.4};
constexpr double kDanceDelay = 3;
constexpr double kPondLoopFade = 6;
constexpr double kSpiritMixDelay = 9;
/// The newts' song while the flute sounds, and how long it takes to get there.
constexpr double kDuckedMix = 0.01;
constexpr double kListenMix = 12;
constexpr double kPlayMix = 6;

constexpr std::string_view kHeads[] = {"VrbakHlava", "VrbakHlavaL", "VrbakHlavaR"};

// The three hotspots cover one head side by side, so they are switched together; one left on would
// still let the head be grabbed.
void setHeads(bool enabled) {
    for (const std::string_view name : kHeads)
        sensors().setSensorEnabled(name, enabled);
}

FluteRow willowRow() {
    // The zoom grows with the screen's scale value: 0.4 gives 0.3 + 0.5 * 0.4 = 0.5.
    const double zoom = 0.3 + 0.5 * global().screen().scaleByDPIinPercent();
    return {.marker = "VrbakStary",
            .at = {0, -105},
            .hotspots = {"VrbakHlava", "VrbakHlavaL", "VrbakHlavaR"},
            .stands = {{kOldWillowSpot, kRight}},
            .listening = {.direction = 2,
                          .ms = 14000,
                          .playAlongMs = 14000,
                          .ducking = {.music = 0.08, .musicSeconds = 2.5},
                          .tune = {"Mloci/2ZpMlociFletnaDuch"}},
            .playing = {.direction = 2,
                        .ms = 14000,
                        .ducking = {.music = 0, .musicSeconds = 2.5},
                        .tune = {"Mloci/2ZpMlociFletnaVyvolani"}},
            .shot = Shot{-1, 1, zoom},
            .tuneStarts = FluteRow::TuneStarts::WhenListening};
}

} // namespace

OldWillow::OldWillow(ScriptedScene& scene, Container& middle, const Ref<Image>& shadow)
    : Feature(scene), mMiddle(middle), mHead(make<Container>()), mHair(make<Vrbak>()),
      mSpot(scene, *mHead, states().Mloci.slyselDucha, willowRow(),
            {.listen = [this] { onFluteAction(kListenMix); },
             .play = [this] { onFluteAction(kPlayMix); },
             .summon = [this] { summon(); }}),
      mSpirit(scene) {
    StatesMloci& record = states().Mloci;
    // A seed that was falling when the game was saved has landed.
    record.seminkoPada = false;

    mHead->setTouchable(true);
    mHair->setPosition(kHairAt);
    mHead->addChild(mHair);
    // The head is taken from its present parent first, so this can run again when another clip
    // places a holder of that name.
    onPlaced("ChlupyStary", [this](Container& place) {
        place.setTouchable(true);
        mHead->removeFromParent();
        place.addChild(mHead);
    });
    onPlaced("VrbakCepicka", [this](DisplayObject& cap) {
        mCap = cap;
        // The saved flag decides, so a cap shot off earlier stays off when the scene is built
        // again.
        cap.setVisible(!states().Mloci.cepickaPryc);
    });
    mBody.emplace(shadow);
    mBody->body()->setPosition(kBodyAt);
    middle.addChild(mBody->body());
    for (const std::string_view name : kHeads) {
        onPress(name, [this, name](const Touch& touch) { grab(name, touch); });
        onTouch(name, [this](TouchEvent& event) {
            if (!mDragged)
                return;
            // The first moving touch of an event bends the body; the return leaves the other
            // touches out.
            for (const Touch& touch : event.touches())
                if (touch.phase == TouchPhase::Moved)
                    return bend(touch);
        });
        onRelease(name, [this, name](const Touch& touch) { letGo(name, touch); });
    }
    // Runs whether or not the head is held, which is what brings the body back upright after
    // release.
    onFrame([this] {
        mHair->advance();
        step();
    });

    onLabel("CepickaVystrel", [this] { shootCap(); });
    onLabel("TresStart", [this] { startShaking(); });
    // With the cap gone this label ends the shaking and leads to the song. With the cap still on
    // it does nothing, and the shake goes on until TrasKonec, which ends it without a song.
    onLabel("Odspunt", [this](DisplayObject& shake) {
        if (states().Mloci.cepickaPryc)
            stopShaking(shake, true);
    });
    onLabel("TrasKonec", [this](DisplayObject& shake) { stopShaking(shake, false); });
    onLabel("SeminkoPada", [this](DisplayObject& seed) { dropSeed(seed); });
    onLabel("SeminkoVeVode", [this](DisplayObject& seed) { seedInWater(seed); });
    onLabel("MladyVyrostl", [this](DisplayObject& growth) { grown(growth); });
    sends({"StartSong"});

    onDrop(Items::fletna, [this](const Drop& drop) { return takeFlute(drop); });
    onEnter({"P1", "P2", "P3"}, [this] { offerFlute(); });
    onLeave({"P1", "P2", "P3"}, [this] {
        mSpot.removeMarker();
        fletna().setGlow(false);
    });
    onLeave({"P1", "P2"}, [] { gnome().requirePoseDirection = 0; });
    onLabel("sndVrbakDech", [this] { breathe(); });
    // The spirit's clip pauses at this label and the screen-wide hotspot is switched on. A tap on
    // it resumes the clip, switches the hotspot off again and brings the song back to full volume.
    onLabel("DuchKod", [this] {
        mSpirit.clip().stop();
        sensors().enableSensor("FG");
    });
    onTap("FG", [this] {
        mSpirit.clip().play();
        sensors().disableSensor("FG");
        feature<Song>().volumeTo(1, kSpiritMixDelay);
    });
    onLabel("DuchEnd", [this] { spiritLeaves(); });
    onDispose([this] {
        stopBending();
        mHead->disposeChildren();
    });
}

OldWillow::~OldWillow() = default;

void OldWillow::finaleBegins() {
    if (feature<DetailView>().shown()) {
        feature<DetailView>().show(false);
        setHeads(false);
    }
    mSpot.removeMarker();
}

void OldWillow::enableHead() const {
    setHeads(true);
}

void OldWillow::bendingSound(std::string_view name, double volume) {
    mBending = sounds().playSound(name, volume);
}

// The field is emptied as the channel is handed over, so a second call does not pass on the old
// channel.
void OldWillow::stopBending() {
    sounds().stopChannel(std::exchange(mBending, {}));
}

// Prepares the drag that bend and letGo work from. The starting point is kept for the middle
// hotspot alone, because a tap there toggles the close-up. The present frame becomes the last
// turning point, so that the first creak measures its distance from the grab.
void OldWillow::grab(std::string_view name, const Touch& touch) {
    if (name == "VrbakHlava")
        mBegin = touch.locationIn(*mMiddle);
    mGrab = touch.locationIn(hotspot(name));
    camera().disableZoomImmediate();
    mDragged = true;
    mPrevTurnFrame = mBody->currentFrame();
}

/// Down to the left gives frame 0, straight up about 310, down to the right 499.
void OldWillow::bend(const Touch& touch) {
    if (feature<DetailView>().shown())
        feature<DetailView>().show(false);
    const double angle = headAngle(touch.locationIn(*mMiddle), mBody->body()->position(), mGrab, kTopAngle);
    // Maps a share of 0 to 2.57 onto frames 0 to 499: 1.285 gives 249.5. The clamp holds the body
    // at its end frames when the finger goes beyond them.
    mTarget = std::clamp(kLastFrame * bentShare(angle) / kBendSpan, 0.0, kLastFrame);
}

// Without a grab before it a release is ignored, so it neither toggles the close-up nor creaks.
void OldWillow::letGo(std::string_view name, const Touch& touch) {
    if (!mDragged)
        return;
    if (name == "VrbakHlava") {
        const Point at = touch.locationIn(*mMiddle);
        // Both distances must be under 10: a move of 6 by 9 counts as a tap, one of 6 by 10 does
        // not.
        if (std::abs(at.x - mBegin.x) < kTapReach && std::abs(at.y - mBegin.y) < kTapReach)
            feature<DetailView>().show(!feature<DetailView>().shown());
    }
    mDragged = false;
    StatesMloci& record = states().Mloci;
    // While the seed falls the body stays bent near its first frame. dropSeed clears the flag and
    // sends the body upright itself, unless the head is still held; then the release comes here
    // with the flag cleared and takes the other branch.
    if (record.seminkoPada) {
        mTarget = 1;
    } else {
        mTarget = VrbakKyvani::kUpright;
        stopBending();
        // The creak depends on where the body is at release, not on the target: 400 creaks as bent
        // right, 100 as bent left, and 180 to 320 stays silent.
        const double frame = mBody->currentFrame();
        if (frame > kBentRight)
            sounds().playSound(record.seminkoVypadlo ? "Mloci/VrbakStaryVrz03"
                                                     : "Mloci/VrbakStarySterch06v1");
        else if (frame < kBentLeft)
            sounds().playSound(record.seminkoVypadlo ? "Mloci/VrbakStaryVrz04"
                                                     : "Mloci/VrbakStarySterch06v0");
    }
    // grab switched zooming off. It stays off while the gnome is disabled or the spirit is shown.
    if (gnome().enabled() && !mSpirit.shown())
        camera().setZoomEnabled(true);
}

void OldWillow::step() {
    const bool seedInside = !states().Mloci.seminkoVypadlo;
    // Each frame covers a twentieth of the distance left, so the body slows as it nears the
    // target: from 0 toward 499 it moves 24.95, then about 23.7.
    const double step = (mTarget - mBody->currentFrame()) * kFollow;
    const double before = mBody->currentFrame();
    mBody->setCurrentFrame(before + step);
    const double after = mBody->currentFrame();
    if (mDragged) {
        // Both frames are compared so that the rattle sounds on the crossing and not on each frame
        // below it: 72 to 69 rattles, 69 to 66 does not.
        if (seedInside && after < kSeedRattle && kSeedRattle < before)
            bendingSound("Mloci/VrbakStarySeminko01");
        // A change of sign means the body has turned round. The sound is played before the new
        // turning point is stored, because turnSound measures the distance from the old one.
        if ((mPrevStep < 0 && step > 0) || (mPrevStep > 0 && step < 0)) {
            turnSound(step);
            mPrevTurnFrame = mBody->currentFrame();
        }
    }
    // Kept up to date without a drag as well, so the first step of a new drag is compared with the
    // motion just before it.
    mPrevStep = step;
}

/// The creak of a turn: louder the faster it turns.
void OldWillow::turnSound(double step) {
    const bool seedInside = !states().Mloci.seminkoVypadlo;
    const double frame = mBody->currentFrame();
    if (step > 0) {
        // Without the seed a step of 0.2 plays at volume 1, and the cap of 1.5 is reached at 0.5.
        // With the seed a step above 0.22 picks its sound by the frames covered since the last
        // turn, under 80 or not; a slower one plays at its share of 0.22, so 0.11 gives half
        // volume.
        if (!seedInside)
            sounds().playSound("Mloci/VrbakStaryVrz04", std::min((step + 0.4) / 0.6, 1.5));
        else if (step > kFastTurn)
            sounds().playSound(mPrevTurnFrame - frame < kNearTurn ? "Mloci/VrbakStarySterch05v0"
                                                                  : "Mloci/VrbakStarySterch06v0",
                               std::min((step + 0.2) / 0.6, 1.5));
        else
            sounds().playSound("Mloci/VrbakStaryVrz04", step / kFastTurn);
    } else {
        // Mirrors the branch above for negative steps. The divisors are negative too, so the
        // volumes stay positive: without the seed -0.2 gives -0.6 / -0.6 = 1.
        if (!seedInside)
            sounds().playSound("Mloci/VrbakStaryVrz03", std::min((step - 0.4) / -0.6, 1.5));
        else if (step < -kFastTurn)
            sounds().playSound(frame - mPrevTurnFrame < kNearTurn ? "Mloci/VrbakStarySterch05v1"
                                                                  : "Mloci/VrbakStarySterch06v1",
                               std::min((step - 0.2) / -0.6, 1.5));
        else
            sounds().playSound("Mloci/VrbakStaryVrz03", -step / kFastTurn);
    }
}

void OldWillow::shootCap() {
    const Ref<DisplayObject> flight = scene().addAnimation(*mMiddle, "VrbakstaryCepickaLet", kBodyAt);
    // The clip is taken out and put back relative to the body, since its depth must follow the
    // body's and not the order in which it was added.
    flight->removeFromParent();
    insertAbove(body(), flight, 2);
    if (mCap)
        mCap->setVisible(false);
    // From here on fluteAllowed refuses the flute, and the Odspunt label may end the shaking with
    // the song.
    states().Mloci.cepickaPryc = true;
    feature<DetailView>().hideCap();
    gnome().setEnabled(true);
    camera().setZoomEnabled(true);
}

void OldWillow::startShaking() {
    const Ref<DisplayObject> shake = scene().addAnimation(*mMiddle, "VrbakstaryTras", kBodyAt);
    shake->removeFromParent();
    insertBelow(body(), shake);
    // The shaking clip stands in for the body, which stays hidden until stopShaking shows it
    // again.
    mBody->body()->setVisible(false);
    gnome().radost(Skritek::RADOST_VYSKOK);
    atmoLoops().volumeAtmoLoop(kPondLoop, 0, kPondLoopFade);
}

void OldWillow::stopShaking(DisplayObject& shake, bool songFollows) {
    // The head returns to the body before the shake is disposed of; a head still inside the clip
    // would be disposed of with it.
    mBody->addChlupyBack(mHead);
    shake.removeAndDispose();
    mBody->body()->setVisible(true);
    gnome().radost(Skritek::RADOST_HOPSA);
    // The song's start is sent as a label without a sender, after a delay held in mSongStart.
    // Zooming is not touched in this case; shootCap has already switched it back on.
    if (songFollows)
        mSongStart.replace(after(kDanceDelay, [this] { scene().onAnimLabel(nullptr, "StartSong"); }));
    else
        camera().setZoomEnabled(true);
}

void OldWillow::dropSeed(DisplayObject& seed) {
    camera().focusTo(kSeedView);
    seed.setAlpha(0);
    placeBehindGrass("SeminkoDoVody", kBodyAt);
    // A held head keeps following the finger. letGo then sends it upright, as the falling flag is
    // cleared below.
    if (!mDragged) {
        mTarget = VrbakKyvani::kUpright;
        sounds().playSound("Mloci/VrbakStaryVrz04");
    }
    states().Mloci.seminkoPada = false;
}

// The fallen seed's clip gives way to the growing one, whose own end label leads to grown.
void OldWillow::seedInWater(DisplayObject& seed) {
    seed.removeAndDispose();
    placeBehindGrass("VrbakMladyRust", YoungWillow::kBodyAt);
}

void OldWillow::grown(DisplayObject& growth) {
    growth.removeAndDispose();
    feature<YoungWillow>().appear();
}

void OldWillow::placeBehindGrass(std::string_view timeline, Point at) {
    const Ref<DisplayObject> clip = scene().addAnimation(*mMiddle, timeline, at);
    // The clip's labels are passed on to the scene, where the handlers set up in the constructor
    // receive them. Without this the seed's story would stop after the fall.
    if (const auto movie = clip.as<TimelineMovie>())
        sendLabelsToScene(*movie);
    // Behind the mist as well, which lies just behind the grass.
    if (mFrontGrass)
        insertAbove(*mFrontGrass, clip, -1);
}

// Asked both when the flute is offered and when it is dropped, since a dance may begin or the cap
// may go in between.
bool OldWillow::fluteAllowed() const {
    return !feature<Song>().dancing() && !states().Mloci.cepickaPryc;
}

void OldWillow::offerFlute() {
    if (!fluteAllowed())
        return;
    mSpot.addMarker();
    mSpot.glowIfHeard();
}

/// On its head from anywhere, or on the gnome by it, the flute sends him to the willow's spot; on the gnome
/// elsewhere he shakes his head.
bool OldWillow::takeFlute(const Drop& drop) {
    // Refused before any spot is asked, so the drop is reported as not taken.
    if (!fluteAllowed())
        return false;
    const bool onHead = std::ranges::any_of(kHeads, [&drop](std::string_view name) { return drop.on(name); });
    if (!onHead && !(drop.onVisibleGnome() && mSpot.marked()))
        return mSpot.take(drop);
    feature<DetailView>().show(false);
    return mSpot.use();
}

// Shared by listening and playing, which differ in how slowly the newts' song sinks to 0.01: 12
// for listening, 6 for playing.
void OldWillow::onFluteAction(double mixFade) {
    feature<DetailView>().show(false);
    fletna().setGlow(true);
    feature<Song>().volumeTo(kDuckedMix, mixFade);
}

// Starts the clip that the DuchKod label pauses and spiritLeaves removes.
void OldWillow::summon() {
    mSpirit.show(*mMiddle, "DuchVrbak",
                 {.spirit = {{30, 360}},
                  .trail = {{1259, -91}, 0.7407407407407407, 0, 0.9},
                  .upScale = 1.15,
                  .fps = 12});
}

/// Every second breath of the spirit is heard, beginning with the second.
void OldWillow::breathe() {
    // Flipped before the test: starting from false, the first breath makes it true and is silent,
    // the second makes it false and is heard.
    mBreath = !mBreath;
    if (!mBreath)
        sounds().playSoundVariation("Mloci/VrbakDuchDechvrr01v", 6);
}

void OldWillow::spiritLeaves() {
    music().volumeMusic(1, 3);
    mSpirit.remove();
    mSpot.finish();
    setHeads(true);
    // The gnome may have left the spot in the meantime; the marker returns only if he still stands
    // there.
    if (gnome().isStandingAt(kOldWillowSpot))
        mSpot.addMarker();
    inventory().show(Motion::Animated, Showing::Forced);
}

} // namespace q3::mloci
