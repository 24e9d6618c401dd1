/*
 * Runs a satellite whose outer clip rests on one of two frames, shut or open, while the lid's
 * movement is played by a child clip. The handlers of the labels "Sputnik" and "Zavreny" finish a
 * movement: they change the resting frame, the saved record and the hotspots together. A timer set
 * on opening later sends the label that shuts the lid. The resting frame is the state the other
 * methods read, so it must change only when a movement is complete.
 */
#include "scenes/spout/sopouchy/Satellite.h"

#include "assets/timeline/TimelineMovie.h"
#include "game/core/camera/Camera.h"
#include "game/gui/Fletna.h"
#include "game/gui/books/Book.h"
#include "game/gui/menu/Menu.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/sopouchy/Layout.h"
#include "state/States.h"

namespace q3::sopouchy {

namespace {

constexpr Point kSatelliteAt{929, 321};
// The book's rectangle lies wholly inside the satellite's, so their sensors take turns: while the
// book can be taken, the satellite's is off.
constexpr Hotspot kHotspots[] = {
    {"Sputnik", {1066, 596, 151, 158}, Cursor::Button},
    {"Kniha", {1097, 625, 75, 74}, Cursor::Button, Disabled},
};
constexpr int kShut = 1;
constexpr int kOpen = 2;
constexpr int kLid = 0;
constexpr Point kBadgeFrom{1132, 635};
constexpr Point kBadgeTo{1132, 400};
constexpr double kShutSeconds = 20;
constexpr double kShutSecondsAfterEntry = 10;
constexpr double kShutSpread = 25;
constexpr double kShrugSeconds = 1;
constexpr double kMenuSeconds = 2;
constexpr double kLidVolume = 0.6;
constexpr double kLidVolumeSpread = 0.4;

StatesSopouchy& record() {
    return states().Sopouchy;
}

bool besideIt() {
    const int at = gnome().positionId();
    return at == kSatellite || at == kBesideSatellite;
}

} // namespace

Satellite::Satellite(ScriptedScene& scene) : Feature(scene) {
    sends("ZavritSputnik");
    onPlaced("Kniha", [this](DisplayObject& book) {
        imgKniha = book;
        book.setVisible(!record().vzalKnihu);
    });
    onLabel("DuchEnd", [this] { open(); });
    onLabel("Sputnik", [this] { opened(); });
    // The book's sensor goes off before the lid moves, so the book cannot be taken from a closing
    // satellite. Until closed() runs, the satellite's own sensor stays off too if the book is
    // still inside.
    onLabel("ZavritSputnik", [this] {
        sensors().disableSensor("Kniha");
        playLid();
    });
    onLabel("Zavreny", [this] { closed(); });
    onRelease("Sputnik", [this] { tapped(); });
    onRelease("Kniha", [this] { takeBook(); });
    onAction("Sputnik", [] { gnome().nevi(); });
}

void Satellite::build(Container& layer) {
    mLayer = layer;
    animSputnik = assets().getMovie("Sputnik", Touchable::No);
    animSputnik->setPosition(kSatelliteAt);
    layer.addChild(animSputnik);
    sendLabelsToScene(*animSputnik);
    animSputnik->gotoAndStop(kShut);
}

void Satellite::addHotspots(Container& layer) {
    scene().addHotspots(layer, kHotspots);
}

// Switches sensors, so the hotspots must have been added first. The badge is not asked for again,
// and the wait before shutting is shorter than after an opening.
void Satellite::resume() {
    if (!record().sputnik)
        return;
    animSputnik->gotoAndStop(kOpen);
    shutLater(kShutSecondsAfterEntry, kShutSpread);
    if (!record().vzalKnihu) {
        sensors().enableSensor("Kniha");
        sensors().disableSensor("Sputnik");
    }
}

void Satellite::open() {
    if (shut())
        playLid();
}

// Still true while the lid is on its way up, as the frame changes only in opened().
bool Satellite::shut() const {
    return animSputnik->currentFrame() == kShut;
}

/// The lid has opened: the first time earns the badge. The open state is saved, so that a visit that
/// ends with the lid up comes back to it open.
void Satellite::opened() {
    global().addAchievement("Sputnik2", *mLayer, kBadgeFrom, kBadgeTo);
    animSputnik->gotoAndStop(kOpen);
    record().sputnik = true;
    if (!record().vzalKnihu) {
        sensors().enableSensor("Kniha");
        sensors().disableSensor("Sputnik");
    }
    shutLater(kShutSeconds, kShutSpread);
}

void Satellite::shutLater(double seconds, double spread) {
    // With a draw of 0.5 an opening waits 20 + 25 * 0.5 = 32.5 seconds. One handle holds the wait,
    // so a new one takes the place of the old.
    dcSputnik.replace(
        after(seconds + spread * rng().next(), [this] { scene().onAnimLabel(nullptr, "ZavritSputnik"); }));
}

void Satellite::closed() {
    animSputnik->gotoAndStop(kShut);
    sensors().enableSensor("Sputnik");
    record().sputnik = false;
    if (!besideIt())
        return;
    scene().ripples().addKruh(*mLayer, kSatelliteRippleAt, kSatelliteRipple, 1, kRippleAlpha);
    if (record().slyselDucha)
        fletna().setGlow();
}

void Satellite::tapped() {
    if (!camera().dragging())
        sounds().playSound("Sopouchy/SputnikOtevreni18", kLidVolume + kLidVolumeSpread * rng().next());
    if (!besideIt()) {
        gnome().walkToAndDo(kSatellite, "Sputnik");
        return;
    }
    // Open here means the book is gone, since otherwise this sensor is off. The timer is cancelled
    // so that it does not play the lid a second time.
    if (animSputnik->currentFrame() == kOpen) {
        dcSputnik.cancel();
        playLid();
    } else {
        after(kShrugSeconds, [] { gnome().nevi(); });
    }
}

void Satellite::takeBook() {
    sounds().playSound("Sopouchy/SputnikKnihaVzani01");
    record().vzalKnihu = true;
    if (imgKniha)
        imgKniha->setVisible(false);
    gnome().radost();
    sensors().disableSensor("Kniha");
    // The next tap can close the lid; the timer set in opened() goes on running meanwhile.
    sensors().enableSensor("Sputnik");
    Menu& menu = *global().guiMenu();
    if (states().Domek.vzalKnihu)
        menu.book().reset();
    menu.enableMenuByName(Menu::MENU_BOOK);
    dcDelay.replace(after(kMenuSeconds, [&menu] { menu.open(Motion::Animated); }));
}

void Satellite::playLid() const {
    auto& lid = dynamic_cast<TimelineMovie&>(*animSputnik->childAt(kLid));
    sendLabelsToScene(lid);
    lid.gotoAndPlay(1);
}

} // namespace q3::sopouchy
