#pragma once

#include "scenes/kit/Hold.h"
#include "scenes/kit/PullGauge.h"

namespace q3 {

/// What a pull does at its moments.
struct PullHandlers {
    /// Whether a touch that begins now takes hold; without it every one does.
    std::function<bool()> allowed;
    Handler<const Touch&> grab = [] {};
    /// How much of the length the finger has pulled, from 0 to 1.
    Handler<double> progress = [] {};
    /// The finger has gone the wrong way; it may still come back.
    std::function<void()> stray = [] {};
    /// Whether the pull may complete now; one that may not is tried again at the next move.
    std::function<bool()> ready;
    Handler<const Touch&> complete = [] {};
    /// Each later move of the finger, for what it carries off.
    Handler<const Touch&> carry = [] {};
    /// The finger has been lifted, or the pull released, whether it completed or not (`done`).
    std::function<void()> letGo = [] {};
};

/// A thing pulled up or down by a finger held on its hotspot. Once the pull has completed, that finger only
/// carries, and it keeps the camera still until it is lifted.
///
///     Pull mLever{scene, "Tahlo1", {.way = Way::Down}, {.complete = [this] { mClip->play(); }}};
class Pull {
public:
    /// The finger is measured in the units of `space`, on the stage when there is none.
    Pull(ScriptedScene& scene, const Names& hotspots, const PullRule& rule, PullHandlers handlers,
         const DisplayObject* space = nullptr);
    Pull(const Pull&) = delete;
    Pull& operator=(const Pull&) = delete;

    /// A finger holds it, and the pull has not completed.
    [[nodiscard]] bool pulling() const { return mHold.held() && !mDone; }
    /// The last pull has completed; until the next grab.
    [[nodiscard]] bool done() const { return mDone; }
    [[nodiscard]] std::string_view hotspot() const { return mHold.hotspot(); }
    /// After a completed pull, the finger that still holds it may pull it again, that way, from where it is.
    void expect(Way way);
    /// Stops following the finger.
    void release() { mHold.release(); }

private:
    void grab(const Touch& touch);
    void move(const Touch& touch);
    [[nodiscard]] Point at(Point onStage) const;

    PullHandlers mHandlers;
    PullGauge mGauge;
    const DisplayObject* mSpace;
    Hold mHold;
    Point mLastAt;
    bool mDone = false;
};

} // namespace q3
