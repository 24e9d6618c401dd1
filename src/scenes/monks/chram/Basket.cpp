/*
 * Runs the gnome with the basket as a movie whose frames are places or passages. A touch picks a
 * route, `show` saves and displays its first frame, and the movie's labels call `advance` to take
 * the next entry from the queue. A zero or negative entry ends the chain: `handBack` brings back
 * the ordinary gnome, who has been waiting unseen. The saved `nuse` holds the frame, so that
 * `restore` can set the scene up again, while the queue itself is not saved.
 */
#include "scenes/monks/chram/Basket.h"

#include "scenes/kit/Kit.h"
#include "scenes/monks/chram/BasketRoutes.h"
#include "scenes/monks/chram/Channels.h"
#include "scenes/monks/chram/Layout.h"
#include "scenes/monks/chram/Props.h"
#include "scenes/monks/chram/Stove.h"
#include "scenes/monks/chram/Views.h"
#include "state/States.h"

namespace q3::chram {

namespace {

constexpr int kBasketStanding = 2;
constexpr int kBasketGone = 1;
constexpr int kLadderTimes = 15;

auto& record() {
    return states().Chram;
}

bool basketInAnthill() {
    return states().Mravenecnik.nuseZem;
}

} // namespace

Basket::Basket(ScriptedScene& scene, Props& props, Views& views)
    : Feature(scene), mProps(props), mViews(views) {
    onLabel({"Nuse2", "Nuse15"}, [this] { atHatchSide(); });
    onLabel("Nuse5", [this] { show(kAtBasketPlace); });
    onLabel("Nuse10", [this] {
        // Cleared before showing him, so that the next visit to the stove queues `kAtStove` and
        // not `kEmptying`.
        record().bobky = false;
        show(kAtStove);
    });
    onLabel({"Nuse7", "Nuse8", "Nuse11", "Nuse12", "Otoc27", "Otoc11"}, [this] {
        if (!mQueue.empty())
            advance();
    });
    onLabel("Nuse13", [this] {
        if (mProps.floorBasket)
            mProps.floorBasket->gotoAndStop(kBasketStanding);
        if (!basketInAnthill())
            sensors().enableSensor("Nuse");
        // Putting the basket down with nothing queued, as can follow a restore in `kPuttingDown`,
        // still has to hand over to the ordinary gnome. The entry made here also keeps `advance`
        // from reading an empty queue.
        if (mQueue.empty())
            mQueue.push_back(-kBasketPlace);
        advance();
    });
    onLabel("KMrav", [this] { goDown(); });
    onAction("Nuse", [this](int waypoint) { takeBasket(waypoint); });
    onRelease("Nuse", [this] { touchBasket(); });
}

bool Basket::exists() {
    return record().nuse > 0 && !basketInAnthill();
}

int Basket::frame() const {
    return mProps.basketGnome ? mProps.basketGnome->currentFrame() : kNoBasketGnome;
}

bool Basket::atStove() const {
    return frame() == kAtStove;
}

// Only the alpha hides him in the end: he stays enabled and visible, and `handBack` sets the alpha
// to 1 again. `hide` runs first so that the settings after it have the last word.
void Basket::hideGnome() {
    Skritek& hidden = gnome();
    hidden.hide();
    hidden.setEnabled(true);
    hidden.setVisible(true);
    hidden.setAlpha(0);
}

void Basket::restore() {
    if (basketInAnthill())
        return;
    if (record().nuse <= 0) {
        if (mProps.floorBasket)
            mProps.floorBasket->gotoAndStop(kBasketStanding);
        return;
    }
    // A save made during `kCarryingHome` (13) comes back as `kAtBasketPlace` (6), and the record
    // is corrected to match.
    const int shown = restoredBasketFrame(record().nuse);
    record().nuse = shown;
    if (Props::present(mProps.basketGnome, "Skritek"))
        mProps.basketGnome->jumpToFrame(shown);
    hideGnome();
    if (const auto waypoint = parkedWaypoint(shown))
        gnome().moveToWaypoint(*waypoint);
}

void Basket::show(int shown) {
    // Saved before anything else, so a zero or negative entry also makes `exists` false before the
    // hand-over.
    record().nuse = shown;
    if (shown <= 0)
        return handBack(shown);
    Stove& stove = feature<Stove>();
    if (shown == kAtStove || shown == kEmptying) {
        if (record().pec != "O")
            stove.openDoor();
        // The record keeps `kEmptying`, but the movie waits at `kAtStove` until `emptyIntoStove`
        // moves it on.
        shown = kAtStove;
    }
    if (shown == kLeavingStove && record().pec == "O")
        stove.closeDoor();
    if (shown == kOutOfHatch)
        feature<Channels>().startSteps(kLadderSound, kLadderTimes);
    if (Props::present(mProps.basketGnome, "Skritek"))
        mProps.basketGnome->jumpToFrame(shown);
}

// An entry of -7 puts the gnome at `kBasketPlace` and then has him act as if sensor 7 was pressed;
// 0 leaves him standing there. He is placed first because the walk starts from that waypoint.
void Basket::handBack(int shown) {
    mQueue.clear();
    Skritek& ordinary = gnome();
    ordinary.show();
    ordinary.moveToWaypoint(kBasketPlace, -1, kLeft);
    ordinary.setAlpha(1);
    if (shown < 0)
        ordinary.onSensorPressed(-shown);
    if (mProps.basketGnome)
        mProps.basketGnome->gotoAndStop(kNoBasketGnome);
    mViews.putGnomeBelowHatch2();
}

// The queue must not be empty. The entry is taken off before it is shown, since `show` may clear
// the queue through `handBack`.
void Basket::advance() {
    const int next = mQueue.front();
    mQueue.pop_front();
    show(next);
}

void Basket::atHatchSide() {
    show(kAtHatchSide);
    floors::enable(floors::kCellarWalks);
    floors::enable(floors::kCellarTools);
    sensors().enableSensor("P24");
    // Comes last, or the enabling above would undo it.
    if (record().skret >= kGone)
        sensors().disableSensor("P24");
}

void Basket::route(std::string_view hotspot, int cont) {
    const int current = frame();
    const auto passages = basketRoute(current, hotspot, record().bobky, cont);
    // In the middle of a passage there is no route, and the running queue is left as it is.
    if (!passages)
        return;
    if (current == kAtStove)
        feature<Stove>().closeOpenDoor();
    mQueue.clear();
    // From `kAtHatchSide` to "P22" with an empty basket this shows 16 and queues 8 and 9.
    show(passages->show);
    mQueue.insert(mQueue.end(), passages->then.begin(), passages->then.end());
}

void Basket::walkTouch(std::string_view hotspot, int waypoint) {
    if (hotspot == "P28" && record().fouka)
        return gnome().ne();
    if (waypoint == kInHatch1)
        touchFeedback().displayTouchCursor(Cursor::Down, Repeat::Suppressed);
    else if (hotspot == "Vchod")
        touchFeedback().displayTouchCursor(Cursor::Left, Repeat::Suppressed);
    // Targets are queued negated, to tell them from frames; `handBack` turns the sign round again.
    // "Vchod" and "P24" have fixed targets in place of the touched waypoint.
    int cont = -waypoint;
    if (hotspot == "Vchod")
        cont = -kDoor;
    else if (hotspot == "P24")
        cont = -kFlaskPlace;
    route(hotspot, cont);
}

// Works only from the two places named here; from any other frame the touch changes nothing.
void Basket::touchStove() {
    const int stove = record().bobky ? kEmptying : kAtStove;
    if (frame() == kAtBasketPlace) {
        mQueue.clear();
        show(kToStoveSide);
        mQueue.assign({kReachingStove, stove});
    } else if (frame() == kAtHatchSide) {
        mQueue.clear();
        show(kHatchToStove);
        mQueue.assign({kReachingStove, stove});
    }
}

void Basket::emptyIntoStove() {
    if (record().bobky && mProps.basketGnome)
        mProps.basketGnome->jumpToFrame(kEmptying);
}

void Basket::takeBasket(int waypoint) {
    if (basketInAnthill() || waypoint != kBasketPlace)
        return;
    if (!gnome().enabled())
        return gnome().ne();
    sensors().disableSensor("Nuse");
    if (mProps.floorBasket)
        mProps.floorBasket->gotoAndStop(kBasketGone);
    // The place is saved, not the passage `kPickingUp` that the movie plays, so a restore finds
    // him already holding the basket.
    record().nuse = kAtBasketPlace;
    if (mProps.basketGnome)
        mProps.basketGnome->jumpToFrame(kPickingUp);
    hideGnome();
}

void Basket::touchBasket() {
    if (basketInAnthill())
        return;
    actAt(kBasketPlace, "Nuse");
}

void Basket::goDown() {
    if (exists()) {
        // The anthill's record takes over the basket, full or empty, only if he carries it down.
        states().Mravenecnik.nuse = 1;
        states().Mravenecnik.bobky = record().bobky;
    }
    global().zatmeni(Fade::ToBlack, 1.5, {}, kDownCorridor);
    atmoLoops().stopAllAtmoLoop(2);
    sounds().stopLastLongChanels(1.5);
    Channels& channels = feature<Channels>();
    channels.stopLong(1.5);
    channels.stopSteps(1.5);
}

} // namespace q3::chram
