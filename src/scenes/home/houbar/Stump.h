#pragma once

#include "scenes/kit/Feature.h"

namespace q3::houbar {

/// The stump (parez) that the picker sits on, and the things that may lie on it.
class Stump final : public Feature {
public:
    Stump(ScriptedScene& scene, Container& layer);

    /// The mound in front of it, which is in the way once the picker sits there.
    const Ref<DisplayObject> cover;
    const Ref<DisplayObject> cards;
    const Ref<DisplayObject> greenCard;
    const Ref<DisplayObject> knife;

    /// Of the picker and of the cards.
    static void setHotspotsEnabled(bool enabled);
};

} // namespace q3::houbar
