/*
 * Turns the labels of the blast clips into a shake, a fade to black and, at strength 2, an open
 * crater. The strength is worked out once, when the ball sinks, and kept in the record, which the
 * shake and finishPending read. The end label doubles as the tag of the fade, by which Views knows
 * to return to the cave.
 */
#include "scenes/spout/krater/Blast.h"

#include "game/core/camera/Camera.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/krater/LavaBubbles.h"
#include "scenes/spout/krater/Layout.h"
#include "state/States.h"

#include <array>

namespace q3::krater {

namespace {

constexpr int kOpening = 2;
constexpr double kShakeDown = 20;
constexpr double kShakeRight = 10;
constexpr double kShakeSeconds = 0.4;
constexpr double kFadeSeconds = 0.6;

constexpr std::array<std::string_view, 3> kEndLabels{"Exploze1End", "Exploze2End", "Exploze3End"};

} // namespace

// Strength 1 gives "Exploze1End"; 0, the value for no blast, is out of range and makes at() throw.
std::string_view blastEnd(int strength) {
    return kEndLabels.at(strength - 1);
}

bool isBlastEnd(std::string_view tag) {
    return std::ranges::find(kEndLabels, tag) != kEndLabels.end();
}

Blast::Blast(ScriptedScene& scene) : Feature(scene) {
    onLabel("Otres", [this] { shake(); });
    onLabel(blastEnd(kOpening), [] { openCrater(); });
    for (const std::string_view end : kEndLabels) {
        onLabel(end, [this, end] {
            global().zatmeni(Fade::ToBlack, kFadeSeconds, {}, end);
            feature<LavaBubbles>().stop(kFadeSeconds);
            atmoLoops().stopAtmoLoop(kSurfaceAtmosphere, kFadeSeconds);
        });
    }
}

int Blast::strength() {
    const States& state = states();
    if (state.Krater.odstrelen)
        return 3;
    return state.Certi.mandgragora ? kOpening : 1;
}

void Blast::finishPending() {
    const StatesKrater& record = states().Krater;
    if (record.vybuch == kOpening && !record.odstrelen) {
        openCrater();
        states().Krater.duchHudba = true;
    }
}

// Changes what strength() answers from 2 to 3, so the strength of the current blast has to be
// recorded before this runs.
void Blast::openCrater() {
    states().Krater.odstrelen = true;
    states().Certi.mandgragora = false;
}

/// Overlapping shakes all settle on the stage's centre, where the scene rests.
void Blast::shake() {
    const int strength = states().Krater.vybuch;
    ScriptedScene& frame = scene();
    const Point rest{camera().fit.stageCenterX, camera().fit.stageCenterY};
    // Strength 2 throws the frame 20 to the right and 40 down before it springs back.
    frame.setPosition(frame.x() + kShakeRight * strength, frame.y() + kShakeDown * strength);
    mShake.replace(animate(frame, kShakeSeconds).position(rest).ease(Ease::OutInElastic));
}

} // namespace q3::krater
