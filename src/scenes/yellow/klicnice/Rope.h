#pragma once

#include "scenes/kit/Feature.h"

#include <string_view>

namespace q3::klicnice {

class Chamber;

/// The rope that the gnome comes down from the entrance on and hangs from. He does not walk here: four rope
/// clips stand for him, and whatever he is to do next waits for his next swing through the middle.
class Rope final : public Feature {
public:
    Rope(ScriptedScene& scene, Chamber& chamber);

    /// Down the rope, or hanging at once when the save has him down already.
    void start();
    void takeKeyNext() { mTakingKey = true; }
    /// A key take or a climb is waiting for the next swing, or under way.
    [[nodiscard]] bool busy() const;

private:
    void show(std::string_view clip, int frame = 1);
    void hangAtBottom();
    void swingThroughMiddle();
    void tookKey();
    void climbOut();
    void leave();
    void exitTapped();

    Chamber& mChamber;
    bool mTakingKey = false; ///< bBereKlic
    bool mClimbing = false;  ///< bNahoru
};

} // namespace q3::klicnice
