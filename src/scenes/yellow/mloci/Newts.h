#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/yellow/mloci/NewtClips.h"

#include <array>

namespace q3 {
class ClipSlot;
class Container;
class SoundChannel;
} // namespace q3

namespace q3::mloci {

/// The three newts (mloci) asleep on the rock: a tap wakes one or sends it back to sleep, and the three
/// awake sing together through the newts' song. Its chord ends in a finale and the dance song.
class Newts final : public Feature, public NewtClips {
public:
    Newts(ScriptedScene& scene, Container& middle);

    TimelineMovie* replaceMlokAnim(std::string_view newt, std::string_view clip) override;
    [[nodiscard]] TimelineMovie* sopranoHead() const override { return mSopranoHead.get(); }
    void songLabel(std::string_view label) override;

    /// Brings each newt toward what the player wants of it.
    void updateMlokStates();
    [[nodiscard]] bool singing(std::string_view newt) const;
    void disableAll();
    /// Those that are not waking or falling asleep.
    void enableAll();

private:
    struct Newt {
        std::string_view name; ///< of its holder and hotspot
        std::string_view clips;
        int bit;
        std::string_view snore;
        Ref<ClipSlot> holder;
        Ref<SoundChannel> snoring;
        bool asleep = true;
        bool singing = false;
        bool turning = false; ///< a waking or falling-asleep clip runs
    };

    void onTapped(Newt& newt);
    void onAwake(Newt& newt);
    void onAsleep(Newt& newt);
    void update(Newt& newt);
    void show(Newt& newt, std::string_view suffix);
    void startSnoring(Newt& newt);
    void startSong(const Newt& completing);
    void onFinale();
    void onDanceSong();
    void onDanceEnded();
    Newt& byName(std::string_view name);

    std::array<Newt, 3> mNewts;
    Ref<TimelineMovie> mSopranoHead;
    int mRequired = 0; ///< the bits of the newts the player wants awake
    int mAwake = 0;    ///< of those awake or waking
};

} // namespace q3::mloci
