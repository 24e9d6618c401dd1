/*
 * Carries a spirit's visit from its call to its end. The flute, or in the ending the gnome's mere
 * approach, leads to summon; after that the labels in the spirit's clip drive the steps, calling
 * wait, playLoop, fade and end. A waiting spirit goes either by a touch, when sendAway lets the
 * clip play on to its closing labels, or by a walk order, when dismiss freezes it and fades it out
 * itself. mWaiting is set just for that wait, and mReturnSpirit remembers which of the two spirits
 * was shown, so that end can choose the music and the marker.
 */
#include "scenes/termite/pahyl/Stump.h"

#include "assets/timeline/TimelineMovie.h"
#include "game/core/Screen.h"
#include "game/gui/Fletna.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/pahyl/Hole.h"
#include "scenes/termite/pahyl/Layout.h"
#include "state/States.h"

namespace q3::pahyl {

namespace {

constexpr std::string_view kHotspot = "Pahyl";
constexpr std::string_view kWaitingHotspot = "DuchLoop";
/// The spirit's glow.
constexpr std::string_view kHolder = "DuchHolder";
constexpr std::string_view kFirstSpirit = "PahylDuch1";
constexpr std::string_view kReturnSpirit = "PahylDuch2";
constexpr std::string_view kLoopSound = "Pahyl/PahylDuchLoop1v";
constexpr std::string_view kGoingSound = "Pahyl/PahylDuchMain";

constexpr double kDuckSeconds = 1.5;
constexpr double kMusicWhileFluting = 0.01;
constexpr double kAtmosphereWhileFluting = 0.1;
constexpr double kArrivalSeconds = 13.5;
constexpr double kAtmosphereWhileArriving = 0.5;
constexpr double kLoopFadeSeconds = 0.5;
constexpr double kGoingMusicSeconds = 3;
constexpr double kGoingAtmosphereSeconds = 3.5;
constexpr double kAtmosphereWhileGoing = 0.3;
constexpr double kFadeSeconds = 1.5;
constexpr double kBackSeconds = 3.5;
/// The frame that a dismissed spirit freezes at.
constexpr int kFrozenFrame = 2;

/// Across the stump toward the sky; in the ending a little more to the left.
constexpr double kFluteViewY = 1;
constexpr double kFluteViewX = 1;
constexpr double kEndingViewX = 0.7;
constexpr Shot kComingBackView{kEndingViewX, 1, 0.187};
/// The zoom while he uses the flute, and how much more a dense screen adds.
constexpr double kFluteZoom = 0.2;
constexpr double kFluteZoomForDensity = 0.4;

constexpr Point kBadge{712, 477};
constexpr SpiritLook kLook{
    .spirit = {{666, 440}}, .trail = {{-40, -110}, 1, 0, 0.9}, .upScale = 1, .glow = Glow::Screen};

bool inEnding() {
    return states().Robot.robot == kRobotAsleep;
}

// Worked out anew at each use, because navrat may have changed since the row was built and the
// view then moves from 1 to 0.7 in x. A screen scale of 0.5 gives a zoom of 0.2 + 0.4 * 0.5 = 0.4.
Shot fluteView() {
    return {states().Pahyl.navrat ? kEndingViewX : kFluteViewX, kFluteViewY,
            kFluteZoom + kFluteZoomForDensity * global().screen().scaleByDPIinPercent()};
}

FluteRow row() {
    const Ducking ducking{.music = kMusicWhileFluting,
                          .musicSeconds = kDuckSeconds,
                          .atmosphere = kAtmosphereWhileFluting,
                          .atmosphereSeconds = kDuckSeconds};
    return {
        .marker = kHotspot,
        .at = {714, 478},
        .hotspots = {kHotspot},
        .stands = {{kAtStump, kLeft}},
        .listening = {.direction = Directions::DIRECTION_UP,
                      .ms = 8000,
                      .playAlongMs = 6000,
                      .ducking = ducking,
                      .tune = {"Pahyl/TpPahylFletnaDuch", 1, Tune::Route::Sound}},
        .playing = {.ms = 6000,
                    .ducking = ducking,
                    .tune = {"Pahyl/TpPahylFletnaVyvol", 1, Tune::Route::Sound}},
        .shot = fluteView(),
        .atmosphere = kAtmosphere,
        .tuneStarts = FluteRow::TuneStarts::WhenListening,
    };
}

void setCursor(Cursor cursor) {
    hotspot(kHotspot).setCursor(cursor);
}

} // namespace

Stump::Stump(ScriptedScene& scene, Container& layer, Hole& hole)
    : Feature(scene), mLayer(layer), mHole(hole),
      mSpot(
          scene, layer, states().Pahyl.slyselDucha, row(),
          {.listen = [this] { useFlute(); }, .play = [this] { useFlute(); }, .summon = [this] { summon(); }}),
      mSpirit(scene) {
    followGnome();
    answerSpirit();
    onDrop(Items::fletna, {kHotspot, "P3", "P4"}, [this] { return takeFlute(); });
    // The channel may be the waiting loop or the going sound, or null when neither is held.
    onDispose([this] { sounds().stopChannel(mLoop, kLoopFadeSeconds); });
}

void Stump::followGnome() {
    onEnter("P3", [this] { approach(Facing::Free); });
    onEnter("P4", [this] { approach(Facing::Stump); });
    onLeave({"P3", "P4"}, [this] { withdraw(); });
}

void Stump::answerSpirit() {
    onLabel("DuchLoop", [this](TimelineMovie& clip) { wait(clip); });
    onLabel("sndLoop", [this] { playLoop(); });
    onLabel("DuchMizi", [this] {
        // The channel is forgotten, not stopped, so that neither stopLoop nor the disposal of the
        // scene cuts the going sound from here on.
        mLoop = nullptr;
        fade(true);
    });
    // Only a clip that plays on reaches these labels. A dismissed one stands still at its frozen
    // frame, which is why dismiss calls end itself.
    onLabel({"PahylDuch1End", "PahylDuch2End"}, [this] { end(); });
    onRelease(kWaitingHotspot, [this] { sendAway(); });
    onWalkOrder([this] {
        // Walk orders also come when no spirit waits, and dismiss uses the clip without a null
        // check.
        if (mWaiting)
            dismiss();
        return false;
    });
}

/// The spirit of the ending meets him on his first way up; otherwise the stump takes the flute.
void Stump::approach(Facing facing) {
    // On the first approach in the ending navrat is still false and the spirit comes. comeBack
    // sets it, so the next approach takes the other branch and offers the flute.
    if (inEnding() && !states().Pahyl.navrat) {
        comeBack();
    } else {
        mSpot.addMarker();
        setCursor(Cursor::Button);
        if (facing == Facing::Stump)
            gnome().requirePoseDirection = kLeft;
    }
    mSpot.glowIfHeard();
}

void Stump::withdraw() {
    fletna().setGlow(false);
    mSpot.removeMarker();
    gnome().requirePoseDirection = 0;
    setCursor(Cursor::Auto);
}

/// Not while a spirit is here; from farther off he runs to the stump and uses the flute there.
bool Stump::takeFlute() const {
    // The spirit is checked first so that mSpot.use(), which can set the flute going, is not
    // called while one is shown.
    return !mSpirit.shown() && mSpot.use();
}

void Stump::useFlute() {
    camera().focusTo(fluteView());
    atmoLoops().stopAtmoLoop(kMeadowLoop, kDuckSeconds);
    mHole.close();
}

void Stump::summon() {
    music().stopMusic(kArrivalSeconds);
    atmoLoops().volumeAtmoLoop(kAtmosphere, kAtmosphereWhileArriving, kArrivalSeconds);
    // Kept for the whole visit, as end needs to know which clip was shown. Once navrat is set, a
    // spirit called with the flute is the returning one too.
    mReturnSpirit = states().Pahyl.navrat;
    mSpirit.show(mLayer, mReturnSpirit ? kReturnSpirit : kFirstSpirit, kLook);
    mSpirit.trail().setName(kHolder);
}

/// In the ending the spirit meets him at the stump, with or without the flute.
void Stump::comeBack() {
    Skritek& him = gnome();
    him.stopWalk();
    // He stays disabled until the clip reaches its DuchLoop label, where wait enables him again;
    // noIdle lasts until end.
    him.setEnabled(false);
    him.noIdle = true;
    him.iKoukaNahoruPrefered = Gaze::Up;
    // Has to be set before summon, which reads it to choose between the two spirits.
    states().Pahyl.navrat = true;
    summon();
    camera().focusTo(kComingBackView);
}

void Stump::wait(TimelineMovie& clip) {
    // The clip is held at its label until sendAway plays it on or dismiss moves it to the frozen
    // frame.
    clip.stop();
    mWaiting = clip;
    sensors().enableSensor(kWaitingHotspot);
    gnome().setEnabled(true);
}

void Stump::playLoop() {
    mLoop = sounds().playSound(fmt::format("{}{}", kLoopSound, mLoopVariant));
    // Flips between 1 and 0: the first loop played is "Pahyl/PahylDuchLoop1v1", the next ends in
    // "v0", and then it is "v1" again.
    mLoopVariant = 1 - mLoopVariant;
}

void Stump::sendAway() {
    // Emptying mWaiting as the clip resumes keeps a later walk order from dismissing a spirit that
    // is already going. A clip must be waiting here, which holds because the hotspot is enabled
    // only by wait.
    std::exchange(mWaiting, nullptr)->play();
    sensors().disableSensor(kWaitingHotspot);
    stopLoop();
    music().volumeMusic(0, kGoingMusicSeconds);
    atmoLoops().volumeAtmoLoop(kAtmosphere, kAtmosphereWhileGoing, kGoingAtmosphereSeconds);
    atmoLoops().stopAtmoLoop(kMeadowLoop, kGoingAtmosphereSeconds);
    // Comes after stopLoop, which would otherwise fade out this new sound, since both use mLoop.
    mLoop = sounds().playSound(kGoingSound);
    gnome().setEnabled(false);
}

void Stump::dismiss() {
    std::exchange(mWaiting, nullptr)->gotoAndStop(kFrozenFrame);
    sensors().disableSensor(kWaitingHotspot);
    stopLoop();
    // end removes the spirit, so it has to wait for the fade of 1.5 seconds to finish.
    fade(false).then([this] { end(); });
}

void Stump::stopLoop() {
    sounds().stopChannel(std::exchange(mLoop, nullptr), kLoopFadeSeconds);
}

Tween& Stump::fade(bool granting) {
    Tween& fading = animate(mSpirit.trail(), kFadeSeconds).alpha(0).ease(Ease::Out);
    // The handle lets end cancel a fade that is still running when the clip reaches its closing
    // label.
    mFade.replace(fading);
    music().volumeMusic(1, kBackSeconds);
    atmoLoops().volumeAtmoLoop(kAtmosphere, 1, kBackSeconds);
    gnome().iKoukaNahoruPrefered = Gaze::Ahead;
    // granting is true only from the DuchMizi label. A dismissed returning spirit passes false and
    // earns nothing, although navrat is set.
    if (granting && states().Pahyl.navrat)
        global().addAchievement("Strom", mLayer, kBadge, kBadge);
    return fading;
}

void Stump::end() {
    // The fade works on the spirit's trail, so it is cancelled before the spirit is removed.
    mFade.cancel();
    mSpirit.remove();
    mSpot.finish();
    gnome().noIdle = false;
    // The marker normally comes with his arrival at P3 or P4. If he has stood there all along, no
    // arrival follows, so it is put back here, except after the returning spirit.
    const bool standsBeside = gnome().isStandingAt(kAtStump) || gnome().isStandingAt(kBeforeStump);
    if (!mReturnSpirit && standsBeside)
        mSpot.addMarker();
    sensors().enableSensor(kHotspot);
    mHole.enable();
    music().playMusic(mReturnSpirit ? kOutro : kDarkAmbient);
}

} // namespace q3::pahyl
