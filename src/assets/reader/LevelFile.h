#pragma once

#include "assets/registry/AssetsPerLevel.h"
#include "engine/core/ByteReader.h"
#include "engine/core/Scope.h"

#include <deque>
#include <exception>
#include <optional>

namespace q3 {

struct AssetHooks;
struct Registries;

/// One level file while it is being read into the registries, a command at a time. Bad data throws.
class LevelFile {
public:
    enum class Step {
        Read,
        /// A compressed texture went to the GPU, which is work enough for one frame.
        Uploaded,
        End,
    };

    LevelFile(std::string_view name, Bytes bytes, Registries& registries, AssetHooks& hooks);

    /// Leaves out the large raw blocks of the common pack.
    void skipAchSounds() { mAchSounds = false; }
    /// For a file that was read before: reads nothing but the textures of the loaded packs.
    void restoreTexturesOnly();

    Step readCommand();
    [[nodiscard]] bool ended() const { return mEnded; }
    [[nodiscard]] double progress() const;
    /// Whether pictures or clip files are still being decoded. Throws what a decoding threw.
    [[nodiscard]] bool decoding() const;

private:
    Step readNextCommand();
    Step restoreNextTexture();
    Step readTexture();
    Step useCompressedTexture(std::string_view name, ByteView atf);
    void decodePicture(std::string_view name, ByteView picture);
    void readPackedAssets();
    void readImageNames();
    void readStringPool();
    void readClips();
    void readSound();
    void readRawBlock();

    template <class Work, class Use>
    void decode(ByteView data, Work work, Use use);
    [[nodiscard]] ByteView sizedBytes() { return mReader.bytes(mReader.u32()); }
    [[nodiscard]] AssetsPerLevel& pack() const;
    [[nodiscard]] std::string keyOf(std::string_view name) const;

    struct TextureCommand {
        Ref<AssetsPerLevel> pack;
        std::size_t position = 0;
    };

    std::string mName;
    /// Shared with the decodings, which may outlive this object.
    std::shared_ptr<const Bytes> mBytes;
    ByteReader mReader;
    Registries& mRegistries;
    AssetHooks& mHooks;
    Ref<AssetsPerLevel> mPack;
    std::optional<std::deque<TextureCommand>> mToRestore;
    int mDecodings = 0;
    std::exception_ptr mDecodingError;
    bool mAchSounds = true;
    bool mEnded = false;
    Scope mScope;
};

} // namespace q3
