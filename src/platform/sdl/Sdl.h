#pragma once

#include "platform/image/Bitmap.h"

#include <SDL.h>

#include <memory>
#include <string_view>

namespace q3 {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Locale* locales) const { SDL_free(locales); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Throws `problem` followed by SDL's own account of it.
[[noreturn]] void throwSdlError(std::string_view problem);

/// Takes over what an SDL call made, or throws when it made nothing.
template <class T>
SdlPtr<T> checked(T* object, std::string_view problem) {
    if (!object)
        throwSdlError(problem);
    return SdlPtr<T>(object);
}

/// A copy with straight alpha, which is what SDL expects.
SdlPtr<SDL_Surface> toSurface(const Bitmap& bitmap);

} // namespace q3
