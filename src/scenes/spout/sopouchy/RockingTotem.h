#pragma once

#include "engine/time/Glide.h"
#include "scenes/kit/Feature.h"
#include "scenes/spout/sopouchy/TotemSwing.h"

namespace q3 {

class Container;
class DisplayObject;
class Image;
class SoundChannel;
class TimelineObject;
class Touch;

namespace sopouchy {

/// The tall totem by the left-hand spout. Its head is dragged to and fro until it falls to the left, and
/// then it lies for good as the bridge from its foot to the spout's mouth. Standing, it bobs a little.
class RockingTotem final : public Feature {
public:
    explicit RockingTotem(ScriptedScene& scene);

    /// Its shadow, the totem and its front cover on top of `layer`.
    void build(Container& layer);
    void addHotspot();
    /// The idle bob, for at least `minSeconds`, and again after it.
    void totemAutoPohup(double minSeconds = kBobSeconds);

    /// A finger holds it.
    [[nodiscard]] bool held() const { return bPakuje; }
    [[nodiscard]] const TotemSwing& swing() const { return mSwing; }
    [[nodiscard]] TimelineObject& clip() const { return *animTotem; }

private:
    static constexpr double kBobSeconds = 3;

    void grab(const Touch& touch);
    void drag(const Touch& touch);
    void release();
    void step(double seconds);
    void pose(double angle);
    void fall();
    void fadeCreaks(double seconds);

    TotemSwing mSwing;
    bool bTotemStoji;
    /// A touch holds it, standing or lying.
    bool bPakuje = false;
    double _pakaOfsX = 0;
    double totemPohup = -0.04;
    Ref<TimelineObject> animTotem;
    Ref<Image> mShadow;
    Glide twTotemRotace{[this](double target) { mSwing.setTarget(target); }, [this] { totemAutoPohup(); }};
    Ref<SoundChannel> chVrzL;
    Ref<SoundChannel> chVrzP;
};

} // namespace sopouchy
} // namespace q3
