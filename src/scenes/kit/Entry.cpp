/*
 * Brings the gnome into a scene by the first row whose tag matches the one he came with, or
 * through `otherwise` when none does. Set-up runs before the placement, and the camera is aimed
 * last, so that it sees where he finally stands.
 */
#include "scenes/kit/Entry.h"

#include "game/core/camera/Camera.h"
#include "game/gnome/Skritek.h"
#include "scenes/kit/ScriptedScene.h"
#include "scenes/kit/Services.h"

#include <algorithm>

namespace q3 {

namespace {

void aim(ScriptedScene& scene, StartView view) {
    switch (view) {
    case StartView::Kept: return;
    case StartView::Gnome: return scene.focusOnSkritek(Motion::AtOnce);
    case StartView::LeftEnd: return scene.camera().focusLeft(Motion::AtOnce);
    case StartView::RightEnd: return scene.camera().focusRight(Motion::AtOnce);
    }
}

} // namespace

void Feature::arrive(std::initializer_list<Entry> rows, const std::function<void()>& otherwise) {
    // Checked before the search, so a missing fallback fails on every arrival, even when a row
    // would match.
    if (!otherwise)
        fail("A scene's entries need a placement for a loaded game");
    const auto row = std::ranges::find_if(rows, [](const Entry& entry) { return cameFrom(entry.tag); });
    if (row == rows.end())
        return otherwise();
    if (row->setUp)
        row->setUp();
    if (row->at >= 0) {
        gnome().moveToWaypoint(row->at, row->walkTo);
        gnome().show();
    }
    aim(mScene, row->view);
}

} // namespace q3
