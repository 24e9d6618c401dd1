/*
 * Runs the commands of one level file and stores what they define in the registries, mostly under
 * the pack that cmdUseLevel selected. Compressed textures are handled within the command, while
 * pictures and clips are decoded in the background and registered later, so a file can have ended
 * and still be decoding. In restore mode the command stream is left aside: the reader jumps to
 * texture positions that an earlier reading recorded in the packs.
 */
#include "assets/reader/LevelFile.h"

#include "assets/AssetHooks.h"
#include "assets/reader/Atf.h"
#include "assets/reader/PackedAssets.h"
#include "assets/reader/TimelineData.h"
#include "assets/reader/Tracks.h"
#include "assets/registry/NameTable.h"
#include "assets/registry/Registries.h"
#include "engine/Engine.h"
#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/render/TextureStorage.h"
#include "platform/image/ImageCodec.h"

namespace q3 {

namespace {

enum class Command : std::uint8_t {
    cmdEnd = 0,
    cmdUseLevel = 1,
    cmdTextureData = 2,
    cmdLoadClips = 8,
    cmdTimelineData = 10,
    cmdDefineSound = 15,
    cmdDefineSoundLoop = 17,
    cmdDefineSoundRAW = 18,
    cmdWalkData = 20,
    cmdPathData = 25,
    cmdImageNames = 30,
    cmdStringPool = 31,
    cmdTimelineData2 = 40,
    cmdShapeBuffers = 41,
    cmdPackedAssets = 102,
    cmdUseTexture = 103,
};

constexpr int kCompressedTexture = 1;
constexpr std::string_view kCommonPack = "Univerzal";
constexpr std::size_t kLargeRawBlock = 700'000;

} // namespace

// The reader views the shared buffer, not the argument, so mBytes has to be initialised before
// mReader. The size is checked first, which also means that progress() never divides by zero.
LevelFile::LevelFile(std::string_view name, Bytes bytes, Registries& registries, AssetHooks& hooks)
    : mName(name), mBytes(std::make_shared<Bytes>(std::move(bytes))), mReader(*mBytes),
      mRegistries(registries), mHooks(hooks) {
    if (mReader.remaining() < 3 || mReader.u8() != 'L' || mReader.u8() != 'V' || mReader.u8() != 'L')
        fail("Invalid LVL file!");
}

void LevelFile::restoreTexturesOnly() {
    // An engaged but empty list still means restore mode, in which the first step reports the end.
    mToRestore.emplace();
    for (const auto& [name, pack] : mRegistries.packs)
        for (const std::size_t position : lookUp(pack->textureCommands, mName))
            mToRestore->push_back({pack, position});
}

LevelFile::Step LevelFile::readCommand() {
    // A restore bypasses readNextCommand(), so it does not record the texture positions a second
    // time.
    const Step step = mToRestore ? restoreNextTexture() : readNextCommand();
    mEnded = step == Step::End;
    return step;
}

double LevelFile::progress() const {
    return mEnded ? 1 : static_cast<double>(mReader.position()) / static_cast<double>(mReader.size());
}

// The stored error is kept, so each later call throws it again.
bool LevelFile::decoding() const {
    if (mDecodingError)
        std::rethrow_exception(mDecodingError);
    return mDecodings > 0;
}

LevelFile::Step LevelFile::readNextCommand() {
    const std::uint8_t code = mReader.u8();
    switch (static_cast<Command>(code)) {
    case Command::cmdEnd: return Step::End;
    case Command::cmdUseLevel: mPack = mRegistries.usePack(mReader.text()); break;
    case Command::cmdTextureData:
        // The command byte is already consumed, so the position is that of the texture's name,
        // where readTexture() begins after a seek. For a command at byte 40 it is 41.
        pack().textureCommands[mName].push_back(mReader.position());
        return readTexture();
    case Command::cmdUseTexture: mReader.text(); break;
    case Command::cmdPackedAssets: readPackedAssets(); break;
    case Command::cmdImageNames: readImageNames(); break;
    case Command::cmdStringPool: readStringPool(); break;
    case Command::cmdLoadClips: readClips(); break;
    case Command::cmdDefineSound: readSound(); break;
    // Looped sounds are stepped over: a name, four bytes, then a length and that many bytes.
    case Command::cmdDefineSoundLoop:
        mReader.text();
        mReader.skip(sizeof(std::uint32_t));
        mReader.skip(mReader.u32());
        break;
    case Command::cmdDefineSoundRAW: readRawBlock(); break;
    case Command::cmdShapeBuffers: readShapeBuffers(mReader, pack(), mRegistries); break;
    case Command::cmdTimelineData:
    case Command::cmdTimelineData2: readTimelineData(mReader, pack(), mRegistries); break;
    case Command::cmdWalkData: mHooks.onWalkData(readWalkData(mReader)); break;
    case Command::cmdPathData: mRegistries.paths[pack().name] = readPathData(mReader); break;
    // An unknown command has no known length, so there is no way to skip to the next one.
    default: fail("Invalid command {}", code);
    }
    return Step::Read;
}

LevelFile::Step LevelFile::restoreNextTexture() {
    if (mToRestore->empty())
        return Step::End;
    // readTexture() may add a name to the current pack, so the pack is switched along with the
    // position.
    mPack = mToRestore->front().pack;
    mReader.seek(mToRestore->front().position);
    mToRestore->pop_front();
    return readTexture();
}

LevelFile::Step LevelFile::readTexture() {
    const std::string_view name = mReader.text();
    const int kind = mReader.u8();
    const ByteView data = sizedBytes();
    if (kind == kCompressedTexture)
        return useCompressedTexture(name, data);
    decodePicture(name, data);
    return Step::Read;
}

// A new name is created and noted in the pack, and a known texture without pixels is filled in
// place, so those who hold it keep the same object. One that has its pixels is left alone and
// returns Read, which lets the slice go on.
LevelFile::Step LevelFile::useCompressedTexture(std::string_view name, ByteView atf) {
    const Ref<Texture> texture = lookUp(mRegistries.textures, name);
    if (!texture) {
        mRegistries.textures.emplace(name, Texture::fromDxt(readAtf(atf)));
        pack().textureNames.emplace_back(name);
    } else if (!texture->hasPixels()) {
        log("ATF textureAtlas {} {}", name, atf.size());
        texture->upload(readAtf(atf));
    } else {
        return Step::Read;
    }
    return Step::Uploaded;
}

// Counts a job, runs `work` on the data in the background and hands its result to `use`. The
// counter has no lock, so `done` must run on the thread that reads the commands.
template <class Work, class Use>
void LevelFile::decode(ByteView data, Work work, Use use) {
    ++mDecodings;
    const auto done = [this, use](auto& outcome) {
        // Counted down before anything can throw, or a failed job would keep decoding() true.
        --mDecodings;
        try {
            use(outcome.take());
        } catch (...) {
            mDecodingError = std::current_exception();
        }
    };
    // The job holds the file's bytes because `data` is a view of them. `done` uses this object and
    // is therefore tied to mScope.
    runInBackground(
        engine().platform().workers, mScope, [file = mBytes, data, work] { return work(data); }, done);
}

void LevelFile::decodePicture(std::string_view name, ByteView picture) {
    // The name is a view of the file's bytes, which this object keeps until the callback has run.
    decode(picture, decodeImage, [this, name](const Bitmap& bitmap) {
        // Pictures outlast their level, so the next one may bring another size under the same name.
        const Ref<Texture> texture = lookUp(mRegistries.textures, name);
        // At equal size the existing object is refilled, so its holders see the new picture.
        // Otherwise the registry gets a new texture, and those who hold the old one keep it.
        if (texture && texture->storage()->size() == bitmap.size())
            texture->upload(bitmap);
        else
            mRegistries.textures[std::string(name)] = Texture::fromBitmap(bitmap, Restore::ByOwner);
    });
}

void LevelFile::readClips() {
    mReader.text();
    // The pack is captured now, since a later cmdUseLevel may have changed mPack by the time the
    // clips are decoded.
    decode(sizedBytes(), clip::readFile, [this, owner = Ref(pack())](clip::File file) {
        for (const Ref<VectorClip>& clip : VectorClip::load(std::move(file)))
            mRegistries.clips[owner->clipNames.emplace_back(clip->name())] = clip;
    });
}

void LevelFile::readPackedAssets() {
    const std::string_view name = mReader.text();
    // The texture must be registered by now. A compressed one is as soon as its command is done, a
    // picture not until its decoding is over.
    const Ref<Texture> texture = lookUp(mRegistries.textures, name);
    if (!texture)
        fail("Unknown texture: {}", name);
    // The block gets a reader of its own, so its commands cannot run past its end, and mReader
    // already stands behind it. The qualifier picks the free function over this method.
    q3::readPackedAssets(ByteReader(sizedBytes()), *texture, mRegistries);
}

void LevelFile::readImageNames() {
    for (int left = mReader.s16(); left > 0; --left) {
        const std::string_view name = mReader.text();
        mRegistries.images.defineName(name, mReader.s16());
    }
}

void LevelFile::readStringPool() {
    // A count of zero or less defines nothing. The index is read in its own statement because the
    // order of reads inside a call's arguments is not fixed.
    for (int left = mReader.s16(); left > 0; --left) {
        const int index = mReader.s16();
        mRegistries.strings.define(index, mReader.text());
    }
}

void LevelFile::readSound() {
    std::string key = keyOf(mReader.text());
    const int id = mReader.s16();
    const ByteView mp3 = sizedBytes();
    // The sound gets a copy of its bytes, independent of the file's buffer.
    mRegistries.sounds.define(std::move(key), id, make<Sound>(Bytes(mp3.begin(), mp3.end())));
}

void LevelFile::readRawBlock() {
    const std::string key = keyOf(mReader.text());
    const ByteView data = sizedBytes();
    // The data was consumed above, so a block that is left out does not upset the next command.
    // One of exactly 700,000 bytes is still kept.
    if (!mAchSounds && pack().name == kCommonPack && data.size() > kLargeRawBlock)
        return;
    mRegistries.blocks[key] = make<TimelineMemoryBlock>(data);
    pack().blockNames.push_back(key);
}

// Commands that need a pack fail here if they come before the first cmdUseLevel.
AssetsPerLevel& LevelFile::pack() const {
    if (!mPack)
        fail("The file names no pack");
    return *mPack;
}

// Prefixing the pack keeps equal names apart: "loop" in pack "Univerzal" becomes "Univerzal/loop".
std::string LevelFile::keyOf(std::string_view name) const {
    return fmt::format("{}/{}", pack().name, name);
}

} // namespace q3
