#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Cursor.h"
#include "game/core/CursorPictures.h"

#include <optional>

namespace q3 {

class DisplayObject;
class TouchRouter;
class Window;

/// Chooses the mouse cursor from the object under the pointer and from what the gnome can do.
class Cursors {
public:
    Cursors(Window& window, TouchRouter& touches);

    /// Registers that set of pictures, unless it is the one in use.
    void updateNativeCursor(CursorSize size);
    void setCursor(Cursor cursor);
    /// Looks again at what is under the pointer, unless a touch is held.
    void refreshHover();

private:
    void onHover(const DisplayObject& target);
    void onMouseDown();
    void onMouseUp();
    [[nodiscard]] Cursor cursorOver(const DisplayObject& target) const;

    Window& mWindow;
    TouchRouter& mTouches;
    std::optional<CursorSize> mSize;
    std::optional<Cursor> mCursor;
    int mNumPressedTouches = 0;
    Scope mScope;
};

} // namespace q3
