/*
 * Runs the row of carried items beside the flute button and offers what is dropped over the scene
 * to the sensors there. The carried names live in the game state, their entries in `mItems`, and
 * whatever is being dragged, flute included, in `mDraggingItems`; adding and removing keep these
 * in step. A touch picks an item up, moves it and releases it, and an item that no one takes is
 * sent home. Items marked as touched have no slot, so the others close up around the gap.
 */
#include "game/gui/Inventory.h"

#include "assets/DesignArea.h"
#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/time/Tween.h"
#include "game/core/Global.h"
#include "game/core/GlobalHooks.h"
#include "game/core/Screen.h"
#include "game/core/SensorQuad.h"
#include "game/core/Sensors.h"
#include "game/core/sound/AtmoLoops.h"
#include "game/gnome/Skritek.h"
#include "state/Items.h"
#include "state/States.h"

#include <algorithm>
#include <ranges>

namespace q3 {

namespace {

/// Between neighbours, before scaling.
constexpr double kGap = 10;
constexpr double kSlideInFromY = -50;
constexpr double kHiddenY = -100;
/// Down to this stage y an item is let go over the bar, not over the scene.
constexpr double kBarDepth = 100;

/// The last element that matches, or `end()`.
template <class List, class Predicate>
auto findLast(List& list, Predicate matches) {
    const auto found = std::find_if(list.rbegin(), list.rend(), matches);
    // The base of a reverse iterator lies one past its element: a match at index 2 has base 3, and
    // `prev` leads back to 2.
    return found == list.rend() ? list.end() : std::prev(found.base());
}

/// The entry or flute button whose hit rectangle the touch began on.
Ref<IItem> itemOf(const Touch& touch) {
    const Ref<DisplayObject> target = touch.target();
    // The touch lands on the sensor, whose parent is the item; any other parent gives null.
    return target ? Ref(target->parent()).as<IItem>() : nullptr;
}

void stopSeedLoop(const IItem& item) {
    if (item.name() == Items::sem)
        global().atmoLoops().stopAtmoLoop(kSeedDragLoop, kSeedDragFadeSeconds);
}

void stopJingLoops(const IItem& item) {
    if (item.name() == Items::jing)
        for (const auto* loop : {"Psychobrouk/JinjangKurzor02", "Klicnice/JinjangKurzor02"})
            global().atmoLoops().stopAtmoLoop(loop, 1);
}

} // namespace

Inventory::Inventory() : mFletna(emplaceChild<Fletna>(*this)) {
    const Point stage = engine().stage().size();
    // The width counts only up to `kGameWidth`, and the larger of the two ratios decides.
    layOut(std::max(stage.y / kGameHeight, std::min(kGameWidth, stage.x) / 1840));
    touched.connect(scope(), [this](TouchEvent& event) { onTouch(event); });
}

Inventory::~Inventory() = default;

// The bar

void Inventory::onResize() {
    // Tweens under way aim at the old sizes and places, so they end before the new layout.
    mFletna->removeTweens();
    layOut(global().screen().scale());
    for (const auto& entry : mItems) {
        entry->stopTween();
        entry->setDefaultScale(mScale);
    }
    arrangeItems(Motion::AtOnce);
}

void Inventory::layOut(double stageScale) {
    const Screen& screen = global().screen();
    mScale = screen.scaleByDPI() * stageScale;
    // Must precede the lines below, which use the scaled width and height. At scale 2 and a base
    // width of 100, `baseX` is -10 - 100 = -110, which leaves the right edge at -10.
    mFletna->setDefaultScale(mScale);
    mFletna->baseX = -5 * mScale - mFletna->initWidth() / 2;
    mFletna->setX(mFletna->baseX);
    mYOpen = mFletna->height() / (screen.fullHD() ? 1.6 : 2) - 8 * mScale;
    // A hidden bar stays where it is; `show` will use the new `mYOpen`.
    if (!mIsHidden)
        setY(mYOpen);
    setX(engine().stage().size().x - mScale * 60 * (screen.ultraWide() ? 2 : 1));
}

void Inventory::show(Motion motion, Showing showing) {
    // While hiding is required, only a forced call gets through, and it lifts the requirement as
    // well.
    if (isHiddenRequired && showing != Showing::Forced)
        return;
    // Otherwise the slide of an earlier `hide` would go on pulling the bar away.
    removeTweens();
    arrangeItems(Motion::AtOnce);
    setVisible(true);
    setAlpha(1);
    if (motion == Motion::Animated) {
        setY(kSlideInFromY);
        tween(scope(), *this, 1).y(mYOpen).ease(Ease::Out);
    } else {
        setY(mYOpen);
    }
    mIsHidden = isHiddenRequired = false;
}

void Inventory::hide() {
    // Done even when the bar is hidden already; only the slide is not repeated.
    releaseAllDraggedItems();
    if (std::exchange(mIsHidden, true))
        return;
    removeTweens();
    tween(scope(), *this, 2).y(kHiddenY).ease(Ease::Out);
}

// Entries

Ref<Item> Inventory::addItem(std::string_view name, Point from, Motion motion, Row row, Grip grip) {
    Ref<Item> entry = emplaceChild<Item>(name);
    states().items.emplace_back(name);
    mItems.push_back(entry);
    entry->setPosition(from);
    entry->setDefaultScale(mScale);
    if (motion == Motion::Animated)
        fadeIn(*entry);
    if (row == Row::Arrange)
        arrangeItems(motion);
    if (grip == Grip::Held) {
        // Held without a finger: `isHeldBy` stays false, so moves are ignored until a touch begins
        // on it.
        mDraggingItems.emplace_back(entry);
        entry->setTouched(true);
    }
    return entry;
}

void Inventory::removeItem(std::string_view name, Motion motion, const IItem* only) {
    std::vector<std::string>& carried = states().items;
    const std::string id(name);
    // The name is dropped even when no entry matches. `only` restricts the entry alone, since
    // equal names are interchangeable.
    if (const auto last = findLast(carried, [&](const auto& other) { return other == id; });
        last != carried.end())
        carried.erase(last);

    const auto found = findLast(mItems, [&](const Ref<Item>& entry) {
        return entry->name() == id && (!only || entry.get() == only);
    });
    if (found == mItems.end())
        return;
    // A copy, because erasing from the list makes `found` unusable.
    const Ref<Item> entry = *found;
    releaseItemDragged(*entry);
    if (motion == Motion::AtOnce)
        return discard(entry);
    // Leaves the list at once, so that during the fade it takes no slot and `getItem` cannot
    // return it.
    std::erase(mItems, entry);
    entry->removeTweens();
    entry->setTouchable(false);
    tween(scope(), *entry, 1).alpha(0).ease(Ease::Out).then([entry] { entry->removeAndDispose(); });
}

void Inventory::removeAllByName(std::string_view name) {
    const std::string id(name);
    // Ends because `discard` takes each entry found out of `mItems`.
    while (const Ref<Item> entry = getItem(id))
        discard(entry);
    std::erase(states().items, id);
}

void Inventory::removeAll() {
    // Loops over a copy, as `discard` erases from `mItems`.
    for (const auto& entry : std::vector(mItems))
        discard(entry);
    states().items.clear();
}

Ref<Item> Inventory::getItem(std::string_view name) const {
    const auto found = findLast(mItems, [&](const Ref<Item>& entry) { return entry->name() == name; });
    return found == mItems.end() ? nullptr : *found;
}

// Fills the slots from the flute leftward, in list order. At scale 1, with a flute 100 wide and
// items of 60 and 40, `right` starts at -110, the first centre is -140, `right` moves to -180 and
// the second centre is -200.
void Inventory::arrangeItems(Motion motion) {
    const double gap = kGap * mScale;
    double right = -gap - mFletna->initWidth();
    for (const auto& entry : mItems) {
        if (entry->isTouched() || entry->alpha() == 0)
            continue;
        const Point slot{right - entry->initWidth() / 2, 0};
        entry->stopTween();
        if (motion == Motion::Animated)
            entry->moveTo(slot);
        else
            entry->setPosition(slot);
        right -= entry->initWidth() + gap;
    }
}

void Inventory::fadeIn(Item& entry) {
    // Not 0, which would cost it its slot.
    entry.setAlpha(0.01);
    tween(scope(), entry, 0.2).alpha(1).ease(Ease::Out);
}

// Leaves the names in the state alone; the callers remove those.
void Inventory::discard(const Ref<Item>& entry) {
    std::erase(mItems, entry);
    std::erase(mDraggingItems, entry);
    entry->removeAndDispose();
}

// Giving back

void Inventory::releaseItem(std::string_view name, std::optional<Point> from) {
    const Ref<Item> entry = getItem(name);
    if (!entry)
        return;
    entry->setVisible(true);
    // Without this, `arrangeItems` would pass over the entry as still touched and it would get no
    // slot.
    entry->release();
    entry->setPosition(from ? globalToLocal(*from) : global().getSkretAnim().getPosition(*this));
    fadeIn(*entry);
    arrangeItems();
}

void Inventory::releaseFletna() {
    mFletna->moveTo({mFletna->baseX, 0});
    mFletna->fadeIn();
}

void Inventory::releaseItemDragged(IItem& item) {
    // The argument may be reached through the very list element that is erased next, as in
    // `releaseAllDraggedItems`.
    const Ref<IItem> keepAlive(item);
    std::erase(mDraggingItems, keepAlive);
    stopSeedLoop(item);
    sendHome(item);
}

void Inventory::releaseItemDraggedByName(std::string_view name) {
    const auto found = findLast(
        mDraggingItems, [&](const Ref<IItem>& item) { return item->name() == name && item->isTouched(); });
    if (found != mDraggingItems.end())
        releaseItemDragged(**found);
}

void Inventory::releaseAllDraggedItems() {
    // Each call erases the item it is given, so the list shrinks to empty.
    while (!mDraggingItems.empty())
        releaseItemDragged(*mDraggingItems.back());
}

void Inventory::sendHome(IItem& item) {
    // Comes before arranging, which skips whatever is still marked as touched.
    item.onStopDrag();
    if (&item == mFletna.get())
        mFletna->moveTo({mFletna->baseX, 0});
    else
        arrangeItems();
}

// Dragging

bool Inventory::isDraggingItem(const IItem& item) const {
    return std::ranges::any_of(mDraggingItems, [&](const Ref<IItem>& held) { return held.get() == &item; });
}

bool Inventory::isDraggingItemByName(std::string_view name) const {
    return std::ranges::any_of(mDraggingItems, [&](const Ref<IItem>& held) { return held->name() == name; });
}

void Inventory::onTouch(const TouchEvent& event) {
    const auto forEach = [&](TouchPhase phase, auto action) {
        for (const Touch& touch : std::views::reverse(event.touches()))
            if (const Ref<IItem> item = touch.phase == phase ? itemOf(touch) : nullptr)
                action(*item, touch);
    };
    forEach(TouchPhase::Began, [this](IItem& item, const Touch& touch) { pickUp(item, touch); });
    // Once, after all pickups, so that the remaining items close the gaps.
    if (event.find(*this, TouchPhase::Began))
        arrangeItems();
    forEach(TouchPhase::Moved, [this](IItem& item, const Touch& touch) {
        // When a second finger takes an item, it becomes the holder, and the moves and the lifting
        // of the first no longer count.
        if (item.isHeldBy(touch))
            item.onDrag(touch.locationIn(*this));
    });
    forEach(TouchPhase::Ended, [this](IItem& item, const Touch& touch) {
        if (item.isHeldBy(touch))
            onItemReleased(item, touch);
    });
}

void Inventory::pickUp(IItem& item, const Touch& touch) {
    // An item that was added as held, or is taken over by another finger, is in the list already
    // and must not be entered twice.
    if (!isDraggingItem(item))
        mDraggingItems.emplace_back(item);
    item.onStartDrag(touch);
    addChild(item);
    onGlobalItemDrag(item);
}

void Inventory::onItemReleased(IItem& item, const Touch& touch) {
    const Ref<IItem> keepAlive(item);
    // Taken off the list before the offer, so that whatever handles the drop no longer finds it
    // being dragged. An item that is accepted does not go home and stays marked as touched,
    // without a slot, until it is released.
    std::erase(mDraggingItems, keepAlive);
    stopSeedLoop(item);
    if (!offer(item, touch))
        sendHome(item);
}

// True only when a sensor was hit and the global handler took the item; otherwise the caller sends
// it home.
bool Inventory::offer(IItem& item, const Touch& touch) {
    const Ref<Skritek> gnome = global().skritek();
    if (!gnome || !gnome->enabled())
        return false;
    // A y of exactly 100 still counts as the bar. Letting go there, or a cancelled touch, is a
    // quiet return without `ne`.
    if (touch.cancelled || touch.position.y <= kBarDepth) {
        stopJingLoops(item);
        return false;
    }
    const Ref<ISensor> target = global().sensors().hitTestSensor(touch.position);
    if (target && onGlobalItemReleased(item, *target))
        return true;
    gnome->ne();
    return false;
}

} // namespace q3
