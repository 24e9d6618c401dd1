/*
 * Puts the key chamber together from its features and starts it in the saved mode. onInit()
 * creates the features, has Chamber build the layer they share, and only then enters the mode and
 * starts the rope, as both work on what build() made. After that the features run on labels,
 * touches and music ends.
 */
#include "scenes/yellow/klicnice/Klicnice.h"

#include "engine/core/Log.h"
#include "engine/input/TouchEvent.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/klicnice/Antennae.h"
#include "scenes/yellow/klicnice/Chamber.h"
#include "scenes/yellow/klicnice/Eyes.h"
#include "scenes/yellow/klicnice/JingJang.h"
#include "scenes/yellow/klicnice/Layout.h"
#include "scenes/yellow/klicnice/ModeSwitch.h"
#include "scenes/yellow/klicnice/Pedestal.h"
#include "scenes/yellow/klicnice/Rope.h"

#include <algorithm>

namespace q3 {

using namespace klicnice;

void Klicnice::onInit() {
    ScriptedScene::onInit();
    // He does not walk here, nor is he shown: the rope clips stand for him.
    Skritek& skritek = gnome();
    skritek.init();
    skritek.noIdle = true;
    skritek.instance()->setPosition(kGameCenter);
    setAnimSkret(&skritek);
    onDispose([] { music().stopMusic(); });

    // Chamber comes first and ModeSwitch last, because the constructors take references to
    // features that must already exist.
    Chamber& chamber = add<Chamber>();
    Antennae& antennae = add<Antennae>();
    add<Eyes>(chamber);
    add<Pedestal>(chamber);
    Rope& rope = add<Rope>(chamber);
    JingJang& jing = add<JingJang>(chamber, rope);
    ModeSwitch& modes = add<ModeSwitch>(chamber, antennae, jing);

    Container& layer = chamber.build();
    setAnimSkretLayer(layer);
    keepBoundsFixed();
    // Psycho music that is already playing is left alone, so that enterPsycho() finds it and
    // doesn't start it over.
    if (music().currentMusicName() != kPsychoMusic)
        music().stopMusic(6);
    modes.enter();
    rope.start();
    finishInit(kUnframed);
}

/// A trace of each press, for finding out what a player's fingers did.
void Klicnice::onTouchSensor(TouchEvent& event) {
    const DisplayObject& hotspot = event.currentTarget();
    const int began =
        static_cast<int>(std::count_if(event.touches().begin(), event.touches().end(),
                                       [](const Touch& touch) { return touch.phase == TouchPhase::Began; }));
    // Logs only new presses on this hotspot, while began counts those of the whole event: two
    // fingers down with one on the hotspot give one line with beganTotal 2.
    for (const Touch& touch : event.touches())
        if (touch.phase == TouchPhase::Began && touch.isTouching(hotspot))
            log("PRESSED {} {} {} beganTotal:{} bWasMoving: {}", touch.id, hotspot.name(),
                event.touches().size(), began, camera().dragging());
    ScriptedScene::onTouchSensor(event);
}

} // namespace q3
