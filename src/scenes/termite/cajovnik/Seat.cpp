/*
 * Runs the gnome's stay on the seat, with a clip standing in for him while he is transparent.
 * Setting off for the seat locks him and narrows the view; on arrival the kettle may claim him,
 * else he sits down, and he gets control back when the clip reports him seated. From then on taps
 * act on the pipe, the tea maker or the kettle, whereas from elsewhere they send him to the seat.
 * A walk order given while seated waits in mPendingWalk until the clip has stood him up, and
 * leaving reopens what the approach closed.
 */
#include "scenes/termite/cajovnik/Seat.h"

#include "assets/timeline/TimelineMovie.h"
#include "game/gui/Fletna.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/cajovnik/Cicadas.h"
#include "scenes/termite/cajovnik/Fruit.h"
#include "scenes/termite/cajovnik/Kettle.h"
#include "scenes/termite/cajovnik/Layout.h"
#include "scenes/termite/cajovnik/Stage.h"
#include "scenes/termite/cajovnik/TeaMaker.h"
#include "scenes/termite/cajovnik/Views.h"
#include "state/States.h"

namespace q3::cajovnik {

namespace {

constexpr double kApproachSlowness = 4;
constexpr double kTalkSlowness = 0.5;
/// A tap on him or on his pipe hurries what he is doing to this rate.
constexpr double kTapFps = 50;
constexpr double kBreedingFadeSeconds = 4;

constexpr int kFirstSeatedLoop = sSkretSedi1;
// Frames 2 to 6, which must stay consecutive in Layout.h because seatedLoop() and nextSeatedLoop()
// reckon with them as one range. The look about, frame 5, is among them.
constexpr int kSeatedLoops = 5;

constexpr Point kKettleMarkerAt{930, 551};
constexpr double kKettleMarkerScale = 0.5;
constexpr double kKettleMarkerAlpha = 0.6;

/// Hotspots out of reach from the seat.
constexpr std::array kAwayFromSeat = {"Papouch1", "Plod", "Cikada1", "Cikada2", "Cikada3", "Cikady"};

bool seatedLoop(int frame) {
    return frame >= kFirstSeatedLoop && frame < kFirstSeatedLoop + kSeatedLoops;
}

bool onSeat() {
    return gnome().positionId() == kSeat;
}

/// The tent's music, unless something else sounds.
void playTentMusic(const Cicadas& cicadas) {
    if (music().currentMusic() || cicadas.finale())
        return;
    music().playMusic(kTentMusic);
    // Reached only when the tent's music starts; while other music or the finale sounds, the
    // breeding loop is left alone.
    atmoLoops().stopAtmoLoop(kBreedingLoop, kBreedingFadeSeconds);
}

} // namespace

Seat::Seat(ScriptedScene& scene, Container& stage)
    : Feature(scene), mStage(stage), mClip(stageClip(stage, "Q3CajVse")) {
    mClip->setVisible(false);
    answerWay();
    answerTaps();
    answerLabels();
}

// Sets up at once the view and hotspots that approach() prepares during a walk. Seating him is
// left to arrive() or sitDown().
void Seat::resume() {
    camera().setZoomEnabled(false);
    camera().focusTo(tentView(), Motion::AtOnce);
    setHotspotsEnabled(kAwayFromSeat, false);
    // The cup comes back into a bar that lost it, but not once it has freed the vessel.
    const StatesCajovnik& record = states().Cajovnik;
    if (record.salekVzal && !states().Louka.volnyUfo && !inventory().getItem(Items::salek))
        inventory().addItem(Items::salek, {}, Motion::AtOnce);
}

bool Seat::shows(int frame) const {
    return mClip->currentFrame() == frame;
}

int Seat::frame() const {
    return mClip->currentFrame();
}

int Seat::innerFrame() const {
    // innerClip() is asked only when the frame holds a child; 0 means that there is none.
    return mClip->numChildren() > 0 ? innerClip(*mClip).currentFrame() : 0;
}

void Seat::show(int frame) {
    mClip->jumpToFrame(frame);
}

void Seat::answerWay() {
    for (const char* from : kSeatApproach) {
        onLeave(from, [this](int next) {
            if (next == kSeat)
                approach();
        });
    }
    onEnter("P18", [this] { arrive(); });
    onLeave("P18", [this] { leave(); });
    onWalkOrder([this](int waypoint) { return walkTap(waypoint); });
}

void Seat::answerTaps() {
    onRelease("Polstar1", [this] {
        if (gnome().atPosition() != kSeat)
            gnome().onSensorPressed(kSeat);
        else
            lookAbout(false);
    });
    onRelease({"Polstar2", "Dymka"}, [this] {
        if (gnome().atPosition() != kSeat)
            gnome().onSensorPressed(kSeat);
        else
            tapPipe();
    });
    onRelease("Cajovnik", [this] {
        if (!onSeat())
            gnome().onSensorPressed(kSeat);
        else
            tapTeaMaker();
    });
    onRelease("Konvice", [this] {
        if (!onSeat())
            gnome().onSensorPressed(kSeat);
        else
            tapKettle();
    });
}

void Seat::answerLabels() {
    onLabel({"Sedl", "Foukal", "OdDymky"}, [this] { backInPlace(); });
    onLabel("Sedi", [this] { nextSeatedLoop(); });
    onLabel("Vstal", [this] { stoodUp(); });
    onLabel("SkretBereCaj1", [this] { show(sSkretPijeCaj); });
    onLabel("SkretBereCaj2", [this] { show(sSkretBereCaj); });
    onLabel("SkretPosloucha", [this] {
        if (mClip->numChildren() > 0)
            innerClip(*mClip).play();
    });
}

void Seat::approach() {
    camera().setZoomEnabled(false);
    camera().focusTo(tentView());
    camera().setFocusAC(kApproachSlowness);
    setHotspotsEnabled(kAwayFromSeat, false);
    gnome().setEnabled(false);
}

void Seat::arrive() {
    if (states().Cajovnik.slyselDucha)
        fletna().setGlow(true);
    if (feature<Kettle>().listenOnArrival())
        return;
    sitDown();
}

void Seat::sitDown() {
    mClip->setVisible(true);
    show(sSkretSeda);
    Skritek& him = gnome();
    // stoodUp() undoes this by setting the alpha back to 1, and clears noIdle unless he goes on to
    // listen at the kettle.
    him.setAlpha(0);
    him.stopAll();
    him.noIdle = true;
    // He is given back once seated. Coming in with a save he was never taken: a walk tap now would send
    // him off unseen, leaving his clip on the cushion.
    him.setEnabled(false);
    setHotspotsEnabled(kTentHotspots, false);
    playTentMusic(feature<Cicadas>());
}

void Seat::backInPlace() {
    const TeaMaker& teaMaker = feature<TeaMaker>();
    // The request is tested as well as the frame, because a hand-back may have been asked for and
    // not yet begun. In that case, or during the second pouring, he goes back to the base loop but
    // stays locked, with the tent's hotspots closed.
    const bool handingBack =
        teaMaker.request() == CajMandragoraVraci || teaMaker.frame() == CajMandragoraVraci;
    if (!handingBack && teaMaker.frame() != CajNalevaSkretovi2) {
        gnome().setEnabled(true);
        gnome().setVisible(true);
        setHotspotsEnabled(kTentHotspots, true);
        const StatesCajovnik& record = states().Cajovnik;
        if (record.vari || record.slyselDucha)
            scene().ripples().addKruh(mStage, kKettleMarkerAt, kKettleMarker, kKettleMarkerScale,
                                      kKettleMarkerAlpha);
    }
    show(sSkretSedi1);
}

void Seat::nextSeatedLoop() {
    // A draw of 0 to 4 gives frames 2 to 6. From frame 4, drawing 2 would repeat it, so the base
    // loop is shown instead; that makes the base loop come up two times in five after another loop
    // and one in five after itself.
    int next = kFirstSeatedLoop + rng().below(kSeatedLoops);
    if (next > kFirstSeatedLoop && next == frame())
        next = kFirstSeatedLoop;
    show(next);
}

/// Seated, he stands up first and walks once he is up.
bool Seat::walkTap(int waypoint) {
    if (!mClip->visible() || !onSeat())
        return false;
    // The order is claimed even when he is locked or busy, but it is then not kept: only a gnome
    // with control, in one of the seated loops, stands up for it.
    if (gnome().enabled() && seatedLoop(frame())) {
        show(sSkretVstava);
        mPendingWalk = waypoint;
    }
    return true;
}

void Seat::stoodUp() {
    Skritek& him = gnome();
    // A look about or the flute may cut his reach for the pipe short while the pipe still hides him.
    him.setAlpha(1);
    him.setVisible(true);
    // The kettle is asked first: if he stood up to listen, no walk is ordered here and he stays
    // without idle movements.
    if (!feature<Kettle>().listenAfterStanding()) {
        him.noIdle = false;
        // The exchange puts mPendingWalk back to -1, meaning none, before the walk is ordered, so
        // one tap sends him off just once.
        if (mPendingWalk >= 0)
            him.onSensorPressed(std::exchange(mPendingWalk, -1), Order::Forced);
    }
    show(sSkretPryc);
    // With the clip hidden, walkTap() no longer claims walk orders.
    mClip->setVisible(false);
}

void Seat::leave() {
    Skritek& him = gnome();
    him.isDancePerefered = false;
    scene().ripples().removeKruh(kKettleMarker);
    fletna().setGlow(false);
    camera().setZoomEnabled(true);
    camera().spring.focusZoom /= 2;
    reopenAround();
    playTentMusic(feature<Cicadas>());
}

// Does not simply switch kAwayFromSeat back on: the fruit's hotspot is left to Fruit, and the
// cicadas' stay closed during their finale.
void Seat::reopenAround() const {
    sensors().enableSensor("Papouch1");
    feature<Fruit>().reopen();
    if (!feature<Cicadas>().finale())
        setHotspotsEnabled(kCicadaHotspots, true);
}

void Seat::tapPipe() {
    TeaMaker& teaMaker = feature<TeaMaker>();
    // A sleeping tea maker is woken, and one at work is hurried; when he is away, at frame
    // CajPryc, neither happens, but the gnome still goes to the pipe.
    if (teaMaker.frame() == CajSpi)
        teaMaker.jumpTo(CajProbuzeni);
    else if (teaMaker.frame() > CajPryc)
        teaMaker.hurry(kTapFps);
    show(sSkretKDymce);
    // backInPlace() makes him visible again, or stoodUp() if the reach is cut short.
    gnome().setVisible(false);
    setHotspotsEnabled(kTentHotspots, false);
    scene().ripples().removeKruh(kKettleMarker);
}

// An absent tea maker earns a shrug. While vari is set, he talks only if salekVzal is set and
// volnyUfo is not; otherwise the gnome shakes his head. With vari unset, he is sent to the talk
// without that test.
void Seat::tapTeaMaker() {
    TeaMaker& teaMaker = feature<TeaMaker>();
    const StatesCajovnik& record = states().Cajovnik;
    if (teaMaker.frame() == CajPryc) {
        lookAbout(false);
    } else if (record.vari) {
        // Once he has given the cup back, and until it has freed the vessel, he has something to say.
        if (!record.salekVzal || states().Louka.volnyUfo) {
            lookAbout(true);
            return;
        }
        teaMaker.ask(CajBublina, kTapFps);
        gnome().setEnabled(false);
        show(sSkretPosloucha);
        setHotspotsEnabled(kTentHotspots, false);
        scene().ripples().removeKruh(kKettleMarker);
        camera().focusTo(talkView());
        camera().setFocusAC(kTalkSlowness);
    } else {
        teaMaker.cajToAnim(CajBublina);
        show(sSkretPosloucha);
        camera().focusTo(talkView());
        camera().setFocusAC(kTalkSlowness);
    }
}

void Seat::tapKettle() {
    TeaMaker& teaMaker = feature<TeaMaker>();
    if (teaMaker.frame() == CajPryc || states().Cajovnik.vari) {
        lookAbout(false);
        return;
    }
    teaMaker.cajToAnim(CajNalevaSkretovi1);
    scene().ripples().removeKruh(kKettleMarker);
    // Closed so that the kettle cannot be tapped again during the pouring; backInPlace() reopens
    // it with the tent's other hotspots.
    sensors().disableSensor("Konvice");
    gnome().setEnabled(false);
    if (!shows(sSkretOhlednuti))
        show(sSkretOhlednuti);
}

void Seat::lookAbout(bool shakeHead) {
    // A further tap during the look is dropped here, before the gesture, so the shrug or shake is
    // not repeated.
    if (shows(sSkretOhlednuti))
        return;
    show(sSkretOhlednuti);
    if (shakeHead)
        gnome().ne();
    else
        gnome().nevi();
}

} // namespace q3::cajovnik
