/*
 * Encodes a picture as JPEG in memory with SDL_image, then writes the result to a file.
 */
#include "Files.h"
#include "encode/Encoders.h"
#include "engine/core/Error.h"

#include <SDL_image.h>

#include <memory>

namespace q3::standin {

void writeJpeg(const art::Raster& raster, const std::string& path) {
    constexpr int kQuality = 90;
    // SDL asks for a writable pointer and the surface only borrows these pixels, so the copy must
    // outlive it.
    Bytes pixels = raster.rgba;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), raster.width, raster.height, 32, raster.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    Bytes jpeg(pixels.size());
    const auto close = [](SDL_RWops* stream) { SDL_RWclose(stream); };
    const std::unique_ptr<SDL_RWops, decltype(close)> stream(
        SDL_RWFromMem(jpeg.data(), static_cast<int>(jpeg.size())));
    if (!surface || !stream || IMG_SaveJPG_RW(surface.get(), stream.get(), 0, kQuality) != 0)
        fail("{}: {}", path, SDL_GetError());
    // The 0 passed above left the stream open, so its position still tells how many bytes were
    // written.
    jpeg.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    writeFile(path, jpeg);
}

} // namespace q3::standin
