/*
 * Turns a finger's movement into frames of a stretching plant, and at full stretch into an item
 * held by that finger. A press records a pull under its hotspot's name, moves look it up, and the
 * release removes it. While a pull has a stretched movie the plant is still whole; once comeOff
 * has run it has an item instead, never both. Holes owns the plants and moves their clips on, and
 * its label handlers complete the snap back or the withering.
 */
#include "scenes/termite/louka/FruitPull.h"

#include "assets/timeline/TimelineMovie.h"
#include "engine/input/TouchEvent.h"
#include "game/core/camera/Camera.h"
#include "game/gui/Item.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/louka/Breeding.h"
#include "scenes/termite/louka/Holes.h"

#include <cmath>

namespace q3::louka {

namespace {

// The gap between 5 and 15 keeps a finger trembling around one value from repeating the creak:
// after a creak, the stretch must drop below 5 before another can sound.
constexpr double kArmBelow = 5;
constexpr double kCreakAbove = 15;
/// The frame of the pulled movie from which the fruit comes off, and from which a snap back counts down.
constexpr int kOffFrame = 26;
constexpr int kHeldItemFrame = 11;
constexpr int kQuietSnapBack = 5;

} // namespace

FruitPull::FruitPull(ScriptedScene& scene, Holes& holes) : Feature(scene), mHoles(holes) {
    for (int hole = 1; hole <= kHoles; ++hole) {
        const std::string number = std::to_string(hole);
        for (const std::string& name : {"Plod" + number + "L", "Plod" + number + "R", "Dira" + number}) {
            onTouch(name, [this, name, hole](TouchEvent& event) {
                // Only a new press requires an enabled hotspot. comeOff can disable it in
                // mid-touch, and the fruit in the finger must still be moved and released.
                const ISensor& spot = hotspot(name);
                if (const Touch* began = event.find(spot, TouchPhase::Began); began && spot.enabled())
                    onPlodPressed(name, hole, *began);
                else if (const Touch* moved = event.find(spot, TouchPhase::Moved))
                    move(name, *moved);
                else if (const Touch* ended = event.find(spot, TouchPhase::Ended))
                    onPlodReleased(name, *ended);
            });
        }
    }
    onDispose([this] {
        for (auto& [name, pull] : mPulls) {
            // Fruit still held by a finger is taken off the display before the pulls that refer to
            // it are dropped.
            if (pull.item)
                pull.item->removeFromParent();
        }
        mPulls.clear();
    });
}

void FruitPull::onPlodPressed(const std::string& hotspot, int hole, const Touch& touch) {
    if (!gnome().enabled())
        return;
    Pulling pull{.hole = hole, .pressedY = touch.position.y};
    TimelineMovie* flower = mHoles.clip(hole);
    if (!flower) {
        gnome().nevi();
        return;
    }
    if (isRipe(flower->currentFrame())) {
        // advance puts the flower on its next frame, so the frame kept below is the pulled one,
        // not the ripe one. That is why later tests use kMandragoraPulled.
        pull.stretched = mHoles.advance(hole);
        pull.stretched->gotoAndStop(1);
        pull.pullingFrame = flower->currentFrame();
        camera().disableZoomImmediate();
    }
    // A plant that is not ripe gets a pull too, but without a stretched movie, so moving the
    // finger does nothing to it.
    mPulls[hotspot] = std::move(pull);
}

void FruitPull::move(const std::string& hotspot, const Touch& touch) {
    const auto found = mPulls.find(hotspot);
    if (found == mPulls.end())
        return;
    Pulling& pull = found->second;
    if (pull.stretched) {
        const double v = stretch(pull.pressedY, touch.position.y);
        if (v < kArmBelow) {
            mArmed = true;
        } else if (v > kCreakAbove && mArmed) {
            mArmed = false;
            if (pull.pullingFrame == kMandragoraPulled)
                sounds().playSound("Louka/MandraJek02");
            else
                sounds().playSoundVariation("Louka/KytNatazeni03v", 3);
        }
        if (v > kFullStretch)
            comeOff(hotspot, pull, touch);
        else
            pull.stretched->gotoAndStop(static_cast<int>(std::lround(v)));
    }
    if (pull.item && pull.item->parent())
        pull.item->onDrag(touch.locationIn(*pull.item->parent()));
}

void FruitPull::comeOff(const std::string& hotspot, Pulling& pull, const Touch& touch) {
    // Worked out before the plant is removed or forgotten below.
    const std::string item = getDraggingIconName(pull.pullingFrame, mHoles.lastType(pull.hole));
    // A mandragora leaves an empty hole at once. Any other plant plays on from frame 26 and keeps
    // its clip until it has withered.
    if (pull.pullingFrame == kMandragoraPulled) {
        mHoles.removeKytka(pull.hole);
    } else {
        pull.stretched->gotoAndPlay(kOffFrame);
        sensors().disableSensor(hotspot);
        // Saved from now on as empty, so that a save before the flower has withered holds one fruit only.
        mHoles.forget(pull.hole);
    }
    pull.stretched = nullptr;
    const Ref<Item> entry =
        inventory().addItem(item, touch.locationIn(inventory()), Motion::AtOnce, Row::Leave, Grip::Held);
    if (const Ref<TimelineMovie>& movie = entry->movie(); movie && movie->totalFrames() >= kHeldItemFrame)
        movie->gotoAndStop(kHeldItemFrame);
    entry->onStartDrag(touch);
    pull.item = entry;
}

void FruitPull::onPlodReleased(const std::string& hotspot, const Touch& touch) {
    const auto found = mPulls.find(hotspot);
    if (found == mPulls.end())
        return;
    Pulling pull = std::move(found->second);
    // Erased before the drop is handled, so the hotspot is free for a new pull whatever the drop
    // sets off.
    mPulls.erase(found);
    if (pull.stretched)
        snapBack(pull);
    if (pull.item) {
        camera().setZoomEnabled(true);
        const Ref<ISensor> target = sensors().hitTestSensor(touch.position);
        // Without a target, or when the scene declines the drop, the fruit goes back into the bar.
        if (!target || !scene().onItemReleased(*pull.item, *target)) {
            inventory().releaseItemDragged(*pull.item);
            inventory().arrangeItems();
        }
    }
    if (gnome().enabled())
        camera().setZoomEnabled(true);
}

/// The further it was pulled, the earlier in its snap back it starts, and the louder.
void FruitPull::snapBack(Pulling& pull) {
    const int shown = pull.stretched->currentFrame();
    pull.stretched = nullptr;
    TimelineMovie& back = mHoles.advance(pull.hole);
    // A stretch at frame 20 starts the return at frame 6, one at frame 3 at frame 23, and the
    // latter stays silent.
    back.gotoAndPlay(kOffFrame - shown);
    if (shown > kQuietSnapBack)
        sounds().playSound("Louka/KytPlodpust01", shown / kFullStretch);
}

} // namespace q3::louka
