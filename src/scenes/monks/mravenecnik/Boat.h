#pragma once

#include "scenes/kit/Feature.h"

#include <vector>

namespace q3 {
class Container;
class TimelineMovie;
} // namespace q3

namespace q3::mravenecnik {

/// The monk's boat (lod), which rows the gnome between the lake and the garden. The monk answers a wish only
/// at a fixed point of his waiting loop ("Lod"), so every wish first hurries his clip on to it.
class Boat final : public Feature {
public:
    explicit Boat(ScriptedScene& scene, bool monkPresent);
    ~Boat() override;

    /// The monk's boat is here at all.
    [[nodiscard]] bool present() const { return mPresent; }
    /// The gnome stands aboard.
    [[nodiscard]] bool aboard() const;
    /// A walk tap while he is aboard, which asks for a landing; false when he is ashore.
    bool takeWalkTap(int waypoint);
    /// After the gnome's placement: the boat as the record has it, and the monk waiting at the shore.
    void resume(bool fromLake);
    /// Without a monk, his clips go.
    void removeMonk();
    void showMonk(bool visible) const;

private:
    void addTaps();
    void addLabels();
    void board();
    void moored();
    void follow();
    void voyageFrame(int frame) const;
    void monkFrame(int frame) const;
    void hurryMonk(double peakFps) const;
    void turnToShore() const;
    void intoBoat() const;
    void outOfBoat() const;
    /// The monk's two pictures, and the clips that play in them.
    [[nodiscard]] std::vector<DisplayObject*> pictures() const;
    [[nodiscard]] std::vector<TimelineMovie*> monkClips() const;

    bool mPresent;
    Ref<TimelineMovie> mVoyage;
    Ref<TimelineMovie> mSailing;
    Ref<DisplayObject> mPlaceholder;
    Ref<Container> mHolder;
    Ref<Container> mHolderMirror;
    /// Where he walks once ashore: 1 to stay by the boat, 0 for no landing.
    int mAshoreTo = 0;
    bool mBoarding = false;
    bool mLeaving = false;
    /// His mirror image in the water is faint, until he has come in or gone aboard by boat.
    double mReflectionAlpha = 0.3;
};

} // namespace q3::mravenecnik
