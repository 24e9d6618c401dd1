/*
 * Converts between image files and bitmaps. Decoding picks the decoder by the file's content,
 * converts the result straight into the bitmap's memory and premultiplies it there. Encoding goes
 * the other way, through a surface with straight alpha and an SDL stream that appends to a byte
 * buffer.
 */
#include "platform/image/ImageCodec.h"

#include "platform/PlatformError.h"
#include "platform/sdl/Sdl.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <fstream>

namespace q3 {
namespace {

/// The decoders set themselves up on first use, which is not safe on several threads at once.
void prepareDecoders() {
    // A local static is initialised once even when threads race for it; the others wait until it
    // is done.
    [[maybe_unused]] static const int sLoaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlPtr<SDL_Surface> load(ByteView file) {
    // SDL takes the size as an int, which a larger file would overflow.
    if (!file.empty() && file.size() <= INT_MAX) {
        const SdlPtr<SDL_RWops> stream(SDL_RWFromConstMem(file.data(), int(file.size())));
        // The probes put the stream back where it was, so the next probe or the decoder starts at
        // the first byte.
        if (IMG_isPNG(stream.get()))
            return checked(IMG_LoadPNG_RW(stream.get()), "Cannot decode the PNG");
        if (IMG_isJPG(stream.get()))
            return checked(IMG_LoadJPG_RW(stream.get()), "Cannot decode the JPEG");
    }
    throw PlatformError("The picture is neither a PNG nor a JPEG");
}

// The stream keeps only the address of `bytes`, which must outlive it.
SdlPtr<SDL_RWops> streamInto(Bytes& bytes) {
    SdlPtr<SDL_RWops> stream = checked(SDL_AllocRW(), "Cannot encode the PNG");
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        auto& target = *static_cast<Bytes*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const std::uint8_t*>(data);
        target.insert(target.end(), first, first + size * count);
        // SDL counts objects here, not bytes.
        return count;
    };
    // SdlDeleter ends up here through SDL_RWclose. Only the stream is freed; the bytes stay with
    // the caller.
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

} // namespace

Bitmap decodeImage(ByteView file) {
    prepareDecoders();
    const SdlPtr<SDL_Surface> decoded = load(file);
    Bitmap bitmap(decoded->w, decoded->h);
    // A plain copy into the bitmap's own pixels, which converts them and spares a surface in between.
    const auto view =
        checked(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels().data(), decoded->w, decoded->h, 32,
                                                   decoded->w * 4, SDL_PIXELFORMAT_ARGB8888),
                "Cannot convert the picture");
    // With blending on, a picture with alpha would have its colours scaled by it during the blit,
    // and the step below would then scale them again.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, view.get(), nullptr) != 0)
        throwSdlError("Cannot convert the picture");
    std::ranges::transform(bitmap.pixels(), bitmap.pixels().begin(), premultiplied);
    return bitmap;
}

Bytes encodePng(const Bitmap& bitmap) {
    prepareDecoders();
    Bytes file;
    // The 0 tells SDL_image not to close the stream, because the temporary SdlPtr does so at the
    // end of this expression. Closing it in both places would free it twice.
    if (IMG_SavePNG_RW(toSurface(bitmap).get(), streamInto(file).get(), 0) != 0)
        throwSdlError("Cannot encode the PNG");
    return file;
}

void savePng(const Bitmap& bitmap, const std::string& path) {
    const Bytes bytes = encodePng(bitmap);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes what is still buffered, so the single test below covers opening, writing and
    // flushing.
    file.close();
    if (!file)
        throw PlatformError("Cannot write " + path);
}

} // namespace q3
