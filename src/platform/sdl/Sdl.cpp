/*
 * Turns SDL failures into exceptions and bitmaps into SDL surfaces.
 */
#include "platform/sdl/Sdl.h"

#include "platform/PlatformError.h"

#include <fmt/core.h>

#include <algorithm>

namespace q3 {

void throwSdlError(std::string_view problem) {
    throw PlatformError(fmt::format("{} ({})", problem, SDL_GetError()));
}

SdlPtr<SDL_Surface> toSurface(const Bitmap& bitmap) {
    auto surface = checked(
        SDL_CreateRGBSurfaceWithFormat(0, bitmap.width(), bitmap.height(), 32, SDL_PIXELFORMAT_ARGB8888),
        "Cannot copy the picture");
    // The pixels go in as one run, without regard to the pitch: rows of 32-bit pixels need no
    // padding in SDL.
    std::ranges::transform(bitmap.pixels(), static_cast<std::uint32_t*>(surface->pixels), unpremultiplied);
    return surface;
}

} // namespace q3
