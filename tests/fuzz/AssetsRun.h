#pragma once

#include "assets/registry/Registries.h"
#include "engine/display/Stage.h"
#include "support/LevelFileBuilder.h"

namespace q3 {

/// A headless engine with assets, for one fuzzer input.
struct AssetsRun {
    /// Errors in the data are expected; anything else that is thrown is a fault.
    template <class Action>
    static void attempt(Action action) {
        try {
            action();
        } catch (const Error&) {
        }
    }

    /// Puts the timeline on stage and, if it is a movie, moves it in every way there is.
    void exercise(int id) {
        attempt([&] {
            const auto object = assets.registries().timelines.getTimelineObjectByID(id, Touchable::Yes);
            engine.stage().addChild(object);
            const auto movie = object.as<TimelineMovie>();
            if (!movie)
                return;
            attempt([&] { movie->advanceTime(0.5); });
            attempt([&] { movie->gotoAndStop("Label"); });
            attempt([&] { movie->nextFrame(); });
            attempt([&] { movie->prevFrame(); });
            attempt([&] { movie->jumpToFrame(3); });
            attempt([&] { movie->forwardToFrame(6); });
            movie->setColorTransform(1, 0.5, 0);
            movie->gotoAndPlay(2);
        });
    }

    void play(int frames) {
        while (frames-- > 0)
            engine.step();
        engine.draw();
    }

    HeadlessPlatform headless{{.size = {32, 32}}}; ///< small, as most inputs end on the fatal-error screen
    Engine engine{headless.platform(), 1};
    Assets assets;
};

} // namespace q3
