#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/kit/FluteSpot.h"
#include "scenes/kit/SpiritTrail.h"
#include "scenes/space/mesicek/star/DuchHvezdice.h"
#include "scenes/space/mesicek/star/Turn.h"

namespace q3::mesicek {

/// The scene's side of the star spirit: the flute calls it, the finger turns it, and it leaves either solved,
/// which opens the hole, or because the gnome has walked away.
class StarGhost final : public Feature {
public:
    StarGhost(ScriptedScene& scene, Container& layer);
    ~StarGhost() override;

    /// Empty while none is there.
    [[nodiscard]] const Ref<DuchHvezdice>& star() const { return mStar; }
    /// The point of the stage about which a finger turns the arms.
    [[nodiscard]] Point middle() const;

private:
    void addFlute();
    [[nodiscard]] bool takeFlute(const Drop& drop) const;
    void summon();

    void addTouches();
    void onArmsTouched(const TouchEvent& event, const DisplayObject& hotspot);
    void endTurn();

    void dismiss();
    void onGone();
    void openHole();
    void release();
    void giveCameraBack();

    Container& mLayer;
    FluteSpot mSpot;
    SpiritTrail mTrail;
    Ref<DuchHvezdice> mStar;
    std::optional<Turn> mTurn;
};

} // namespace q3::mesicek
