/*
 * Walks the player through two flute hints, with the progress kept in the Domek state. A call to
 * showTutorial changes nothing while a hint is playing. Otherwise it moves the step from 0 to 2 to
 * 3, then repeats the second hint until one of the records tells of a listening.
 */
#include "scenes/home/domek/Tutorial.h"

#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::domek {

namespace {

/// Any closer, and the hint and the woodpecker would not both fit.
constexpr double kClosestZoom = 0.4;

bool hasListened() {
    const States& game = states();
    return game.Domek.naslouchal || game.Prasivka.slyselDucha || game.Houbar.slyselDuchy ||
           game.Konstrukter.slyselDucha;
}

} // namespace

Tutorial::Tutorial(ScriptedScene& scene, Container& meadow) : Feature(scene), mMeadow(meadow) {
    onLabel("TutEnd", [this] { mHint->clear(); });
}

void Tutorial::showTutorial() {
    int& step = states().Domek.tutorial;
    if (!mHint->empty() || step == Finished)
        return;
    if (step == NotBegun) {
        step = FirstHintShown;
        showFirstHint();
    } else if (step == FirstHintShown) {
        step = SecondHintShown;
        showSecondHint();
    } else if (hasListened()) {
        step = Finished;
    } else {
        showSecondHint();
    }
}

void Tutorial::showFirstHint() {
    showHint("Tutorial2M", {1002, 423});
}

void Tutorial::showSecondHint() {
    // The minimum can only widen the view: a focus zoom of 0.6 drops to 0.4, while 0.3 stays.
    // During a drag the camera is left to the player.
    if (!camera().dragging())
        camera().spring.focusZoom = std::min(camera().spring.focusZoom, kClosestZoom);
    showHint("Tutorial3", {1330, 493});
}

void Tutorial::showHint(std::string_view clip, Point position) {
    mMeadow.addChild(mHint);
    mHint->show(clip, {.at = position, .alpha = 0.9});
}

} // namespace q3::domek
