/*
 * Keeps each named cursor as a list of SDL cursors and shows the frame that is due, or the
 * system's default when the selected name has none to show.
 */
#include "platform/desktop/SdlCursors.h"

namespace q3 {

void SdlCursors::add(std::string_view name, const CursorImage& image) {
    Cursor cursor{.framesPerSecond = image.framesPerSecond};
    for (const Bitmap& frame : image.frames)
        cursor.frames.emplace_back(SDL_CreateColorCursor(toSurface(frame).get(), image.hotX, image.hotY));
    mCursors.insert_or_assign(std::string(name), std::move(cursor));
    // The name may be the selected one, whose old frames have just been replaced.
    update();
}

void SdlCursors::select(std::string_view name) {
    mSelected = name;
    update();
}

void SdlCursors::update() {
    SDL_Cursor* frame = frameToShow();
    if (!frame)
        frame = SDL_GetDefaultCursor();
    if (frame != SDL_GetCursor())
        SDL_SetCursor(frame);
}

SDL_Cursor* SdlCursors::frameToShow() const {
    const auto found = mCursors.find(mSelected);
    if (found == mCursors.end() || found->second.frames.empty())
        return nullptr;
    const auto& [frames, framesPerSecond] = found->second;
    // At 10 frames per second, 1250 ms gives 12, which wraps to frame 0 of 4.
    const auto framesPassed = std::size_t(double(SDL_GetTicks64()) * framesPerSecond / 1000);
    return frames[framesPassed % frames.size()].get();
}

} // namespace q3
