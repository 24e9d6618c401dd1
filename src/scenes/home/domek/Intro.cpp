/*
 * Runs the opening as a clip in the dog's slot, whose labels call back into this code for the
 * camera, the sounds and the gnome. begin() sets the stage, hides the real gnome where the flute
 * will fall and starts a short lead-in before the main clip. The labels then drive everything
 * until "IntroKonec" calls end(), which records that the intro was seen and hands the scene over
 * to play. The camera's zoom is locked in begin() and freed by the label "ZEnd", not by end().
 */
#include "scenes/home/domek/Intro.h"

#include "scenes/home/domek/Blossoms.h"
#include "scenes/home/domek/Dog.h"
#include "scenes/home/domek/Footpath.h"
#include "scenes/home/domek/House.h"
#include "scenes/home/domek/Layout.h"
#include "scenes/home/domek/Light.h"
#include "scenes/home/domek/Rabbits.h"
#include "scenes/home/domek/Soundtrack.h"
#include "scenes/home/domek/Tutorial.h"
#include "scenes/home/domek/Woodpecker.h"
#include "scenes/kit/DirectSound.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/SpeechBubble.h"
#include "state/States.h"

namespace q3::domek {

namespace {

constexpr double kPreintroMs = 8000;
constexpr double kJolt = 10;
constexpr Shot kFluteView{-0.30780226858783805, -0.5564906399678247, 0.5};
constexpr double kBriskStart = 0.2;
/// From this frame of the clip on, the meadow is heard in full again.
constexpr int kListeningOverFrame = 960;
/// Blossoms shaken during the intro count only up to this.
constexpr int kMostEarlyBlossoms = 20;

} // namespace

Intro::Intro(ScriptedScene& scene) : Feature(scene) {
    addCameraLabels();
    onLabel("FletnaDopad", [this] { landFlute(); });
    onLabel("DatelSwap", [this] {
        Woodpecker::swapDatelSounds();
        quietMeadow();
    });
    onLabel("Kroky", [] { gnome().playSoundKroky(); });
    onLabel("SkretHide", [] { gnome().hide(); });
    onLabel("SkretShow", [] { gnome().show(); });
    onLabel("BublinaPraska", [] { SpeechBubble::burst(); });
    onLabel("BublinaEnd", [](DisplayObject& bubble) { bubble.removeAndDispose(); });
    onLabel("IntroKonec", [this] { end(); });

    // Until the intro has been seen, the flute stays hidden when the scene starts. end() releases
    // it later.
    onFirstFrame([] { fletna().setVisible(states().Domek.videlIntro); });
    // The jingle is stopped by its channel, so that it does not play on after the scene is gone.
    onDispose([this] { sounds().stopChannel(mJingle); });
}

void Intro::begin() {
    feature<Light>().svetlo(true);
    states().gameTime = 0;
    states().gameTimeSinceLoad = engine().now();
    camera().setZoomEnabled(false);
    camera().focusTo(kWholeScene, Motion::AtOnce);
    mJingle = playDirectly("Domek/01DomekMiniskladbaPreintro");
    feature<House>().hideDomek(Motion::AtOnce);

    // He is placed before he is hidden, so that he already stands at the right spot, facing right.
    gnome().requirePoseDirection = kRight;
    gnome().moveToWaypoint(kWhereFluteFell);
    feature<Footpath>().takeGnomeAt(kWhereFluteFell);
    gnome().hide();

    feature<Dog>().perform("PesPreintro");
    // The lead-in gets 8 seconds before the main clip takes over the slot.
    afterMs(kPreintroMs, [this] { feature<Dog>().perform("Intro"); });
    camera().focusCenter(Motion::AtOnce);
}

void Intro::addCameraLabels() {
    onLabel("IntroHral", [this] {
        camera().spring.focusZoom = 0;
        camera().spring.focusACStart = CameraSpring::kRampStart;
    });
    // The step counts from the present scale and not from the last target: at 0.2 the new target
    // is 0.5.
    onLabel("ZIn", [this] { glideToZoom(camera().spring.scalePercent + 0.3); });
    onLabel("ZOut", [this] { glideToZoom(0); });
    onLabel("ZL", [this] { camera().focusLeft(); });
    onLabel("ZR", [this] { camera().focusRight(); });
    onLabel("ZC", [this] { camera().focusCenter(); });
    onLabel("ZEnd", [this] { camera().setZoomEnabled(true); });
}

void Intro::glideToZoom(double zoom) {
    camera().spring.halt();
    camera().setFocusAC2(0.97, 0.9);
    camera().spring.focusACStart = kBriskStart;
    camera().spring.focusZoom = zoom;
}

void Intro::landFlute() {
    // The scene drops by 10 and springs back. The way back ends at the stage's centre and not at
    // the old y, so repeated jolts cannot add up.
    scene().setY(scene().y() + kJolt);
    animate(scene(), 0.1).y(camera().fit.stageCenterY).ease(Ease::Out);
    feature<Blossoms>().kvetyPadVse();
    feature<Rabbits>().kraliciUtek();
    camera().focusTo(kFluteView);
    camera().setFocusAC2(8, 10);
    camera().spring.focusACStart = kBriskStart;
}

/// The meadow holds its breath while the gnome of the clip listens to the woodpecker.
void Intro::quietMeadow() {
    // The label can also come while another clip is in the slot. The sounds are swapped even then,
    // but the meadow's volume is left alone.
    const ClipSlot& slot = feature<Dog>().slot();
    if (!slot.shows("Intro"))
        return;
    // Frame 959 still gives 0.4, frame 960 gives 1.
    const double volume = slot.clip().currentFrame() < kListeningOverFrame ? 0.4 : 1;
    atmoLoops().volumeAtmoLoop(Soundtrack::kMeadowLoop, volume, 0.2);
}

void Intro::end() {
    StatesDomek& record = states().Domek;
    record.videlIntro = true;
    // A count of 35 becomes 20, while 7 stays 7.
    record.setrepanychKvetu = std::min(record.setrepanychKvetu, kMostEarlyBlossoms);
    music().playMusic("Domek/01DomekIntro");
    atmoLoops().volumeAtmoLoop(Soundtrack::kMeadowLoop, 0.7, 2);

    gnome().enableNuda();
    // He is moved before he is shown, so that he appears where the clip leaves off.
    gnome().moveToWaypoint(kWhereFluteFell);
    gnome().show();
    inventory().releaseFletna();
    feature<Dog>().sleep();
    sensors().enableSensor("Pes");
    feature<Tutorial>().showTutorial();
}

} // namespace q3::domek
