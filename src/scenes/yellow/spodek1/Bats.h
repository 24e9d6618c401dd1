#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/yellow/spodek1/BatTables.h"
#include "scenes/yellow/spodek1/Layout.h"

#include <array>

namespace q3 {
class PathPosition;
class TimelineObject;
} // namespace q3

namespace q3::spodek1 {

class Lianas;

/// The six bats (netopyri): two big ones, which the player hangs on the lianas' ends as weights, and four
/// small ones on perches. Any of them can be picked up at any moment; one let go anywhere but on a liana's
/// end flies off along the level's recorded flights, through the layers, and settles again. Sending all
/// six off in one visit earns an achievement.
class Bats final : public Feature {
public:
    Bats(ScriptedScene& scene, const CaveLayers& layers, const DisplayObject& shadow, Lianas& lianas);
    ~Bats() override;

    /// The small bats on their saved perches.
    void perch();
    /// The big bats at their saved places.
    void placeBigBats();

private:
    struct Bat {
        Ref<Container> holder;
        Ref<PathPosition> flight;
        bool held = false;
        /// From its release until it is caught again or hung on a liana.
        bool flying = false;
        Point kept{0, 0};
    };

    void addBat(int slot);
    void grab(int slot, const Touch& touch);
    void drag(int slot, TouchEvent& event);
    void release(int slot, const Touch& touch);
    void releaseSmall(int slot, Point at);
    void releaseBig(int slot, Point at);
    [[nodiscard]] int lianaEndAt(Point at) const;
    void sendOff(int slot, Point at, std::string_view clip);
    void fly();
    void onPathLabel(PathPosition& flight, std::string_view label);
    void land(int slot);
    void stopFlight(int slot);
    void showClip(int slot, std::string_view clip, bool keepTint = true);
    void putBelowShadow(int slot);
    void checkAchievement();
    void enableLianaEnds(bool enabled);

    [[nodiscard]] bool anyHeld() const;
    [[nodiscard]] bool bigBatHeld() const;
    [[nodiscard]] int slotOf(const DisplayObject& holder) const;
    [[nodiscard]] static bool isBig(int slot) { return slot < kBigBats; }
    [[nodiscard]] static int& placeOf(int slot);
    [[nodiscard]] static int& pairOf(int slot);
    [[nodiscard]] static int& perchOf(int slot);

    CaveLayers mLayers;
    const DisplayObject& mShadow;
    Lianas& mLianas;
    std::array<Bat, kBatCount> mBats;
};

} // namespace q3::spodek1
