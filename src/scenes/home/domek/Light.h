#pragma once

#include "scenes/kit/Feature.h"

namespace q3::domek {

class House;

/// The bedroom's light. Everything that it falls on has a dark and a lit picture.
class Light final : public Feature {
public:
    Light(ScriptedScene& scene, House& house);

    /// Switches the light (svetlo) on or off.
    void svetlo(bool on);
    /// With the click of the switch.
    void toggle();

    /// While the gnome is in bed, his clips bring a duvet (perina) of their own.
    void hideDuvet();
    void showDuvet();
    /// Shows the book in the present light, or not at all once it is taken.
    void updateBook();

private:
    void showPair(std::string_view name);

    House& mHouse;
    /// The lit duvet inside the present clip.
    Ref<DisplayObject> mClipDuvet;
};

} // namespace q3::domek
