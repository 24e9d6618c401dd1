/*
 * Runs the closing concert as a chain of timed tasks. setUp() takes control from the player,
 * start() launches the song and schedules the rest, turnStars() leads on to showCredits(), and
 * labels in the credits' movie call creditsEnding() and removeCredits(). Later concerts begin with
 * a touch on the monks or a dropped flute, both of which end in play(). endConcert() cancels the
 * pending credits and gives the view back.
 */
#include "scenes/monks/chram/Ritual.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "scenes/monks/chram/Channels.h"
#include "scenes/monks/chram/Layout.h"
#include "scenes/monks/chram/Pivot.h"
#include "scenes/monks/chram/Props.h"
#include "state/States.h"

namespace q3::chram {

namespace {

constexpr double kLateStartMs = 3000;
constexpr double kStarsMs = 5000;
constexpr double kFluteMs = 9809;
constexpr double kSoloMs = 10909;
constexpr double kCreditsAfterStarsMs = 30000;
constexpr double kSecondSongMs = 63272;
constexpr double kRepeatMs = 6000;
constexpr double kRisenPivotY = -450;
constexpr Shot kRitualStart{-0.08615384615384615, 0.9933333333333333, 0.336};
constexpr Shot kSky{0, 2, 0};
constexpr Point kBadge{977, 120};

auto& record() {
    return states().Chram;
}

void playForever() {
    gnome().playFluete(Skritek::kEndless, 0, 1);
}

} // namespace

Ritual::Ritual(ScriptedScene& scene, Container& front) : Feature(scene), mFront(front) {
    onLabel("FletnaStart2", [this] { onFluteStarted(); });
    onLabel("TitulkyEnding", [this] { creditsEnding(); });
    onLabel("TitulkyEnd", [this] { removeCredits(); });
    onRelease("Mnisi", [this] { touchMonks(); });
    onAction("Mnisi", [this] { play(); });
    onDrop(Items::fletna, [this](const Drop& drop) { return dropFlute(drop); });
}

// The gnome and the zoom stay locked until creditsEnding() or, for the zoom, endConcert() frees
// them.
void Ritual::setUp() {
    Skritek& self = gnome();
    self.setEnabled(false);
    self.noIdle = true;
    self.requirePoseDirection = kLeft;
    camera().setZoomEnabled(false);
    camera().focusTo(kRitualStart, Motion::AtOnce);
    camera().changeFocusTo(kSky);
    CameraSpring& spring = camera().spring;
    spring.focusAC = 0.9999;
    spring.focusACScale = 0.99;
    spring.focusACStart = 0.00025;
    spring.focusACSpeed = 0.00025;
    hotspot("Zebrik").setCursor(Cursor::WalkDown);
    // While the gardens' tune is still current the start waits 3 s, and the times set in start()
    // move along with it.
    if (music().currentMusicName() == "Zahrady/PrstenecB")
        mNext.replace(afterMs(kLateStartMs, [this] { start(); }));
    else
        start();
}

// Counted from here, the stars turn at 5 s, the flute starts at about 9.8 s, the solo at 10.9 s
// and the second song at 63.3 s. The credits follow the stars by 30 s, at 35 s.
void Ritual::start() {
    mNext.replace(afterMs(kStarsMs, [this] { turnStars(); }));
    global().zatmeni(Fade::FromBlack, 4);
    Channels& channels = feature<Channels>();
    Ref<SoundChannel> song = sounds().playSound("Chram/StrechaMnisiA", 0);
    sounds().volumeChannel(song, 1, 3);
    channels.setLong(song);
    mFlute.replace(afterMs(kFluteMs, [] { playForever(); }));
    mSolo.replace(afterMs(kSoloMs, [] { atmoLoops().playAtmoLoop(kSoloLoop, 1); }));
    mStars.replace(afterMs(kSecondSongMs, [this] { continueMonks(); }));
}

void Ritual::turnStars() {
    StarSky& sky = feature<StarSky>();
    sky.tweenSpeeds(sky.stars().speed(), MAX_ROT_SPEED, 20).ease(Ease::In);
    feature<Pivot>().tweenTo(kRisenPivotY, 40);
    // Reuses mNext, so a concert that ends during the wait cancels the credits too.
    mNext.replace(afterMs(kCreditsAfterStarsMs, [this] { showCredits(); }));
}

// The flute and solo tasks fired some 50 s earlier, so their handles can go together with this
// one.
void Ritual::continueMonks() {
    atmoLoops().playAtmoLoop(kMonksSongB);
    mFlute = {};
    mSolo = {};
    mStars = {};
    record().hvezdy = true;
}

void Ritual::showCredits() {
    // Clears an earlier roll first, so two credits movies are not on the front layer together.
    removeCredits();
    mCredits = assets().getTimelineObject("Titulky").cast<TimelineMovie>();
    if (!Props::present(mCredits, "Titulky"))
        return;
    mCredits->setTouchable(false);
    // The pivot is heading for the same height, so the credits sit level with the risen scene.
    // They appear 30 s into its 40 s climb.
    mCredits->setY(kRisenPivotY);
    mFront.addChild(mCredits);
}

void Ritual::creditsEnding() {
    auto& chram = record();
    gnome().setEnabled(true);
    camera().setZoomEnabled(true);
    // The ending counts as begun even when a concert cut the ritual short of the stars' own moment.
    chram.hvezdy = true;
    // The record changes at the first ending alone; a repeated roll leaves doZahrad as it is.
    if (!chram.titulky) {
        chram.titulky = true;
        chram.doZahrad = true;
    }
    feature<Pivot>().tweenTo(0, 40);
    CameraSpring& spring = camera().spring;
    spring.focusAC = 0.3;
    spring.focusACScale = 0.3;
    spring.focusACStart = 0.1;
    spring.focusACSpeed = 0.005;
}

// Does nothing without credits, so the label, a new roll and the fade in endConcert() may each
// call it in any order.
void Ritual::removeCredits() {
    if (!mCredits)
        return;
    mCredits->removeAndDispose();
    mCredits = nullptr;
}

void Ritual::onFluteStarted() {
    atmoLoops().volumeAtmoLoop(kSoloLoop, 1, 0.3);
    // During the first ritual the credits are already scheduled by turnStars(). In later concerts
    // they come 36 s after this label: 6 s here and 30 s in repeatCredits().
    if (record().titulky)
        mRepeat.replace(afterMs(kRepeatMs, [this] { repeatCredits(); }));
}

void Ritual::repeatCredits() {
    camera().focusTo(kSky);
    CameraSpring& spring = camera().spring;
    spring.focusAC = 1;
    spring.focusACScale = 0.2;
    spring.focusACStart = 0.0001;
    spring.focusACSpeed = 0.00005;
    camera().setZoomEnabled(false);
    spring.focusZoom = 0;
    feature<Pivot>().tweenTo(kRisenPivotY, 40);
    mNext.replace(afterMs(kCreditsAfterStarsMs, [this] { showCredits(); }));
    mRepeat = {};
}

void Ritual::touchMonks() {
    if (camera().dragging())
        return;
    if (gnome().isStandingAt(kMonksPlace))
        return play();
    // Running is forced for this one order and switched off again at once.
    gnome().setForceRun(true);
    gnome().walkToAndDo(kMonksPlace, "Mnisi");
    gnome().setForceRun(false);
}

void Ritual::play() {
    if (gnome().cannotAct() || gnome().isPlayingOnFlute())
        return;
    playForever();
    // The monks take no touch while he plays; endConcert() enables them again.
    sensors().disableSensor("Mnisi");
}

// The flute may land on the monks or on the visible gnome, the latter only while the monks' sensor
// is enabled. The result is true when he plays on the spot, false when he first has to walk there.
bool Ritual::dropFlute(const Drop& drop) {
    if (!drop.on("Mnisi")) {
        const auto monks = sensors().getSensor("Mnisi");
        if (!drop.onVisibleGnome() || !monks || !monks->enabled())
            return false;
    }
    if (gnome().isStandingAt(kMonksPlace)) {
        play();
        return true;
    }
    touchMonks();
    return false;
}

void Ritual::endConcert() {
    atmoLoops().volumeAtmoLoop(kSoloLoop, 0, 0.3);
    sensors().enableSensor("Mnisi");
    mRepeat.cancel();
    mNext.cancel();
    feature<Pivot>().tweenTo(0, 20);
    if (mCredits) {
        const Ref<TimelineMovie> credits = mCredits;
        // The credits' own end label may remove them during this fade; the later call then finds
        // nothing to do.
        animate(*credits, 3).alpha(0).then([this] { removeCredits(); });
    }
    camera().setZoomEnabled(true);
    camera().focusTo(kWholeScene);
    camera().setFocusAC2(3, 4);
    camera().spring.focusACSpeed = 0.005;
    global().addAchievement("Fletny", mFront, kBadge, kBadge);
}

} // namespace q3::chram
