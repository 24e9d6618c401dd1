/*
 * Keeps the window's cursor in step with the pointer. Hover events go through cursorOver(), which
 * may replace the target's own cursor according to the gnome's state, while presses and releases
 * keep a count that selects the pressed button picture. Pictures must be registered by
 * updateNativeCursor() before their names are of use to the window.
 */
#include "game/core/Cursors.h"

#include "engine/input/TouchRouter.h"
#include "game/core/Global.h"
#include "game/gnome/Skritek.h"
#include "platform/Window.h"
#include "state/Levels.h"

#include <algorithm>

namespace q3 {

namespace {

struct NamedCursor {
    Cursor cursor;
    std::string_view name;
};

constexpr NamedCursor kCursors[] = {
    {Cursor::Button, "button"},       {Cursor::ButtonDown, "buttonDown"},
    {Cursor::Auto, "auto"},           {Cursor::Walk, "walk"},
    {Cursor::WalkUp, "walkUp"},       {Cursor::Up, "up"},
    {Cursor::WalkDown, "walkDown"},   {Cursor::Down, "down"},
    {Cursor::WalkRight, "walkRight"}, {Cursor::Right, "right"},
    {Cursor::WalkLeft, "walkLeft"},   {Cursor::Left, "left"},
};

bool arrowsAreFree() {
    return rulesOf(global().currentLevel()).freeArrows;
}

} // namespace

Cursors::Cursors(Window& window, TouchRouter& touches) : mWindow(window), mTouches(touches) {
    touches.hovered.connect(mScope, [this](DisplayObject& target) { onHover(target); });
    touches.pressed.connect(mScope, [this] { onMouseDown(); });
    touches.released.connect(mScope, [this](DisplayObject&) { onMouseUp(); });
}

void Cursors::updateNativeCursor(CursorSize size) {
    if (size == mSize)
        return;
    for (const auto& [cursor, name] : kCursors)
        mWindow.registerCursor(name, cursorPicture(cursor, size));
    mSize = size;
    // Forgotten so that setCursor() does not return early when Auto was already showing, and the
    // window gets the name again after the new pictures.
    mCursor.reset();
    setCursor(Cursor::Auto);
}

void Cursors::setCursor(Cursor cursor) {
    if (cursor == mCursor || cursor == Cursor::Ignore)
        return;
    mCursor = cursor;
    // The search result is used unchecked, so every cursor except Ignore needs an entry in
    // kCursors.
    mWindow.setCursor(std::ranges::find(kCursors, cursor, &NamedCursor::cursor)->name);
}

void Cursors::refreshHover() {
    if (mNumPressedTouches == 0)
        mTouches.refreshHover();
}

void Cursors::onHover(const DisplayObject& target) {
    setCursor(cursorOver(target));
}

void Cursors::onMouseDown() {
    ++mNumPressedTouches;
    if (mCursor == Cursor::Button)
        setCursor(Cursor::ButtonDown);
}

void Cursors::onMouseUp() {
    --mNumPressedTouches;
    // Must follow the decrement, because refreshHover() does nothing while a touch is counted.
    refreshHover();
}

Cursor Cursors::cursorOver(const DisplayObject& target) const {
    const Cursor cursor = target.cursor();
    const Ref<Skritek>& gnome = global().skritek();
    // Walking needs a gnome that is able to walk and is not at the target already.
    if (isWalkCursor(cursor))
        return !gnome || gnome->cannotWalk() || gnome->positionId() == target.numId() ? Cursor::Auto : cursor;
    if (cursor == Cursor::Button) {
        // Without a gnome, buttons keep their cursor.
        if (gnome && gnome->cannotAct())
            return Cursor::Auto;
        return mNumPressedTouches > 0 ? Cursor::ButtonDown : Cursor::Button;
    }
    // These arrows give way only to a gnome that cannot walk, and not even then where the level
    // frees them.
    if (cursor == Cursor::Up || cursor == Cursor::Down)
        return gnome && gnome->cannotWalk() && !arrowsAreFree() ? Cursor::Auto : cursor;
    return cursor;
}

} // namespace q3
