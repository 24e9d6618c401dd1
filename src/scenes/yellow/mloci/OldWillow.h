#pragma once

#include "scenes/kit/FluteSpot.h"
#include "scenes/kit/SpiritTrail.h"
#include "scenes/yellow/mloci/VrbakKyvani.h"

#include <optional>

#include <string_view>

namespace q3 {
class Image;
class SoundChannel;
} // namespace q3

namespace q3::mloci {

class Vrbak;

/// The old willow creature (stary vrbak) at the right of the pond. Dragged by its head it bends; a tap on
/// its head opens the close-up with the dials; its spirit, heard and called with the flute, shows the
/// newts' chord. The newts' finale shoots its cap off and shakes it; bent to the far left after that, it
/// drops its seed, from which the young willow grows.
class OldWillow final : public Feature {
public:
    OldWillow(ScriptedScene& scene, Container& middle, const Ref<Image>& shadow);
    ~OldWillow() override;

    /// The body, for the drawing order.
    [[nodiscard]] const DisplayObject& body() const { return *mBody->body(); }
    /// Holds the head's three hotspots, which the pond adds.
    [[nodiscard]] Container& headSprite() const { return *mHead; }
    /// Where its seed falls and the young willow grows: just behind this.
    void setFrontGrass(DisplayObject& grass) { mFrontGrass = grass; }

    /// The newts' finale has begun: no close-up, no bending, no flute.
    void finaleBegins();
    /// The dance song has begun.
    void enableHead() const;
    /// The last bending sound of either willow, which the next one replaces.
    void bendingSound(std::string_view name, double volume = 1);
    void stopBending();

private:
    void grab(std::string_view hotspot, const Touch& touch);
    void bend(const Touch& touch);
    void letGo(std::string_view hotspot, const Touch& touch);
    void step();
    void turnSound(double step);
    void shootCap();
    void startShaking();
    void stopShaking(DisplayObject& shake, bool songFollows);
    void dropSeed(DisplayObject& seed);
    void seedInWater(DisplayObject& seed);
    void grown(DisplayObject& growth);
    bool takeFlute(const Drop& drop);
    void onFluteAction(double mixFade);
    void summon();
    void breathe();
    void spiritLeaves();
    void offerFlute();
    [[nodiscard]] bool fluteAllowed() const;
    void placeBehindGrass(std::string_view timeline, Point at);
    [[nodiscard]] int indexOf(const DisplayObject& object) const;

    Ref<Container> mMiddle;
    /// Made once the handlers of what its head places are in place.
    std::optional<VrbakKyvani> mBody;
    Ref<Container> mHead;
    Ref<Vrbak> mHair;
    Ref<DisplayObject> mCap;
    Ref<DisplayObject> mFrontGrass;
    FluteSpot mSpot;
    SpiritTrail mSpirit;
    Ref<SoundChannel> mBending;

    double mTarget = VrbakKyvani::kUpright;
    bool mDragged = false;
    Point mGrab;
    Point mBegin;
    double mPrevStep = 0;
    double mPrevTurnFrame = 0;
    bool mBreath = false;
    TaskHandle mSongStart;
};

} // namespace q3::mloci
