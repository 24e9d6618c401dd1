#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Scope.h"
#include "engine/display/Cursor.h"

#include <array>
#include <optional>

namespace q3 {

class DisplayObject;
class TouchRouter;

/// Whether the feedback shown last may be shown again.
enum class Repeat { Allowed, Suppressed };

/// The feet or the arrow that flash where the player touched, since a touch screen shows no cursor.
class TouchFeedback {
public:
    explicit TouchFeedback(TouchRouter& touches);
    ~TouchFeedback();

    /// Takes its images, once the shared pack has been read.
    void onAssetsLoaded();

    /// Without a type, that of the object released last or of the feedback shown last.
    /// Only the walk cursors and the arrows have a picture.
    void displayTouchCursor(std::optional<Cursor> type = {}, Repeat repeat = Repeat::Allowed);
    /// Forgets that type, so that a walk ordered now flashes nothing.
    void clearType() { mType = Cursor::Auto; }

private:
    [[nodiscard]] Ref<DisplayObject> imageFor(Cursor type) const;

    std::array<Ref<DisplayObject>, 5> mImages;
    Ref<DisplayObject> mLastShown;
    Point mPressPosition;
    Cursor mType = Cursor::Auto;
    Scope mScope;
};

} // namespace q3
