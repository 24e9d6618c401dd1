/*
 * Turns a drag on the lever into strokes, and strokes into water at the outlet or in the vessel. A
 * touch starts in grab(), after which each frame runs step() until letGo(); LeverMotion decides
 * how far the lever turns and when a stroke falls. The lever and outlet are created here, but the
 * scene puts them into its layer.
 */
#include "scenes/yellow/spodek2/Pump.h"

#include "engine/input/TouchEvent.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/spodek2/Layout.h"
#include "scenes/yellow/spodek2/Periscope.h"
#include "scenes/yellow/spodek2/Reservoir.h"
#include "state/States.h"

namespace q3::spodek2 {

namespace {

constexpr double kBackSeconds = 3.5;

bool elbowOnVessel() {
    return states().Spodek2.trubka == AtVessel;
}

} // namespace

Pump::Pump(ScriptedScene& scene, Reservoir& reservoir, Periscope& periscope)
    : Feature(scene), mReservoir(reservoir), mPeriscope(periscope) {
    mLever = make<Container>();
    mLever->addChild(assets().getImage("Spodek2/Spodek2Main/PumpaPaka"));
    mLever->setPivot(15, 7);
    mLever->setPosition(kLeverPivot);
    mLever->setRotation(-0.5296);
    mOutlet = make<Container>();
    mOutlet->setPosition({1348.6, 514.25});

    onTouch("Paka", [this](TouchEvent& event) {
        const ISensor& handle = hotspot("Paka");
        if (event.find(handle, TouchPhase::Began)) {
            // A touch that begins while the gnome turns grabs nothing, and its later moves are
            // ignored because mWorking stays false.
            if (!gnome().isTurning())
                grab();
        } else if (const Touch* moved = event.find(handle, TouchPhase::Moved); moved && mWorking) {
            // Measured in the parent's space, since the lever's own space turns with it.
            mMotion.aimAt(moved->locationIn(*mLever->parent()));
        } else if (event.find(handle, TouchPhase::Ended)) {
            letGo();
        }
    });
    onAction("Paka", [] {
        gnome().requirePoseDirection = kLeft;
        gnome().startAnimation("nuda");
    });
    onFrame([this] {
        if (mWorking)
            step();
    });
    onDispose([this] {
        mLever->removeTweens();
        mOutlet->disposeChildren();
    });
}

Pump::~Pump() = default;

void Pump::grab() {
    if (gnome().isStandingAt(kLeverPlace))
        gnome().requirePoseDirection = kLeft;
    else
        gnome().walkToAndDo(kLeverPlace, "Paka");
    camera().disableZoomImmediate();
    gnome().setEnabled(false);
    // Ends the slow return begun by letGo(), so the motion starts from the angle the lever has
    // now.
    mLever->removeTweens();
    mMotion.grab(mLever->rotation());
    mWorking = true;
    if (elbowOnVessel() && !mPeriscope.isOpen())
        mPeriscope.open();
}

void Pump::letGo() {
    gnome().requirePoseDirection = 0;
    gnome().setEnabled(true);
    // An open periscope keeps zoom off; its close() turns it on again.
    if (!mPeriscope.isOpen())
        camera().setZoomEnabled(true);
    mWorking = false;
    mLever->removeTweens();
    animate(*mLever, kBackSeconds).rotation(kLeverRest).ease(Ease::Out);
}

void Pump::step() {
    const LeverStep step = mMotion.step();
    if (step.stroke)
        stroke();
    if (step.primed)
        sounds().playSound("Spodek2/Pumpa11");
    if (step.upperClick)
        sounds().playSound("Spodek2/Pumpa14");
    else if (step.lowerClick)
        sounds().playSound("Spodek2/Pumpa13");
    mLever->setRotation(mLever->rotation() + step.turn);
}

void Pump::stroke() {
    ReservoirLevel& level = mReservoir.level();
    // With the elbow on the vessel, a shut periscope or low water means no sound and no draw. At
    // the outlet the sound comes first and is heard even when nothing can be drawn.
    if (elbowOnVessel()) {
        if (!mPeriscope.isOpen() || !level.canDraw())
            return;
        sounds().playSound("Spodek2/Pumpa09Nahoru");
        level.draw();
        return mPeriscope.stroke();
    }
    sounds().playSound("Spodek2/Pumpa09");
    if (!level.canDraw())
        return;
    level.draw();
    addMovie(*mOutlet, "VodaPumpa");
}

} // namespace q3::spodek2
