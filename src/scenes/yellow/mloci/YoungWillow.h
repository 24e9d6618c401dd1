#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/yellow/mloci/VrbakKyvani.h"

#include <optional>

namespace q3 {
class SoundChannel;
class TimelineMovie;
} // namespace q3

namespace q3::mloci {

class VrbakMlady;

/// The young willow creature (mlady vrbak) that grows from the old one's seed. Bent fully to either side it
/// squeezes out glue (lepidlo), which the gnome takes from its right end; let go, it springs back.
class YoungWillow final : public Feature {
public:
    static constexpr Point kBodyAt{994, 625.15};

    YoungWillow(ScriptedScene& scene, Container& middle);
    ~YoungWillow() override;

    [[nodiscard]] const DisplayObject& body() const { return *mBody->body(); }
    [[nodiscard]] Container& headSprite() const { return *mHead; }
    [[nodiscard]] bool bent() const { return mDragged; }
    /// Grown from the seed.
    void appear();

private:
    void grab(const Touch& touch);
    void bend(const Touch& touch);
    void letGo();
    void step();
    void squeeze(double frame);
    void drawBack(TimelineMovie& out, TimelineMovie& back);
    void takeGlue(TimelineMovie& glue);
    void glueTaken(DisplayObject& clip);

    Ref<Container> mMiddle;
    /// Made once the handlers of what its head places are in place.
    std::optional<VrbakMladyKyvani> mBody;
    Ref<Container> mHead;
    Ref<VrbakMlady> mHair;
    Ref<TimelineMovie> mOutRight;
    Ref<TimelineMovie> mBackRight;
    Ref<TimelineMovie> mOutLeft;
    Ref<TimelineMovie> mBackLeft;
    Ref<SoundChannel> mGlueSound;

    double mTarget = VrbakMladyKyvani::kUpright;
    double mVelocity = 0;
    double mDamping = 0.85;
    bool mDragged = false;
    bool mGrown = false;
    bool mGluePossible = true;
    Point mGrab;
};

} // namespace q3::mloci
