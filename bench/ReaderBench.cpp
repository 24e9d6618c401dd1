/*
 * Times the asset reader against the least that the libraries need to read the same files and
 * upload the same textures. HeavyPack writes four files to a temporary folder and remembers their
 * paths and where each texture ends; heavyPack then reads them both ways in every iteration and
 * adds up the milliseconds. The Form must be the same for the pack and for uploadBare, since it
 * decides both the bytes written and the way they are decoded.
 */
#include "platform/files/DiskFileSystem.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/image/ImageCodec.h"
#include "support/LevelFileBuilder.h"
#include "support/TestSounds.h"

#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <fstream>

namespace q3 {
namespace {

constexpr int kTextures = 8;
constexpr int kLog2Side = 11;
constexpr int kSide = 1 << kLog2Side;
constexpr int kSounds = 300;
constexpr int kTimelines = 2000;

enum class Form { Compressed, Png };

Bytes texturedPng() {
    Bitmap bitmap(kSide, kSide);
    // One colour for each block of 8 by 8 pixels: x from 0 to 7 gives x / 8 = 0, and x = 8 starts
    // the next. The unsigned factor makes the product wrap instead of overflowing.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            bitmap.setPixel(x, y, premultiplied(std::uint32_t((x / 8 * 7919 + y / 8 * 104729) * 40503u)));
    return encodePng(bitmap);
}

/// A pack on disk: the textures in its first file, sounds of a second and timelines of 25 frames in its
/// third.
class HeavyPack {
public:
    explicit HeavyPack(Form form)
        : mTexture(form == Form::Png ? texturedPng() : solidAtf(kLog2Side, 0x07E0)) {
        LevelFileBuilder textures("Heavy");
        for (int i = 0; i < kTextures; ++i) {
            const std::string name = fmt::format("Atlas{}", i);
            form == Form::Png ? textures.picture(name, mTexture) : textures.atf(name, mTexture);
            // Less the one byte that file() has after the last texture. If the file is 1,000 bytes
            // long now and the texture 400, the end is 999 and texture() cuts out bytes 599 to
            // 998. Later textures must be appended, so that the earlier ends hold in the finished
            // file.
            mTextureEnds.push_back(textures.file().size() - 1);
        }
        const Bytes empty = LevelFileBuilder("Heavy").file();
        mDisk.createFolder(mFolder.path() + "/rgba");
        // Must be the first write: mPaths keeps the order, and heavyPack looks for the textures in
        // the first file it read.
        write("rgba/Heavy_A", textures.file());
        write("rgba/Heavy_B", empty);
        write("Heavy_A", soundsAndTimelines());
        write("Heavy_B", empty);
    }

    [[nodiscard]] DataFolder folder() { return {mDisk, mFolder.path()}; }
    [[nodiscard]] const std::vector<std::string>& paths() const { return mPaths; }
    [[nodiscard]] ByteView texture(ByteView firstFile, std::size_t index) const {
        return firstFile.first(mTextureEnds[index]).last(mTexture.size());
    }

private:
    static Bytes soundsAndTimelines() {
        LevelFileBuilder file("Heavy");
        const Bytes mp3 = toneMp3(kAudioFramesPerSecond);
        for (int i = 0; i < kSounds; ++i)
            file.sound(fmt::format("Sound{}", i), 400 + i, mp3);
        TimelineBuilder records;
        records.place(TimelineBuilder::kImage, 1300, 0).show();
        for (int frame = 2; frame <= 25; ++frame)
            records.move(0, {double(frame), 0}).show();
        for (int i = 0; i < kTimelines; ++i)
            file.timeline(600 + i, fmt::format("Timeline{}", i), records);
        return file.file();
    }

    void write(std::string_view name, ByteView bytes) {
        mDisk.write(mPaths.emplace_back(fmt::format("{}/{}.lvl", mFolder.path(), name)), bytes);
    }

    TemporaryFolder mFolder;
    DiskFileSystem mDisk;
    Bytes mTexture;
    std::vector<std::size_t> mTextureEnds;
    std::vector<std::string> mPaths;
};

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    // GL may put work off, so the clock is stopped only once the commands are done. This needs a
    // current context, even when the work touches only files.
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Bytes readBare(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    Bytes bytes(std::size_t(file.tellg()));
    file.seekg(0).read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    return bytes;
}

void uploadBare(ByteView data, Form form) {
    if (form == Form::Compressed) {
        // DXT1 packs a block of 4 by 4 pixels in 8 bytes, half a byte a pixel: 2048 * 2048 / 2 =
        // 2,097,152 bytes. Only the largest level is sent.
        constexpr std::size_t kAtfHeader = 20;
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGB_S3TC_DXT1_EXT, kSide, kSide, 0,
                               kSide * kSide / 2, data.data() + kAtfHeader);
        return;
    }
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(data.data(), int(data.size())), 1);
    // The pixels go up as they are, so the PNG must decode to four bytes a pixel. GL has copied
    // them by the time the surface is freed.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, surface->pixels);
    SDL_FreeSurface(surface);
}

/// The reader against the library calls alone, turn about and on one thread. Neither decodes the sounds,
/// which are streamed as they play. `frames` is how many the reader spreads its work over, `waitMs` what they
/// last.
void heavyPack(benchmark::State& state, Form form) {
    HeavyPack pack(form);
    HeadlessPlatform headless({.size = {64, 64}, .graphics = Graphics::Gl, .data = pack.folder()});
    Engine engine(headless.platform(), 1);
    double readerMs = 0;
    double bareFilesMs = 0;
    double bareUploadsMs = 0;
    for (auto _ : state) {
        {
            // Made and destroyed outside the timed stretch, and gone before the bare side starts.
            Assets assets;
            readerMs += millisecondsOf([] { readPack("Heavy"); });
        }
        std::vector<Bytes> files;
        bareFilesMs += millisecondsOf([&] {
            for (const std::string& path : pack.paths())
                files.push_back(readBare(path));
        });
        std::array<GLuint, kTextures> textures{};
        bareUploadsMs += millisecondsOf([&] {
            glGenTextures(kTextures, textures.data());
            for (std::size_t i = 0; i < textures.size(); ++i) {
                glBindTexture(GL_TEXTURE_2D, textures[i]);
                uploadBare(pack.texture(files.front(), i), form);
            }
        });
        glDeleteTextures(kTextures, textures.data());
    }
    // GL keeps an error until it is asked, so one look after the loop can also find that of an
    // earlier iteration.
    if (!engine.fatalError().empty() || glGetError() != GL_NO_ERROR)
        state.SkipWithError("The pack was not read");
    // The sums are divided by the iterations, 400 ms over 40 becoming 10; the ratio is not, as
    // both its sides cover the same iterations.
    const auto mean = [](double sum) { return benchmark::Counter(sum, benchmark::Counter::kAvgIterations); };
    state.counters = {{"readerMs", mean(readerMs)},
                      {"bareFilesMs", mean(bareFilesMs)},
                      {"bareUploadsMs", mean(bareUploadsMs)},
                      {"ratio", readerMs / (bareFilesMs + bareUploadsMs)},
                      {"frames", mean(double(engine.frame()))},
                      {"waitMs", mean(engine.now())}};
}

BENCHMARK_CAPTURE(heavyPack, compressed, Form::Compressed)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(heavyPack, png, Form::Png)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace q3
