#pragma once

#include "platform/Window.h"
#include "platform/sdl/Sdl.h"

#include <map>

namespace q3 {

/// The mouse cursors by name. SDL has no animated ones, so `update` shows the frames in turn.
class SdlCursors {
public:
    void add(std::string_view name, const CursorImage& image);
    void select(std::string_view name);
    void update();

private:
    struct Cursor {
        /// Null where the system has no colour cursors.
        std::vector<SdlPtr<SDL_Cursor>> frames;
        double framesPerSecond = 0;
    };

    [[nodiscard]] SDL_Cursor* frameToShow() const;

    std::map<std::string, Cursor, std::less<>> mCursors;
    std::string mSelected;
};

} // namespace q3
