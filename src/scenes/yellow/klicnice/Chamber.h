#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"
#include "scenes/yellow/LightFlicker.h"
#include "scenes/yellow/TwinFade.h"

#include <array>

namespace q3 {
class TimelineMovie;
} // namespace q3

namespace q3::klicnice {

using yellow::TwinFade;

/// The chamber's one layer and its two sets of pictures: the plain ones and their psycho twins, with the
/// lights, the sleeping beetles, the hole in the floor and the rope that the gnome hangs on.
class Chamber final : public Feature {
public:
    explicit Chamber(ScriptedScene& scene);

    /// Fills the layer, bottom first, and puts it on the scene.
    Container& build();

    [[nodiscard]] Container& layer() const { return *mLayer; }
    [[nodiscard]] TwinFade& fade() { return mFade; }
    [[nodiscard]] yellow::LightFlicker& lights() { return *mLights; }
    /// The first and second beetle of one set.
    [[nodiscard]] TimelineMovie& beetle(TwinFade::Set set, int which) const;
    [[nodiscard]] DisplayObject& psychoBackground() const { return *mPsychoBackground; }
    /// The normal hole, and its psycho twin, which holds the pedestal.
    [[nodiscard]] ClipSlot& normalHole() const { return *mNormalHole; }
    [[nodiscard]] ClipSlot& psychoHole() const { return *mPsychoHole; }
    /// Where the rope clips go.
    [[nodiscard]] ClipSlot& rope() const { return *mRope; }

private:
    void addLights();
    void addBeetles();

    Ref<Container> mLayer;
    TwinFade mFade{scope()};
    std::optional<yellow::LightFlicker> mLights;
    std::array<Ref<TimelineMovie>, 4> mBeetles;
    Ref<Image> mPsychoBackground;
    Ref<ClipSlot> mNormalHole;
    Ref<ClipSlot> mPsychoHole;
    Ref<ClipSlot> mRope;
};

} // namespace q3::klicnice
