/*
 * Decides whether a save request is passed on through the due signal. Forced requests skip the
 * spacing of 5 seconds and the visibility check, but they too need a place to resume from.
 */
#include "game/core/Autosaver.h"

#include "engine/Engine.h"
#include "game/core/FadeQuad.h"
#include "game/gnome/Skritek.h"
#include "state/Levels.h"

namespace q3 {

namespace {

constexpr double kSpacingMs = 5000;

bool canResumeFromHere() {
    const Global& game = global();
    if (!game.currentScene() || !game.skritek() || game.currentLevel() == kSpaceLevel)
        return false;
    return game.skritek()->WPCurrentId() >= 0 || rulesOf(game.currentLevel()).offTheWalkGraph;
}

} // namespace

void Autosaver::autosave(Autosave mode) {
    const double now = engine().now();
    const bool heldBack = now - mTimeLastSave < kSpacingMs || global().qZatmivacka().visible();
    if (!canResumeFromHere() || (mode == Autosave::Unforced && heldBack))
        return;
    // Noted before the signal, so an unforced request from a listener is held back.
    mTimeLastSave = now;
    due.emit();
}

} // namespace q3
