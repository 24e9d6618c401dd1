#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/kit/SpiritTrail.h"

namespace q3 {
class Item;
} // namespace q3

namespace q3::klicnice {

class Chamber;
class Rope;

/// The Jing-Jang that the psycho beetle gave. In the chamber's psycho mode it spins in the bar; dropped on
/// the chamber it calls its ghost, and then comes back.
class JingJang final : public Feature {
public:
    JingJang(ScriptedScene& scene, Chamber& chamber, Rope& rope);

    /// The item in the bar becomes the scene's, or is given back when the beetle gave it and the key is
    /// still here.
    void take();
    /// The same, arriving unseen for a cross-fade to bring in.
    void giveForFade();
    [[nodiscard]] bool held() const { return bool(mItem); }
    [[nodiscard]] bool touchable() const;
    void setUntouchable();
    void setAlpha(double alpha);
    /// Fades out and leaves the bar, unless it is on its way out already.
    void fadeAway();
    /// Leaves the bar at once.
    void removeJing();

private:
    void hold(const Ref<Item>& item);
    bool drop(const Drop& drop);
    void ghostGone();

    Chamber& mChamber;
    Rope& mRope;
    Ref<Item> mItem;
    SpiritTrail mGhost;
};

} // namespace q3::klicnice
