#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"
#include "scenes/kit/SpiritTrail.h"

#include <vector>

namespace q3::mesic {

/// The crowd of souls (dusi) that floats above the moon while the robot sleeps. At most three or four rest
/// at a time: each that ends its run sets others off first, so that it is never the next at once.
class Souls final : public Feature {
public:
    explicit Souls(ScriptedScene& scene);

    /// Above the moon, when the robot sleeps.
    void build(Container& layer);
    [[nodiscard]] bool present() const { return mCrowd.shown(); }
    /// Where a spirit shows among them.
    [[nodiscard]] ClipSlot& spiritSlot() const { return *mSpiritSlot; }
    /// While the flute calls a spirit, ended souls set no others off.
    void hold() { bDusici = false; }
    void release();

private:
    void startRandomDuch();

    SpiritTrail mCrowd;
    Ref<ClipSlot> mSpiritSlot;
    /// The free (volni) souls, which rest until they are played.
    std::vector<Ref<TimelineMovie>> mVolniDusi;
    bool bDusici = false;
};

} // namespace q3::mesic
