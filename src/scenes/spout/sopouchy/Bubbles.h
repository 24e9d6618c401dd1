#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/spout/sopouchy/BubbleRules.h"

#include <vector>

namespace q3 {

class Container;
class DisplayObject;
class TimelineMovie;
class Touch;
class TouchEvent;

namespace sopouchy {

/// The ghost bubbles (bubliny) that the bubble spirit lets out. Two of one colour and size grow into one;
/// any other pair bursts the bigger into pieces. All the mass in one bubble makes the arch bubble, whose
/// touch ends the game.
class Bubbles final : public Feature {
public:
    explicit Bubbles(ScriptedScene& scene);

    /// The hotspots of the first slots, disabled, on top of `layer`.
    void build(Container& layer);
    /// The spirit has let them go: they drift and may be dragged.
    void release(Container& spiritClip, Point spiritOffset);
    /// Every bubble goes, with its hotspot, and the game with them.
    void disposeBubliny();

    /// The game runs: set from the flute's first note until the arch bubble is touched.
    [[nodiscard]] bool running() const { return bBubliny; }
    void setRunning() { bBubliny = true; }

    /// How many slots there are now, and the bubble of each, if it has one.
    [[nodiscard]] std::size_t slots() const { return mSlots.size(); }
    [[nodiscard]] const TimelineMovie* bubbleIn(std::size_t slot) const {
        return mSlots.at(slot).bubble.get();
    }

private:
    struct Slot {
        Ref<TimelineMovie> bubble;
        Ref<ISensor> sensor;
        bubbles::Body body;
        /// The touch that drags it, and where it gripped the hotspot.
        bool dragging = false;
        Point grip;
    };

    void addTouches(std::size_t slot);
    [[nodiscard]] Ref<ISensor> sensorFor(std::size_t slot);
    void touched(TouchEvent& event, std::size_t slot);
    void grab(std::size_t slot, const Touch& touch);
    void drag(std::size_t slot, const Touch& touch);
    void drop(std::size_t slot, const Touch& touch);
    void letGo(std::size_t slot);
    void touchArch(std::size_t slot);
    void onBublinaAtBublina(std::size_t small, std::size_t big);
    void grown(DisplayObject& sender);
    void onBublinaPrask(DisplayObject& sender);
    void burstOver(DisplayObject& sender);
    void addBublina(int size, bool blue, Point at);
    [[nodiscard]] std::size_t getFreeBublina();
    void step(double seconds);
    void placeSensor(const Slot& slot) const;
    [[nodiscard]] std::size_t slotOf(const DisplayObject& bubble) const;
    [[nodiscard]] int frameOf(const Slot& slot) const;

    Ref<Container> mLayer;
    Ref<Container> mSpirit;
    std::vector<Slot> mSlots;
    /// The drift's working copy, kept so that a frame allocates nothing.
    std::vector<bubbles::Body> mScratch;
    std::vector<bubbles::SlotUse> mUses;
    bool bBubliny = false;
    bool bDraggingBublina = false;
    Point bubOffs;
};

} // namespace sopouchy
} // namespace q3
