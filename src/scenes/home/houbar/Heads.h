#pragma once

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Feature.h"
#include "scenes/kit/Pull.h"

#include <array>
#include <optional>

namespace q3::houbar {

/// The spirits' ten heads, stuck in the ground until the player drags each of them upward.
class Heads final : public Feature {
public:
    explicit Heads(ScriptedScene& scene);

    /// Their hotspots; with them goes the chorus of those that are out.
    void offer();
    void withdraw();
    /// Before their clips are disposed.
    void forget();

private:
    struct Head {
        std::string name; ///< of its clip and its hotspot
        int stretchFrames = 0;
        Ref<TimelineMovie> clip;
        std::optional<Pull> pull;
        bool pulled = false;

        /// Empty unless it is being stretched.
        [[nodiscard]] Ref<TimelineMovie> stretch() const;
    };

    static void grab(Head& head);
    static void stretch(Head& head, double share);
    /// Back to waiting, unless it came out.
    static void letGoOf(Head& head);
    static void letGo(Head& head, int frame);
    void comeOut(Head& head);
    void tremble();
    static void stopChorus();

    std::array<Head, 10> mHeads;
    int mProbuzenych = 0; ///< how many are awake
};

} // namespace q3::houbar
