#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/spout/sopouchy/CrabRules.h"

#include <array>

namespace q3 {

class Container;
class DisplayObject;
class Image;
class TimelineMovie;
class Touch;
class TouchEvent;

namespace sopouchy {

/// Six crabs (krabi) of three sizes walking to and fro along the front, behind the rocks at the sides. A
/// crab picked up and let go over a bigger one rides on it; a stack of four on the biggest is a pyramid.
class Crabs final : public Feature {
public:
    explicit Crabs(ScriptedScene& scene);

    /// The crabs and the rocks between them, on top of `layer`.
    void build(Container& layer);
    void addHotspots();

    /// A finger holds a crab.
    [[nodiscard]] bool dragging() const;

private:
    struct Crab {
        Ref<TimelineMovie> anim;
        Ref<ISensor> sensor;
        double speed = 0;
        int panic = 0;
        bool carries = false;
        std::array<Ref<Container>, 3> holders;
        std::array<int, 3> slots{crabs::kNone, crabs::kNone, crabs::kNone};
        bool held = false;
        Point grip;
        /// As built, for its hotspot.
        double width = 0;
    };
    struct Seat {
        int carrier = crabs::kNone;
        int slot = 0;
    };

    void touched(TouchEvent& event, int n);
    void changeKrabFrame(int n, int frame);
    void holderPlaced(int n, int slot, DisplayObject& holder);
    void walk(double seconds);
    void onPoseLabel(std::string_view label, DisplayObject& poseAnim);
    void choosePose(int n);
    void pickUp(int n, const Touch& touch);
    void braniKraba(int n);
    void moveHeld(int n, const Touch& touch);
    void dropKrab(int n);
    [[nodiscard]] int takerFor(int n, Point at) const;
    void onKrabDroped(int n);
    void dopad(int rider);
    /// Off the crab beneath, from `at` in the layer.
    void fallOff(int rider, Seat seat, Point at);
    void onKrabFall(int n, double dx);
    void rozpadKraba(int n);
    void onKrabUlek(int n);
    void startled(double chance);
    void updateKrabLayer(int n);
    void putBelowHeld(int n);
    void placeHotspot(int n);
    void zoomBack() const;

    /// The lowest empty slot of crab `n`, or none.
    [[nodiscard]] int getFreeKrabSlotHolderNum(int n) const;
    /// A rider's place in the layer, taken as its position before it is moved there.
    void krabZKraba(int n);
    /// Where the touch holds the crab, in the crab's units.
    void updateDraggingOfs(int n, const Touch& touch);
    [[nodiscard]] int frameOf(int n) const;
    [[nodiscard]] bool inLayer(int n) const;
    [[nodiscard]] Seat seatOf(int n) const;
    [[nodiscard]] int crabOf(const DisplayObject& anim) const;
    [[nodiscard]] Point inLayer(int n, Point local) const;

    Ref<Container> mLayer;
    std::array<Crab, crabs::kCount> mCrabs;
    /// The right-hand rocks A, C, B and D, between which the crabs keep their depth.
    std::array<Ref<Image>, 4> mCovers;
};

} // namespace sopouchy
} // namespace q3
