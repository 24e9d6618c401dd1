/*
 * Runs the Jing-Jang item from its arrival in the bar to its removal, and the ghost that a drop
 * calls up. mItem is set while the scene holds the item, and its touchable flag doubles as the
 * sign that it is not on its way out. A drop hides the item and lowers the sounds; the JingEnd
 * label later undoes both.
 */
#include "scenes/yellow/klicnice/JingJang.h"

#include "game/gui/Item.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/klicnice/Chamber.h"
#include "scenes/yellow/klicnice/Rope.h"
#include "state/States.h"

#include <numbers>

namespace q3::klicnice {

namespace {

constexpr std::string_view kDragLoop = "Klicnice/JinjangKurzor02";
constexpr std::string_view kAntennaSounds = "Tyk";
constexpr double kLoopFade = 1;
constexpr double kTurnSeconds = 6;
constexpr double kFadeAwaySeconds = 2;
/// The ghost's own point that lands on the drop.
constexpr Point kGhostOrigin{450, 360};
constexpr Point kGhostGoal{540, 120};
constexpr double kGhostFlight = 1.5;
/// Where the item flies back into the bar from, on the stage.
constexpr Point kReturnFrom{660, 500};

// True from the beetle's gift until the key is taken; after that the item is not given again.
bool given() {
    const auto& records = states();
    return records.Psychobrouk.dostalJing && !records.Klicnice.vzalKlic;
}

} // namespace

JingJang::JingJang(ScriptedScene& scene, Chamber& chamber, Rope& rope)
    : Feature(scene), mChamber(chamber), mRope(rope), mGhost(scene) {
    onPickUp(Items::jing, [] { atmoLoops().playAtmoLoop(kDragLoop, 1, kLoopFade); });
    onDrop(Items::jing, [this](const Drop& dropped) { return drop(dropped); });
    onLabel("JingEnd", [this] { ghostGone(); });
    // An item still held when the scene goes is taken out of the bar, along with its endless spin
    // and drag loop.
    onDispose([this] {
        if (held())
            removeJing();
    });
}

void JingJang::take() {
    if (const Ref<Item> item = inventory().getItem(Items::jing))
        hold(item);
    else if (given())
        hold(inventory().addItem(Items::jing));
}

void JingJang::giveForFade() {
    if (!given())
        return;
    hold(inventory().addItem(Items::jing, {}, Motion::AtOnce));
}

bool JingJang::touchable() const {
    return mItem && mItem->touchable();
}

void JingJang::setUntouchable() {
    if (mItem)
        mItem->setTouchable(false);
}

void JingJang::setAlpha(double alpha) {
    if (mItem)
        mItem->setAlpha(alpha);
}

void JingJang::fadeAway() {
    if (!touchable())
        return;
    // Set before the fade starts, so that a second call returns early and drop() refuses the item
    // during these two seconds.
    mItem->setTouchable(false);
    animate(*mItem, kFadeAwaySeconds).alpha(0).then([this] { removeJing(); });
}

void JingJang::removeJing() {
    if (!mItem)
        return;
    // The spin repeats forever, so it has to be ended here before the item is let go.
    mItem->removeTweens();
    inventory().removeItem(Items::jing, Motion::AtOnce, mItem.get());
    inventory().arrangeItems();
    atmoLoops().stopAtmoLoop(kDragLoop, kLoopFade);
    // Cleared last, because the removal above still needs the pointer; from here on a repeated
    // call does nothing.
    mItem = nullptr;
}

/// Spins for as long as the scene holds it.
void JingJang::hold(const Ref<Item>& item) {
    mItem = item;
    animate(*item, kTurnSeconds).rotation(2 * std::numbers::pi).repeat(Tween::kForever);
}

/// Wherever it lands, unless the gnome is about to take the key or climb out.
bool JingJang::drop(const Drop& dropped) {
    if (!touchable() || mRope.busy())
        return false;
    atmoLoops().stopAtmoLoop(kDragLoop, kLoopFade);
    music().volumeMusic(0.1, 4);
    assets().setSoundGroupVolume(kAntennaSounds, 0.5);
    camera().setZoomEnabled(false);
    camera().setFocusAC2(1, 1.2);
    camera().focusTo(kWholeScene);

    Container& layer = mChamber.layer();
    const DisplayObject& item = dropped.item;
    const Point at = layer.globalToLocal(item.parent()->localToGlobal(item.position()));
    // Offsets the trail so that the ghost's origin lands on the drop: for a drop at (700, 500) the
    // trail starts at (250, 140), and adding (450, 360) gives the drop again.
    mGhost.show(layer, "DuchJing",
                {.spirit = {kGhostOrigin}, .trail = {at - kGhostOrigin}, .upScale = 1, .fps = 12});
    animate(mGhost.trail(), kGhostFlight).position(kGhostGoal).ease(Ease::InOut);
    // Only hidden, not removed: the item stays in the inventory for ghostGone() to release back
    // into the bar.
    dropped.item.setVisible(false);
    return true;
}

/// The volumes come back even when the item has gone meanwhile.
void JingJang::ghostGone() {
    mGhost.remove();
    camera().setZoomEnabled(true);
    music().volumeMusic(1, 3);
    assets().setSoundGroupVolume(kAntennaSounds, 1);
    if (inventory().getItem(Items::jing))
        inventory().releaseItem(Items::jing, kReturnFrom);
}

} // namespace q3::klicnice
