/*
 * Runs the pond's end of the cable car by passing taps and timeline labels on to Ride, which shows
 * the car and its lever. A tap walks the gnome to the car, board hides him and starts the
 * departure clip, and labels from then on show the lever, make it ready and let the car leave.
 * Getting out goes through Ride as well and ends in jumpOut, which undoes what the tap and
 * boarding switched off.
 */
#include "scenes/yellow/mloci/PondCar.h"

#include "scenes/kit/Kit.h"
#include "scenes/yellow/mloci/DetailView.h"
#include "scenes/yellow/mloci/Layout.h"
#include "scenes/yellow/mloci/Newts.h"
#include "scenes/yellow/mloci/PondHalf.h"
#include "scenes/yellow/mloci/Ride.h"
#include "scenes/yellow/mloci/Song.h"
#include "state/States.h"

namespace q3::mloci {

namespace {

constexpr double kCarScale = 0.8;

/// Those that the car's tap and action switch off, and getting out switches on again.
constexpr std::string_view kWaterHotspots[] = {"Tahlo1", "Tahlo2", "Tahlo3", "Kruhy"};
constexpr std::string_view kWillowHeads[] = {"VrbakHlavaL", "VrbakHlavaR", "VrbakHlava"};

void setAll(std::span<const std::string_view> names, bool enabled) {
    for (const std::string_view name : names)
        sensors().setSensorEnabled(name, enabled);
}

} // namespace

PondCar::PondCar(ScriptedScene& scene, Container& middle) : Feature(scene) {
    mCar = make<ClipSlot>(Placement{{}, kCarScale});
    middle.addChild(mCar);
    // Ride gets the pond's holder here, before stand or arriveByCar asks it to show a car.
    feature<Ride>().useCarHolder(*mCar, Ride::Half::Pond);

    onTap("Lanovka", [this] { onTapCar(); });
    onAction("Lanovka", [this] { board(); });
    onLabel("PakaShow", [this] { feature<Ride>().showLever(); });
    onLabel("PakaMuze", [this] {
        feature<Ride>().readyAtPond();
        setCarHotspot(Cursor::Down, kCarHotspotTall);
    });
    onLabel("MlociVystup", [this](DisplayObject& sender) { getOutBy(sender); });
    onLabel("Vyskocil", [this] { jumpOut(); });
    onLabel("LanovkaDole", [this] { feature<Ride>().showCar("LanovkaStoji"); });
    onLabel("Odjizdi", [this] { feature<Ride>().leavePond(); });
    onLabel("PakaPryc", [this] { feature<Ride>().hideLever(); });
}

void PondCar::stand() {
    feature<Ride>().showCar("LanovkaStoji");
}

void PondCar::arriveByCar() {
    gnome().moveToWaypoint(kInCar);
    gnome().hide();
    feature<Ride>().showCar("LanovkaNaraz");
    // The gnome already sits in the car, so the next tap gets him out: hence the Down cursor and
    // the tall area, as when the lever is ready.
    setCarHotspot(Cursor::Down, kCarHotspotTall);
    setAll(kWaterHotspots, false);
}

void PondCar::onTapCar() {
    feature<DetailView>().show(false);
    Ride& ride = feature<Ride>();
    // With a ride clip the tap means getting out, and the return keeps the boarding steps below
    // from running.
    if (ride.hasRideClip()) {
        ride.getOutAtPond();
        touchFeedback().displayTouchCursor(Cursor::Down);
        return;
    }
    // Newts and willows are switched off before the walk, so that a tap on them can't interfere;
    // jumpOut switches them on again.
    feature<Newts>().disableAll();
    setAll(kWillowHeads, false);
    sensors().disableSensor("VrbakMladyHlava");
    gnome().walkToAndDo(kInCar, "Lanovka");
    touchFeedback().displayTouchCursor(Cursor::Up);
}

void PondCar::board() {
    feature<DetailView>().show(false);
    gnome().hide();
    camera().focusTo(pondCarView());
    camera().setFocusAC2(2, 3);
    feature<Ride>().showCar("LanovkaOdjezd");
    setAll(kWaterHotspots, false);
}

/// Another clip of the level sends the gnome out of the car.
void PondCar::getOutBy(DisplayObject& sender) {
    sender.removeAndDispose();
    camera().setZoomEnabled(true);
    // As by a tap on the car: the lever, shown or ready, would be left to push a car that has gone.
    feature<Ride>().getOutAtPond();
}

void PondCar::jumpOut() {
    setCarHotspot(Cursor::Up, kCarHotspotShort);
    camera().setZoomEnabled(true);
    gnome().show();
    // He was hidden inside the car, so he is given his depth by the stump before he is sent to
    // walk beside it.
    feature<PondHalf>().putGnomeAbove(feature<PondHalf>().stump());
    gnome().onSensorPressed(kBesideCar, Order::Forced);
    setAll(kWaterHotspots, true);
    setAll(kWillowHeads, true);
    // During the dance the newts stay off. The young willow's head is switched on below only if
    // the saved flag says it has grown.
    if (!feature<Song>().dancing())
        feature<Newts>().enableAll();
    if (states().Mloci.mladyVrbak)
        sensors().enableSensor("VrbakMladyHlava");
}

void PondCar::setCarHotspot(Cursor cursor, double height) {
    ISensor& car = hotspot("Lanovka");
    car.setCursor(cursor);
    // Only the height changes; position and width are taken over from the hotspot.
    car.setArea({car.x(), car.y(), car.width(), height});
}

} // namespace q3::mloci
