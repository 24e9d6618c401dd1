#pragma once

#include "scenes/kit/Feature.h"

#include <array>

namespace q3 {
class ClipSlot;
class TimelineMovie;
class TimelineObject;
} // namespace q3

namespace q3::spodek2 {

/// Monkey 2, in the right tub, which the pipe elbow at place 1 feeds. Content while it is fed; angry once the
/// elbow has gone, and then it catches the gnome on his way out and throws him back onto the platform.
class TubMonkey final : public Feature {
public:
    explicit TubMonkey(ScriptedScene& scene);

    void show(std::string_view clip);
    /// While it has him, the way out is shut.
    [[nodiscard]] bool catching() const;
    /// The elbow is back at the tub: the bubbles (bubliny) and the mist (mlha) come back.
    void refill();
    /// The mist by the tub, a one-frame timeline of the middle layer.
    void setMist(const Ref<TimelineObject>& mist) { mMist = mist; }

private:
    void react(std::string_view label);
    void onTapped();
    void catchGnome();

    Ref<ClipSlot> mSlot;
    Ref<TimelineObject> mMist;
    std::array<Ref<TimelineMovie>, 9> mBubbles;
    /// A tap has asked it to wake.
    bool mWakeAsked = false;
};

} // namespace q3::spodek2
