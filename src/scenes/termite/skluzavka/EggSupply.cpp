/*
 * Runs the gnome's side of the puzzle, from the pull of a lever to the egg let go over the chute.
 * Clip labels carry the control: a lever's label plays a spark, the spark's label calls flip(),
 * and lever 4 sets the termite eating. eaten() hands the eaten egg's index to mVajcoSere, which
 * picks the pooped clip to play, and pooped() keeps that clip in objVajcoVysrane until drop()
 * gives the egg to EggRoll. The flap positions live in the state record, where EggRoll reads them,
 * and its locks decide whether flip() may change them.
 */
#include "scenes/termite/skluzavka/EggSupply.h"

#include "engine/core/Log.h"
#include "engine/input/TouchEvent.h"
#include "game/core/GameRoot.h"
#include "game/core/camera/Camera.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/skluzavka/Chute.h"
#include "scenes/termite/skluzavka/EggRoll.h"
#include "scenes/termite/skluzavka/VajcoPad.h"
#include "state/States.h"

#include <fmt/format.h>

namespace q3::skluzavka {

namespace {

constexpr double kFirstEggIn = 2;
constexpr double kFirstEggInSpread = 10;
constexpr double kEggInPause = 2;
constexpr double kEggInSpread = 20;
constexpr int kTermiteIdle = 1;
constexpr int kTermiteEating = 2;
constexpr std::string_view kPickUpSound = "Skluzavka/VajDopad04v";
constexpr int kPickUpVariants = 3;
constexpr std::string_view kEgg = "Vajco";
constexpr std::string_view kLevers[] = {"Tahlo1", "Tahlo2", "Tahlo3", "Tahlo4"};
constexpr Shot kChuteShot{0.9110320284697508, -0.9999957049778715, 0.13961514792107219};
constexpr double kChutePanSlowness = 6;
constexpr double kChuteZoomSlowness = 9;

/// Keeps the movies that clips place, in the order they come.
void collect(std::vector<Ref<TimelineMovie>>& list, DisplayObject& object) {
    if (auto* movie = asMovie(&object))
        list.emplace_back(movie);
}

// An empty list gives 0, which is no valid index there, so callers still compare with the size.
// With 4 entries a draw of 0.6 gives 2.4 and so 2; the upper bound catches a draw of 1.
int randomIndex(std::size_t count) {
    return count == 0 ? 0 : std::min(static_cast<int>(rng().next() * count), static_cast<int>(count) - 1);
}

} // namespace

EggSupply::EggSupply(ScriptedScene& scene, Clips& clips, EggRoll& roll)
    : Feature(scene), mClips(clips), mRoll(roll) {
    onPlaced({"VajcoIn0", "VajcoIn1", "VajcoIn2", "VajcoIn3", "VajcoIn4"},
             [this](DisplayObject& egg) { collect(mVajcaIn, egg); });
    // This list and the pooped one are filled in order of arrival and read by the same index, so
    // their clips have to be placed in matching order.
    onPlaced({"Vajco1Zrani", "Vajco2Zrani", "Vajco3Zrani", "Vajco4Zrani"},
             [this](DisplayObject& egg) { collect(mVajcaZrani, egg); });
    onPlaced({"Vysrane1", "Vysrane2", "Vysrane3", "Vysrane4"},
             [this](DisplayObject& egg) { collect(mVajcaVysrane, egg); });
    onPlaced("TermitZravy", [this](DisplayObject& termite) { animTermitZravy = asMovie(&termite); });
    for (int n = 0; n < 3; ++n)
        onPlaced(fmt::format("Vyboj{}", n + 4),
                 [this, n](DisplayObject& spark) { mLeverSparks.at(n) = asMovie(&spark); });
    onPlaced("Vyboj1Holder",
             [this](DisplayObject& holder) { animVyboj1 = dynamic_cast<Container*>(&holder); });

    onLabel("Pred", [](DisplayObject& sender) {
        if (auto* egg = asMovie(&sender))
            egg->stop();
    });
    onLabel("Zere", [this] {
        if (mVajcoNaSezrani < static_cast<int>(mVajcaZrani.size()))
            mVajcaZrani.at(mVajcoNaSezrani)->play();
    });
    onLabel("Sezrany", [this] { eaten(); });
    onLabel("Vyprd", [this] {
        if (mVajcoSere < static_cast<int>(mVajcaVysrane.size()))
            mVajcaVysrane.at(mVajcoSere)->play();
        else
            q3::log("[Skluzavka] no pooped egg {} has been placed", mVajcoSere);
    });
    onLabel("Vysrane", [this](DisplayObject& egg) { pooped(egg); });
    onLabel("Zere2", [this] { fedAgain(false); });
    onLabel("Sezral", [this] { fedAgain(true); });
    onLabel("Tahlo1", [this] { flipBySpark(0); });
    onLabel("Tahlo2", [this] { flipBySpark(1); });
    onLabel("Tahlo3", [this] { flipBySpark(2); });
    onLabel("Tahlo4", [this] {
        // A closed hotspot stands for no egg waiting. While one still waits, the termite is not
        // fed, so at most one pooped egg is on offer.
        if (!sensors().getSensor(kEgg)->enabled()) {
            if (TimelineMovie* termite = placed(animTermitZravy, "TermitZravy"))
                termite->gotoAndStop(kTermiteEating);
        } else {
            gnome().nevi();
        }
    });
    onLabel("Vyboj4", [this] { flip(0); });
    onLabel("Vyboj5", [this] { flip(1); });
    onLabel("Vyboj6", [this] { flip(2); });
    // EggRoll plays the sparks of these names as the egg passes the flaps; each label adds a new
    // Vyboj1 to the holder.
    onLabel({"Vyboj4B", "Vyboj5B", "Vyboj6B"}, [this] {
        if (animVyboj1)
            animVyboj1->addChild(assets().getTimelineObject("Vyboj1"));
        else
            q3::log("[Skluzavka] no spark holder has been placed");
    });

    onPress(kEgg, [this](const Touch& touch) { pickUp(touch); });
    onTouch(kEgg, [this](TouchEvent& event) { drag(event); });
    onRelease(kEgg, [this](const Touch& touch) {
        if (dragging())
            drop(touch);
    });
    for (int n = 0; n < 4; ++n) {
        onPress(kLevers[n], [this, n] { hold(*sensors().getSensor(kLevers[n])); });
        onTouch(kLevers[n], [this, n](TouchEvent& event) { pull(event, n); });
        onRelease(kLevers[n], [this] { letGo(); });
    }
    onDispose([this] {
        dcVajcaIn.cancel();
        if (mClips.draggedEgg)
            mClips.draggedEgg->removeAndDispose();
    });
}

void EggSupply::start() {
    mVajcoNaSezrani = randomIndex(mVajcaZrani.size());
    if (mVajcoNaSezrani < static_cast<int>(mVajcaZrani.size()))
        mVajcaZrani.at(mVajcoNaSezrani)->gotoAndStop("Pred");
    dcVajcaIn.start(scope(), kFirstEggIn + kFirstEggInSpread * rng().next());
}

void EggSupply::showFlaps() {
    const StatesSkluzavka& record = states().Skluzavka;
    const int positions[] = {record.klapka1, record.klapka2, record.klapka3};
    // Position 1 is skipped, so this suits freshly placed flaps and turns none back to the start.
    // Position 2 shows frame 15, and flap 3 at 6 shows frame 75.
    for (std::size_t n = 0; n < 3; ++n)
        if (positions[n] > 1)
            if (TimelineMovie* flap = placed(mClips.flaps.at(n), "a flap"))
                flap->gotoAndStop(flapFrame(positions[n]));
}

void EggSupply::enableHotspots() {
    for (const std::string_view lever : kLevers)
        sensors().enableSensor(lever);
    // The Tahlo4 label reads this hotspot as the sign of a waiting egg, so it must stay closed
    // without one.
    if (eggWaits())
        sensors().enableSensor(kEgg);
}

void EggSupply::disableHotspots() {
    for (const std::string_view lever : kLevers)
        sensors().disableSensor(lever);
    sensors().disableSensor(kEgg);
}

/// The background eggs come in only while the chute is free.
void EggSupply::onVajcoIn(bool force) {
    // Force overrides the rolling egg but not an empty list. The countdown is set again in either
    // case; otherwise one skipped turn would end the arrivals.
    if ((force || !mRoll.rolling()) && !mVajcaIn.empty()) {
        mLastVajcoIn = drawOther(static_cast<int>(mVajcaIn.size()), mLastVajcoIn, rng().next());
        mVajcaIn.at(mLastVajcoIn)->play();
    }
    scheduleVajcoIn();
}

void EggSupply::scheduleVajcoIn() {
    dcVajcaIn.start(scope(), kEggInPause + kEggInSpread * rng().next());
}

/// The next egg of the row comes forward.
void EggSupply::eaten() {
    // Saved before the next draw, because the pooped clip plays later, when mVajcoNaSezrani
    // already names the next egg.
    mVajcoSere = mVajcoNaSezrani;
    if (mVajcaZrani.empty())
        return;
    mVajcoNaSezrani = drawOther(static_cast<int>(mVajcaZrani.size()), mVajcoNaSezrani, rng().next());
    mVajcaZrani.at(mVajcoNaSezrani)->play();
}

void EggSupply::pooped(DisplayObject& egg) {
    objVajcoVysrane = asMovie(&egg);
    // With the gnome elsewhere the hotspot stays closed; enableHotspots() opens it later, as
    // eggWaits() is true from now on.
    if (gnome().WPCurrentId() == kPlatform)
        sensors().enableSensor(kEgg);
}

void EggSupply::fedAgain(bool always) {
    // Zere2 sends the termite to rest only if an egg already waits, Sezral in either case.
    if (!always && !eggWaits())
        return;
    // The pending arrival is dropped because onVajcoIn() sets the next one itself.
    dcVajcaIn.cancel();
    onVajcoIn(true);
    if (TimelineMovie* termite = placed(animTermitZravy, "TermitZravy"))
        termite->gotoAndStop(kTermiteIdle);
}

bool EggSupply::dragging() const {
    return mClips.draggedEgg && mClips.draggedEgg->visible();
}

void EggSupply::pickUp(const Touch& touch) {
    if (!objVajcoVysrane)
        return;
    // Hidden but still remembered, so that drop() can show it again if the egg misses the mouth.
    objVajcoVysrane->setVisible(false);
    Image& egg = *mClips.draggedEgg;
    egg.setPosition(touch.locationIn(global().quenlithRoot()));
    egg.setVisible(true);
    camera().disableZoomImmediate();
    sounds().playSoundVariation(kPickUpSound, kPickUpVariants);
}

void EggSupply::drag(TouchEvent& event) {
    if (!dragging())
        return;
    for (const Touch& touch : event.touches())
        if (touch.phase == TouchPhase::Moved) {
            mClips.draggedEgg->setPosition(touch.locationIn(global().quenlithRoot()));
            return;
        }
}

void EggSupply::drop(const Touch& touch) {
    camera().setZoomEnabled(true);
    mClips.draggedEgg->setVisible(false);
    // Measured in the front layer, whose units startLabel() expects, while the dragged egg is
    // placed in those of the global root.
    const Point at = touch.locationIn(*mClips.front);
    const std::optional<std::string_view> label =
        mRoll.rolling() ? std::nullopt : startLabel(at, states().Skluzavka.klapka3);
    if (!label) {
        if (objVajcoVysrane)
            objVajcoVysrane->setVisible(true);
        gnome().ne();
        return;
    }
    // Has to come before start(): the new egg's sound() overwrites the channels, and the old stems
    // could then no longer be stopped from here.
    mRoll.stopStems();
    camera().focusTo(kChuteShot);
    camera().setFocusAC2(kChutePanSlowness, kChuteZoomSlowness);
    mRoll.start(*label);
    // Its first frame shows nothing; shown again, it can be seen when it is next pooped out.
    if (objVajcoVysrane) {
        objVajcoVysrane->gotoAndStop(1);
        objVajcoVysrane->setVisible(true);
    }
    // With the pointer empty and the hotspot closed, lever 4 can feed the termite again.
    objVajcoVysrane = nullptr;
    sensors().disableSensor(kEgg);
}

void EggSupply::hold(ISensor& lever) {
    mTaha = &lever;
    camera().disableZoomImmediate();
}

/// Only a finger that moves down pulls the lever.
void EggSupply::pull(TouchEvent& event, int lever) {
    // mTaha is empty once the lever has been pulled, so one press gives one pull however far the
    // finger moves.
    if (!mTaha || mTaha->name() != kLevers[lever])
        return;
    for (const Touch& touch : event.touches()) {
        if (touch.phase != TouchPhase::Moved)
            continue;
        if (touch.position.y > touch.previousPosition.y) {
            if (TimelineMovie* clip = placed(mClips.levers.at(static_cast<std::size_t>(lever)), "a lever"))
                clip->play();
            mTaha = nullptr;
        }
        return;
    }
}

void EggSupply::letGo() {
    mTaha = nullptr;
    camera().setZoomEnabled(true);
}

void EggSupply::flipBySpark(int lever) {
    if (TimelineMovie* spark = placed(mLeverSparks.at(static_cast<std::size_t>(lever)), "a lever's spark"))
        spark->play();
}

/// A spark turns its flap on, unless the egg is passing it.
void EggSupply::flip(int flap) {
    // A refused flip leaves both the record and the clip as they are, so the two stay in
    // agreement.
    if (mRoll.locked.at(static_cast<std::size_t>(flap)))
        return;
    StatesSkluzavka& record = states().Skluzavka;
    int& position = flap == 0 ? record.klapka1 : flap == 1 ? record.klapka2 : record.klapka3;
    // Flap 3 goes from 6 back to 1, the others from 2 back to 1. The record changes at once,
    // before the clip has moved, so EggRoll's next step already follows the new position.
    position = flap == 2 ? turned(position) : flipped(position);
    if (TimelineMovie* clip = placed(mClips.flaps.at(static_cast<std::size_t>(flap)), "a flap"))
        clip->play();
}

} // namespace q3::skluzavka
