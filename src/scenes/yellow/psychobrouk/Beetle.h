#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/kit/SpiritTrail.h"

#include <array>

namespace q3 {
class SoundChannel;
class TimelineMovie;
} // namespace q3

namespace q3::psychobrouk {

class Scenery;

/// The giant beetle (brouk) asleep on its stage, in its two looks: its clips, its head, the holders of its
/// four antennae (tykadla) and its wing cases (krovky).
class Beetle final : public Feature {
public:
    static constexpr int kAntennae = 4;

    Beetle(ScriptedScene& scene, Scenery& scenery);
    ~Beetle() override;

    /// Both clips, on top of the layer.
    void build(Container& layer);

    [[nodiscard]] TimelineMovie& normalClip() const { return *mNormal; }
    [[nodiscard]] TimelineMovie& tranceClip() const { return *mTrance; }
    /// The antennae's common clip, which each pluck speeds up.
    [[nodiscard]] TimelineMovie& antennae() const { return *mAntennae; }
    /// Antenna 1 to 4; the holder of the active look.
    [[nodiscard]] Container& holder(int antenna) const { return *mHolders.at(antenna - 1); }
    [[nodiscard]] bool hasHolders() const { return bool(mHolders.front()); }
    /// Which antenna a holder is, from 1; 0 for none.
    [[nodiscard]] int antennaOf(const DisplayObject& holder) const;

    /// The normal beetle's head plays: it wakes.
    void wake();
    /// The antenna's hotspot back in its holder.
    void restoreHotspot(int antenna) const;
    /// The wing cases' sound to a share of its level, and what later ones are played at.
    void softenWings(double share, double seconds, double volume);
    void fadeWingsOut(double seconds);
    /// The trance beetle's wing cases, chosen anew.
    void updateKrovkyAnim();
    void playTranceWings() const;
    /// The trance beetle's wing cases show that clip.
    void replaceKrovkyAnim(std::string_view name);

private:
    void settleHead();
    void awoke();
    void takeHolder(Container& holder, int antenna, bool trance);
    void flapNormalWings(TimelineMovie& clip, std::string_view label);
    void playWingSound(std::string_view sound, double volume);

    Scenery& mScenery;
    SpiritTrail mCloud;
    TaskHandle mWaking;
    Ref<Container> mLayer;
    Ref<TimelineMovie> mNormal;
    Ref<TimelineMovie> mTrance;
    Ref<TimelineMovie> mHead;
    Ref<TimelineMovie> mAntennae;
    Ref<Container> mTranceWings;
    std::array<Ref<Container>, kAntennae> mHolders;
    std::array<Ref<DisplayObject>, kAntennae> mHotspots;
    Ref<SoundChannel> mWingChannel;
    double mWingVolume = 1;
};

} // namespace q3::psychobrouk
