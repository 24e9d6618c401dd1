#pragma once

#include "effects/trail/Afterglow.h"
#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"

namespace q3 {

/// `Screen` is a `DuchAnim3` and `Add` a `DuchAnim6`, each with that blend mode.
enum class Glow { Screen, Add };

/// How a spirit is shown.
struct SpiritLook {
    /// Of the spirit, in the trail's square.
    Placement spirit{{512, 512}};
    /// Of the trail, in its layer.
    Placement trail;
    double upScale = 2;
    /// Of a timeline; 0 leaves its own.
    double fps = 0;
    Glow glow = Glow::Screen;
};

/// One spirit at a time, inside an afterglow trail that takes no touches. Both end with the scene.
/// It may be added to the scene or be a member of another feature.
///
///     mSpirit.show(layer, "DuchPet", {.spirit = {{681, 723}, 0.5}, .trail = {{325, -178}}, .upScale = 1});
///     onLabel("DuchEnd", [this] { mSpirit.remove(); });
class SpiritTrail : public Feature {
public:
    explicit SpiritTrail(ScriptedScene& scene);

    /// Shows that timeline on top of `layer`, in place of the spirit so far. Its labels go to the scene.
    TimelineMovie& show(Container& layer, std::string_view timeline, const SpiritLook& look);
    /// The same for an object of the caller's making, which is disposed with the trail. It is not on stage.
    void show(Container& layer, const Ref<DisplayObject>& spirit, const SpiritLook& look);

    /// Whether there is a trail.
    [[nodiscard]] bool shown() const { return bool(mTrail); }
    /// For its place among the layer's children, its tweens and its space. Throws when there is none.
    [[nodiscard]] Afterglow& trail() const { return *mTrail; }
    /// Throws unless a timeline is shown.
    [[nodiscard]] TimelineMovie& clip() const { return mSlot->clip(); }

    /// Fades the trail out, slowly at first, in place of its other tweens, and then removes both. Does
    /// nothing without a trail. To let the spirit play on unseen, tween `trail()` instead.
    void fadeOut(double seconds);
    /// Disposes the spirit and leaves the trail to glow out.
    void removeSpirit();
    /// Disposes both, if they are there. Safe in the spirit's own label.
    void remove();

private:
    void wrap(Container& layer, const Ref<DisplayObject>& spirit, const SpiritLook& look);

    /// In no layer. It gives the spirit a parent, without which the pool would hand it out again.
    Ref<ClipSlot> mSlot = make<ClipSlot>();
    Ref<Afterglow> mTrail;
};

} // namespace q3
