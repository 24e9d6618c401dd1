/*
 * Cuts one texture into named pieces by running a small command list. Single images go to the
 * image registry under their id at once, while the frames of an animation gather in order until
 * its end command, which turns them into one TextureAnim with labels. Each region is checked
 * against the texture before it is cut out.
 */
#include "assets/reader/PackedAssets.h"

#include "assets/registry/Registries.h"

namespace q3 {

namespace {

enum class PackedCommand : std::uint8_t {
    cmdEnd = 0,
    cmdDefineImage = 3,
    cmdStartMovie = 4,
    cmdEndMovie = 5,
    cmdAddMovieTexture = 6,
    cmdAddMovieTextureWithFrame = 7,
};

constexpr double kAnimationFps = 25;

Rect readRegion(ByteReader& reader, const Texture& texture) {
    // Braces fix the order of the reads as x, y, width, height. Plain call arguments would not.
    const Rect region{double(reader.u16()), double(reader.u16()), double(reader.u16()), double(reader.u16())};
    // A region may touch the edge: in a texture 1024 wide, x 1000 with width 24 passes and width
    // 25 fails.
    if (region.right() > texture.width() || region.bottom() > texture.height()) {
        fail("The region of {} x {} at ({}, {}) lies outside its texture", region.width, region.height,
             region.x, region.y);
    }
    return region;
}

Ref<Texture> readTrimmedFrame(ByteReader& reader, const Texture& texture) {
    const Rect region = readRegion(reader, texture);
    // The frame's offsets are signed, unlike the region's, so they may be negative. The frame
    // itself is not checked against the texture.
    const Rect frame{double(reader.s32()), double(reader.s32()), double(reader.u16()), double(reader.u16())};
    return texture.subTexture(region, frame);
}

Ref<TextureAnim> finishAnimation(ByteReader& reader, std::string_view name,
                                 std::vector<Ref<Texture>> frames) {
    auto animation = make<TextureAnim>(name, std::move(frames), kAnimationFps);
    // The labels follow the end command directly, so they must be read here before the next
    // command byte.
    for (int left = reader.u16(); left > 0; --left) {
        const int frame = reader.u16();
        animation->addLabel(frame, reader.text());
    }
    return animation;
}

} // namespace

void readPackedAssets(ByteReader block, const Texture& texture, Registries& registries) {
    // The name is a view of the block's bytes and has to last from cmdStartMovie to cmdEndMovie.
    std::string_view name;
    std::vector<Ref<Texture>> frames;
    for (;;) {
        switch (static_cast<PackedCommand>(block.u8())) {
        case PackedCommand::cmdEnd: return;
        case PackedCommand::cmdDefineImage: {
            const int id = block.u16();
            registries.images.define(id, texture.subTexture(readRegion(block, texture)));
            break;
        }
        case PackedCommand::cmdStartMovie:
            name = block.text();
            // Frames that were never closed by an end command are dropped here, so they cannot
            // slip into the next animation.
            frames.clear();
            break;
        case PackedCommand::cmdAddMovieTexture:
            frames.push_back(texture.subTexture(readRegion(block, texture)));
            break;
        case PackedCommand::cmdAddMovieTextureWithFrame:
            frames.push_back(readTrimmedFrame(block, texture));
            break;
        case PackedCommand::cmdEndMovie:
            // The exchange hands the frames over and leaves an empty list for the next animation.
            registries.textureAnims.define(finishAnimation(block, name, std::exchange(frames, {})));
            break;
        // Commands carry no length, so an unknown one cannot be skipped.
        default: fail("Invalid texture data definition command");
        }
    }
}

} // namespace q3
