/*
 * Connects the labels of the hatch clips to the gnome, the sensors and the step sounds. For hatch
 * 1, openHatch1 halts the gnome and plays the clip, whose labels then let him climb out and leave
 * the hatch on its open frame. Hatch 2 swings by its inner clip, and its labels settle it open or
 * closed.
 */
#include "scenes/monks/chram/Hatches.h"

#include "scenes/kit/Kit.h"
#include "scenes/monks/chram/Channels.h"
#include "scenes/monks/chram/Goblin.h"
#include "scenes/monks/chram/Layout.h"
#include "scenes/monks/chram/Props.h"
#include "state/States.h"

namespace q3::chram {

namespace {

constexpr int kMetalSteps = 10;

} // namespace

Hatches::Hatches(ScriptedScene& scene, Props& props) : Feature(scene), mProps(props) {
    onLabel("Poklop1Svetlo", [this] {
        // The light is a child at a fixed index, so the count must exceed that index before it is
        // fetched.
        if (mProps.interior && mProps.interior->numChildren() > Props::kHatchLight)
            animate(*mProps.interior->childAt(Props::kHatchLight), 0.5).alpha(1);
    });
    onLabel("Poklop1Leze", [this] { climbOut(); });
    onLabel("Poklop1Open", [this] {
        if (Props::present(mProps.hatch1, "Poklop1"))
            mProps.hatch1->gotoAndStop(kHatch1Open);
        // Until he uses it, the goblin's hatch action now comes ahead of the draw among his other
        // actions.
        feature<Goblin>().armHatch();
    });
    onLabel("Poklop2Open", [this] {
        if (Props::present(mProps.hatch2, "Poklop2"))
            mProps.hatch2->gotoAndStop(kHatch2Open);
        sensors().enableSensor("Poklop2");
    });
    onLabel("Poklop2Close", [this] {
        // While fouka is set, the closing hatch does not give control back to the gnome.
        if (!states().Chram.fouka)
            gnome().setEnabled(true);
        if (Props::present(mProps.hatch2, "Poklop2"))
            mProps.hatch2->gotoAndStop(kHatch2Closed);
    });
    onLabel("sndWau", [] { sounds().playSoundVariation("Univerzal/SkretWow01v", 3, 0.6); });
    onLabel("KrokyStart",
            [this] { feature<Channels>().startSteps("Univerzal/SkritekKrokyPlech07", kMetalSteps); });
    onLabel("KrokyStop", [this] { feature<Channels>().stopSteps(0.5); });
    onRelease("Poklop2", [] { gnome().onSensorPressed(kFirstCellarPlace); });
    onRelease("Bandaska", [this] {
        if (Props::present(mProps.can, "Bandaska"))
            mProps.can->play();
    });
}

void Hatches::openHatch1() {
    gnome().stopAll();
    if (Props::present(mProps.hatch1, "Poklop1") && mProps.hatch1->numChildren() > 0)
        if (auto action = mProps.hatch1->childAt(0).cast<TimelineMovie>())
            action->play();
}

void Hatches::climbOut() {
    gnome().play();
    gnome().startAnimation("ClimbUpStart", "Skritek2");
    // Recorded only when he climbs out, not when the hatch starts to move.
    states().Chram.poklop1 = true;
}

void Hatches::swingHatch2() {
    if (mProps.hatch2 && mProps.hatch2->numChildren() > 0)
        if (auto action = mProps.hatch2->childAt(0).cast<TimelineMovie>())
            action->play();
}

} // namespace q3::chram
