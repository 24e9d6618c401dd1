#pragma once

#include "engine/time/Motion.h"
#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"

namespace q3::domek {

/// The interior, which fades in over the facade when the gnome goes through the door.
class House final : public Feature {
public:
    House(ScriptedScene& scene, Container& meadow);

    /// Shows or hides the inside of the house (domek).
    void showDomek(Motion motion = Motion::Animated);
    void hideDomek(Motion motion = Motion::Animated);
    /// False while it fades.
    [[nodiscard]] bool isShown() const { return mLayer->alpha() == 1; }

    /// One of its pictures, by the last part of the key.
    [[nodiscard]] DisplayObject& picture(std::string_view name) const { return *mLayer->childByName(name); }
    /// For the clip that stands in for the gnome while he sleeps or carries something.
    [[nodiscard]] ClipSlot& gnomeClip() const { return *mGnomeClip; }
    /// Puts the gnome in front of everything in it.
    void takeGnome();
    [[nodiscard]] bool holdsGnome() const;

private:
    void passDoor();
    void addLadderDepths();
    void putGnomeOnLadder();
    void switchHotspots(bool indoors);

    Ref<Container> mLayer;
    Ref<ClipSlot> mGnomeClip = make<ClipSlot>();
};

} // namespace q3::domek
