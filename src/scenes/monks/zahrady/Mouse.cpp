/*
 * Moves the mouse's clip between its hole, peeking, singing and dancing as labels fire, and
 * handles touches and the flute at its spot. A dropped flute goes through takeFlute to the
 * MysFletna action and on to listen, which first sends the gnome to waypoint 13 if he isn't
 * standing there. listen hushes the music, the atmosphere and the vessel's breath and disables the
 * gnome; songOver, called by the label MysPiskla, undoes all of that. useLayer must come before
 * the spot is offered, since the ripple goes into that layer.
 */
#include "scenes/monks/zahrady/Mouse.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Kit.h"
#include "scenes/monks/MusicChain.h"
#include "scenes/monks/zahrady/Layout.h"
#include "scenes/monks/zahrady/Vessel.h"

#include <cmath>

namespace q3::zahrady {

namespace {

constexpr std::string_view kMouse = "Mys";
constexpr Point kRippleAt{752, 701};
constexpr double kRippleScale = 0.6;

// The mouse's clip: in its hole, peeking out, singing, out and dancing.
constexpr int kInHole = 1;
constexpr int kPeeking = 2;
constexpr int kSinging = 3;
constexpr int kDancing = 4;

constexpr int kLookDown = 3;
constexpr int kListenMs = 1000;
constexpr double kUnderFinale = 0.7;
constexpr double kUnderSong = 0.2;
constexpr double kMusicDown = 0.5;
constexpr double kAtmosphereDown = 0.4;
constexpr double kAtmosphereDownSeconds = 1;
constexpr double kPeekChance = 0.5;
constexpr double kDanceChance = 0.2;
constexpr double kHushedBreath = 0.3;
constexpr double kSoloDelay = 2;
constexpr double kMusicBack = 3;
constexpr double kMusicBackAfterListening = 2;
constexpr double kAtmosphereUnderMusic = 0.6;
constexpr double kAtmosphereBack = 6;

// The mouse sings with a start that shrinks to nothing within a second.
constexpr double kSpeedUpPeak = 60;
constexpr double kSpeedUpSeconds = 1;
constexpr double kSingingFps = 30;

/// The dance's next 29 frames end on the music's next beat.
constexpr double kBeatMs = 1500;
constexpr int kDanceFrames = 29;
constexpr double kTooNear = 0.1;

constexpr Point kBadgeFrom{755, 690};
constexpr Point kBadgeTo{755, 250};
constexpr double kZoomStiffness = 2;

} // namespace

Mouse::Mouse(ScriptedScene& scene, Vessel& vessel, bool ceremony)
    : Feature(scene), mVessel(vessel), mCeremony(ceremony) {
    onPlaced(kMouse, [this](TimelineMovie& clip) { mClip = clip; });
    onEnter({"P13", "P14", "P15"}, [this] {
        // While it peeks, sings or dances, the spot isn't offered on arrival.
        if (mClip->currentFrame() == kInHole)
            offerSpot();
    });
    onLeave("P15", [this](int toward) {
        if (toward == 16)
            withdrawSpot();
    });
    onLeave("P14", [](int toward) {
        if (toward == kMouseSpot)
            gnome().requirePoseDirection = kRight;
    });

    // Written with this-> because the constructor's parameter hides the scene() method.
    onRelease(kMouse, [this] { this->scene().onWPAction(gnome().WPCurrentId(), kMouse); });
    onAction(kMouse, [](int waypoint) {
        if (waypoint == kMouseSpot)
            return gnome().nevi();
        // The run is forced just around the call that starts this walk, so later walks keep their
        // usual pace.
        gnome().setForceRun(true);
        gnome().walkToAndDo(kMouseSpot, kMouse);
        gnome().setForceRun(false);
    });
    onDrop(Items::fletna, [this](const Drop& drop) { return takeFlute(drop); });
    onAction("MysFletna", [this](int waypoint) { listen(waypoint); });

    onLabel("NaslouchaStart", [this] {
        sounds().playSound("Zahrady/MysNaslouchani03");
        after(kSoloDelay, [] { sounds().playSoundVariation("Zahrady/SkretLek01v", 2); });
    });
    onLabel("Mys0", [this] {
        // In the ceremony nothing is left to chance here: it dances if the gnome's flag is set and
        // peeks if not. Otherwise a draw of 0.5 or less leaves the clip as it is.
        if (mCeremony)
            mClip->jumpToFrame(gnome().isDancePerefered ? kDancing : kPeeking);
        else if (rng().next() > kPeekChance)
            mClip->jumpToFrame(kPeeking);
    });
    onLabel("Mys1", [this] { mClip->jumpToFrame(kInHole); });
    onLabel("MysVen", [this] {
        // While the gnome is still listening the clip is left alone.
        if (!gnome().isListeningOnFlute())
            mClip->jumpToFrame(kPeeking);
    });
    onLabel("MysNavrat", [] { gnome().turn(); });
    onLabel("MysVenku", [this](TimelineMovie& dance) {
        // Lifts the facing that was asked for on the way to the hole or after the song.
        gnome().requirePoseDirection = 0;
        keepTime(dance);
    });
    onLabel("MysPiskla", [this] { songOver(); });
    onLabel("MysAch", [this] {
        if (mCeremony)
            return;
        global().addAchievement("Myska", *mLayer, kBadgeFrom, kBadgeTo);
        camera().setZoomEnabled(true);
        camera().spring.focusZoom = 0;
        camera().spring.focusACScale = kZoomStiffness;
    });
    onListenEnding([](int waypoint) {
        if (waypoint != kMouseSpot)
            return;
        gnome().addIdleAction("Otocka");
        music().volumeMusic(1, kMusicBackAfterListening);
    });
    // In the ceremony it may come out and dance with the gnome.
    onLabel("moznyVystup", [this] {
        // The clip must be in the hole, so a mouse already out isn't started again; the draw then
        // succeeds one time in five.
        if (mCeremony && gnome().isDancePerefered && mClip->currentFrame() == kInHole &&
            rng().next() < kDanceChance)
            mClip->jumpToFrame(kDancing);
    });
}

void Mouse::comeOut() const {
    mClip->jumpToFrame(kDancing);
}

void Mouse::offerSpot() const {
    sensors().enableSensor(kMouse);
    scene().ripples().addKruh(*mLayer, kRippleAt, kMouse, kRippleScale);
}

void Mouse::withdrawSpot() const {
    sensors().disableSensor(kMouse);
    scene().ripples().removeKruh(kMouse);
}

/// On the hole, or near the gnome while the hole is offered; only at the hole itself does he take it now.
bool Mouse::takeFlute(const Drop& drop) const {
    if (!drop.on(kMouse) && !(drop.onVisibleGnome() && hotspot(kMouse).enabled()))
        return false;
    // The action starts wherever he stands. From waypoint 15, say, he sets off for the hole and
    // the result is false; at 13 it is true.
    scene().onWPAction(gnome().WPCurrentId(), "MysFletna");
    return gnome().isStandingAt(kMouseSpot);
}

void Mouse::listen(int waypoint) {
    // The waypoint may already read 13 while he is still walking, so both are checked before the
    // song starts.
    if (waypoint != kMouseSpot || gnome().isWalking()) {
        gnome().setForceRun(true);
        gnome().walkToAndDo(kMouseSpot, "MysFletna");
        gnome().setForceRun(false);
        return;
    }
    gnome().listenFluete(kLookDown, kRight, kListenMs);
    mClip->jumpToFrame(kSinging);
    withdrawSpot();
    // The finale sinks only to 0.7, other music to 0.2.
    music().volumeMusic(music().currentMusicName() == monks::kFinale ? kUnderFinale : kUnderSong, kMusicDown);
    atmoLoops().volumeAtmoLoop(kAtmosphere, kAtmosphereDown, kAtmosphereDownSeconds);
    mClip->speedUp(kSpeedUpPeak, kSpeedUpSeconds, kSingingFps);
    // Keeps him in place during the song; songOver has to enable him again, or he would stay
    // disabled.
    gnome().setEnabled(false);
    gnome().noIdle = true;
    mVessel.dechVolume = kHushedBreath;
}

void Mouse::songOver() {
    gnome().requirePoseDirection = kRight;
    gnome().setEnabled(true);
    gnome().noIdle = false;
    gnome().radost();
    mClip->jumpToFrame(kInHole);
    // He hasn't left the spot, so no waypoint entry would offer it again.
    offerSpot();
    music().volumeMusic(1, kMusicBack);
    // The atmosphere returns to full only when no music plays; under music it stops at 0.6.
    atmoLoops().volumeAtmoLoop(kAtmosphere, music().currentMusic() ? kAtmosphereUnderMusic : 1,
                               kAtmosphereBack);
    mVessel.dechVolume = 1;
}

/// On the planet's loop or finale the dance keeps the music's beat.
void Mouse::keepTime(TimelineMovie& dance) const {
    // The local name hides the music() function, hence q3::music() here and below.
    const std::string_view music = q3::music().currentMusicName();
    if (music != monks::kLoop && music != monks::kFinale)
        return;
    // The time left to the next beat sets the frame rate: at position 4000 ms, 500 ms remain, and
    // 29 frames in 0.5 s give 58 a second. At 1450 ms only 0.05 s remain, too near, so the beat
    // after is used: 29 frames in 1.55 s, rounded down to 18.
    double seconds = (kBeatMs - std::fmod(q3::music().currentMusic()->position(), kBeatMs)) / 1000;
    if (seconds < kTooNear)
        seconds += kBeatMs / 1000;
    dance.setFps(std::floor(kDanceFrames / seconds));
}

} // namespace q3::zahrady
