#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"

namespace q3::houbar {

/// The picker himself: one clip at a time, in a holder that goes wherever the clip belongs.
class Picker final : public Feature {
public:
    explicit Picker(ScriptedScene& scene);

    /// Takes up what he was doing when the glade was left.
    void resume();

    /// Changes the clip and leaves the holder where it is.
    void replaceHoubarAnim(std::string_view id) { mAnimHoubar->show(id); }
    void showAt(Container& layer, int index, Point position, std::string_view id);
    void showOnStump(std::string_view id);
    void leave() { mAnimHoubar->clear(); }
    [[nodiscard]] bool shows(std::string_view id) const { return mAnimHoubar->shows(id); }

    void climbOntoStump() { showOnStump("HoubarVyliza"); }
    [[nodiscard]] bool sitsOnStump() const { return mHoubarNaParezu; }

private:
    void sitDown();
    void becomeReachable();

    Ref<ClipSlot> mAnimHoubar = make<ClipSlot>();
    bool mHoubarNaParezu = false; ///< he sits on the stump
};

} // namespace q3::houbar
