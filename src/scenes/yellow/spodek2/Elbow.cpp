/*
 * Moves a single elbow between three places and the item bar, and keeps pictures, hotspots, steam,
 * water and the saved place in step with it. A touch on the occupied place becomes a held
 * inventory item in pullOut(); follow() and letGo() pass the finger's movement and release on to
 * it. A drag from the bar starts in onDragFromBar() instead. Both ways end in accept(), which
 * hands a valid target to settle(). The saved record, not a member, says where the elbow is.
 */
#include "scenes/yellow/spodek2/Elbow.h"

#include "engine/display/Image.h"
#include "engine/input/TouchEvent.h"
#include "game/gui/Item.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/spodek2/ListeningSpots.h"
#include "scenes/yellow/spodek2/Periscope.h"
#include "scenes/yellow/spodek2/Reservoir.h"
#include "scenes/yellow/spodek2/SteamLeaks.h"
#include "scenes/yellow/spodek2/TubMonkey.h"
#include "scenes/yellow/spodek2/Walkways.h"
#include "state/States.h"

namespace q3::spodek2 {

namespace {

struct PlaceRow {
    std::string_view hotspot;
    std::string_view image;
    Point at;
    std::string_view name;
};

// The rows follow the order of ElbowPlace from 1 on: row() subtracts one and accept() adds it
// again. A drop on Trubka3 is found at index 2 and gives 3, AtVessel.
constexpr PlaceRow kPlaces[] = {
    {"Trubka1", "Spodek2/Spodek2Main/Koleno1", {530, 316}, "Koleno1"},
    {"Trubka2", "Spodek2/Spodek2Main/Koleno2", {530, 267}, "Koleno2"},
    {"Trubka3", "Spodek2/Spodek2Main/Koleno2", {1320, 425}, "Koleno3"},
};

constexpr std::string_view kPicked = "Spodek2/TrubkaVzani01";
constexpr std::string_view kPlaced = "Spodek2/TrubkaUmisteni01";

// Not for Carried: its value 0 would index before the start of the table, so callers check for it
// first.
const PlaceRow& row(ElbowPlace place) {
    return kPlaces[place - 1];
}

auto& record() {
    return states().Spodek2;
}

// The third place can take the elbow only when record().chobot is set; otherwise this call also
// closes it.
void enableFreePlaces() {
    sensors().enableSensors({"Trubka1", "Trubka2"});
    sensors().setSensorEnabled("Trubka3", record().chobot);
}

} // namespace

Elbow::Elbow(ScriptedScene& scene, SteamLeaks& leaks, Reservoir& reservoir, ListeningSpots& listening,
             TubMonkey& monkey)
    : Feature(scene), mLeaks(leaks), mReservoir(reservoir), mListening(listening), mMonkey(monkey) {
    for (const ElbowPlace place : {AtTub, AtDrain, AtVessel}) {
        Ref<Container>& picture = mPictures.at(place - 1);
        picture = make<Container>();
        picture->addChild(assets().getImage(row(place).image));
        picture->setName(row(place).name);
        picture->setPosition(row(place).at);
        picture->setVisible(false);
        onTouch(row(place).hotspot, [this, place](TouchEvent& event) {
            const ISensor& spot = hotspot(row(place).hotspot);
            // Cursor::Button marks the place that holds the elbow: show() sets it and pullOut()
            // puts it back to Auto. A touch that begins on an empty place therefore pulls nothing
            // out.
            if (const Touch* began = event.find(spot, TouchPhase::Began);
                began && spot.cursor() == Cursor::Button)
                pullOut(place, *began);
            else if (const Touch* moved = event.find(spot, TouchPhase::Moved))
                follow(*moved);
            else if (const Touch* ended = event.find(spot, TouchPhase::Ended))
                letGo(*ended);
        });
    }
    onPickUp(Items::trubka, [this] { onDragFromBar(); });
    onDrop(Items::trubka, [this](const Drop& drop) { return accept(drop.target.name()); });
}

Elbow::~Elbow() = default;

Container& Elbow::picture(ElbowPlace place) const {
    return *mPictures.at(place - 1);
}

ElbowPlace Elbow::place() {
    return static_cast<ElbowPlace>(record().trubka);
}

void Elbow::resume(bool onPlatform) {
    if (place() != Carried)
        show(place(), onPlatform);
}

void Elbow::show(ElbowPlace at, bool enabled) const {
    picture(at).setVisible(true);
    ISensor& spot = hotspot(row(at).hotspot);
    spot.setCursor(Cursor::Button);
    spot.setEnabled(enabled);
}

// While the elbow is being dragged, the places open as targets; while it sits in one, that place
// opens as the source. If it just lies in the bar, none opens.
void Elbow::offerPlaces() const {
    if (inventory().isDraggingItemByName(Items::trubka))
        enableFreePlaces();
    else if (place() != Carried)
        sensors().enableSensor(row(place()).hotspot);
}

void Elbow::closePlaces() {
    sensors().disableSensors({"Trubka1", "Trubka2", "Trubka3"});
}

void Elbow::pullOut(ElbowPlace from, const Touch& touch) {
    const Point at = touch.locationIn(inventory());
    inventory().releaseAllDraggedItems();
    mDragged = inventory().addItem(Items::trubka, at, Motion::AtOnce, Row::Leave, Grip::Held);
    mDragged->onStartDrag(touch);
    sounds().playSound(kPicked);

    const bool onPlatform = feature<Walkways>().onPlatform();
    // The elbow at the tub or the drain keeps the Pipe leak shut, so taking it away starts that
    // leak and ends the Trunk one. settle() does the reverse. At the vessel it has no part in the
    // leaks and only blocks the Chobot hotspot.
    if (from == AtVessel) {
        sensors().setSensorEnabled("Chobot", onPlatform && record().chobot);
    } else {
        mLeaks.setBlowing(SteamLeaks::Pipe, true);
        mLeaks.setBlowing(SteamLeaks::Trunk, false);
    }
    if (from == AtTub)
        mListening.withdrawRight();
    // mFilled is set when settle() started the filling during this visit. An elbow that was
    // already at the drain on arrival leaves it false, and then the inflow is stopped instead.
    if (from == AtDrain && mFilled)
        mReservoir.stopFillingHere();
    else if (from == AtDrain)
        mReservoir.stopInflow();

    picture(from).setVisible(false);
    ISensor& spot = hotspot(row(from).hotspot);
    spot.setCursor(Cursor::Auto);
    camera().disableZoomImmediate();
    record().trubka = Carried;
    // This call closes Trubka3 while record().chobot is unset, so the setEnabled() after it must
    // stay last to keep the place of origin open.
    if (onPlatform)
        enableFreePlaces();
    // Either way it may go back where it came from.
    spot.setEnabled(onPlatform);
}

void Elbow::follow(const Touch& touch) const {
    // Other fingers on the same hotspot are ignored. The item's parent sets the coordinates it is
    // moved in.
    if (mDragged && mDragged->isHeldBy(touch))
        mDragged->onDrag(touch.locationIn(*mDragged->parent()));
}

void Elbow::letGo(const Touch& touch) {
    // mDragged is emptied before the inventory handles the release, and the local reference keeps
    // the item alive during that call.
    if (const Ref<IItem> dragged = std::exchange(mDragged, nullptr); dragged && dragged->isHeldBy(touch))
        inventory().onItemReleased(*dragged, touch);
}

void Elbow::onDragFromBar() {
    sounds().playSound(kPicked);
    if (feature<Walkways>().onPlatform())
        enableFreePlaces();
}

bool Elbow::accept(std::string_view target) {
    // All places close whatever the target is; on success settle() opens the chosen one again
    // through show().
    closePlaces();
    // Undoes the zoom lock from pullOut(), unless the open periscope still needs it.
    camera().setZoomEnabled(!feature<Periscope>().isOpen());
    mDragged = nullptr;
    const auto found = std::ranges::find(kPlaces, target, &PlaceRow::hotspot);
    if (found == std::end(kPlaces)) {
        inventory().releaseItemDraggedByName(Items::trubka);
        gnome().nevi();
        return false;
    }
    settle(static_cast<ElbowPlace>(found - std::begin(kPlaces) + 1));
    return true;
}

void Elbow::settle(ElbowPlace at) {
    if (at != AtVessel)
        mLeaks.setBlowing(SteamLeaks::Pipe, false);
    if (at == AtTub && record().chobot)
        mLeaks.setBlowing(SteamLeaks::Trunk, true);
    sounds().playSound(kPlaced);
    picture(at).setVisible(true);
    // Entering P3 normally opens the right listening spot. If he already stands there, no such
    // event comes, so it is offered here.
    if (at == AtTub && gnome().isStandingAt(kLadderTop))
        mListening.offerRight();
    inventory().removeItem(Items::trubka, Motion::AtOnce);
    if (at == AtVessel)
        sensors().disableSensor("Chobot");
    show(at, true);
    record().trubka = at;
    if (at == AtTub) {
        mMonkey.refill();
        mReservoir.stopInflow();
    } else if (at == AtDrain) {
        mReservoir.startFilling();
        mFilled = true;
    }
}

} // namespace q3::spodek2
