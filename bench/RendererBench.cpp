// Five full-screen layers and 2,000 sprites from one atlas, drawn in turn by the engine, by bare GL calls in
// one batch and by SDL_Renderer. `ratio` is the engine's frame over the bare one, and should stay within 1.1.

#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "platform/desktop/RealClock.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/Sdl.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>

namespace q3 {
namespace {

constexpr PixelSize kScreen{1920, 1080};
constexpr int kAtlasSide = 4096;
constexpr int kLayers = 5;
constexpr int kSprites = 2000;
constexpr int kSpriteSide = 48;

struct Placement {
    SDL_Rect region;
    SDL_FRect place;
};

// The scene that all three sides draw, back to front: the layers must come first, since blending
// depends on the order. Their regions lie in two columns of the atlas, layer 4 at (0, 2160), and
// end at y = 3240. The sprites are cut from the row of 48 pixels below, 64 regions that reach x =
// 3072, so everything stays inside the atlas side of 4096.
std::vector<Placement> placements() {
    const auto [width, height] = kScreen;
    std::vector<Placement> all;
    for (int layer = 0; layer < kLayers; ++layer)
        all.push_back(
            {{layer % 2 * width, layer / 2 * height, width, height}, {0, 0, float(width), float(height)}});
    // The multipliers scatter the sprites, and the remainder keeps each wholly on the screen:
    // sprite 5 stands at x = 1945 % 1872 = 73 and y = 835 % 1032 = 835.
    for (int sprite = 0; sprite < kSprites; ++sprite)
        all.push_back({{sprite % 64 * kSpriteSide, 3 * height, kSpriteSide, kSpriteSide},
                       {float(sprite * 389 % (width - kSpriteSide)),
                        float(sprite * 167 % (height - kSpriteSide)), kSpriteSide, kSpriteSide}});
    return all;
}

/// Half transparent, and grey so that the order of the channels does not matter.
Bitmap atlas() {
    Bitmap bitmap(kAtlasSide, kAtlasSide);
    // The grey is at most 0x7F, below the alpha of 0x80, as premultiplied pixels require; (5, 3)
    // becomes 0x80060606.
    for (int y = 0; y < kAtlasSide; ++y)
        for (int x = 0; x < kAtlasSide; ++x)
            bitmap.setPixel(x, y, 0x80000000 | std::uint32_t((x ^ y) & 0x7F) * 0x010101);
    return bitmap;
}

/// The least that GL needs: one static buffer, one program without a tint, one draw call. What it makes goes
/// with the context.
class BareGl {
public:
    explicit BareGl(const Bitmap& pixels) : mProgram(glCreateProgram()) {
        attach(GL_VERTEX_SHADER, R"(#version 300 es
            layout(location = 0) in vec4 vertex; out vec2 uv;
            void main() { gl_Position = vec4(vertex.xy, 0, 1); uv = vertex.zw; })");
        attach(GL_FRAGMENT_SHADER, R"(#version 300 es
            precision highp float; uniform highp sampler2D image; in vec2 uv; out vec4 result;
            void main() { result = texture(image, uv); })");
        glLinkProgram(mProgram);

        glGenTextures(1, &mTexture);
        glBindTexture(GL_TEXTURE_2D, mTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlasSide, kAtlasSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.pixels().data());
        // No smaller levels are uploaded, and GL's default filter would need them: the texture
        // would be incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        uploadQuads();
    }

    void draw() const {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // The engine draws in the same context between these frames, so the program, texture,
        // vertex array and blending are set anew each time. The sampler is never set and reads
        // unit 0, which has to be the active one.
        glUseProgram(mProgram);
        glBindTexture(GL_TEXTURE_2D, mTexture);
        glBindVertexArray(mVertexArray);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDrawArrays(GL_TRIANGLES, 0, (kLayers + kSprites) * 6);
    }

private:
    void attach(GLenum stage, const char* text) const {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(mProgram, shader);
    }

    // Six vertices for each placement, in drawing order. A vertex is a position from -1 to 1 and a
    // point in the atlas from 0 to 1: x = 960 becomes 0, and region x 1920 becomes 0.46875. The
    // two triangles of a quad wind opposite ways, so draw() needs face culling to be off.
    void uploadQuads() {
        std::vector<float> vertices;
        for (const auto& [region, place] : placements())
            for (const auto [right, down] : {SDL_FPoint{0, 0}, {1, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 1}})
                vertices.insert(vertices.end(), {(place.x + right * place.w) * 2 / kScreen.width - 1,
                                                 (place.y + down * place.h) * 2 / kScreen.height - 1,
                                                 (float(region.x) + right * float(region.w)) / kAtlasSide,
                                                 (float(region.y) + down * float(region.h)) / kAtlasSide});
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        glGenVertexArrays(1, &mVertexArray);
        glBindVertexArray(mVertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    }

    GLuint mProgram;
    GLuint mTexture = 0;
    GLuint mVertexArray = 0;
};

/// SDL's renderer has a GL context of its own; the engine's is made current again after each use.
class SdlRendering {
public:
    explicit SdlRendering(const Bitmap& pixels) {
        // The hints are read when the renderer and the texture are made, so they come first.
        // Naming a driver turns batching off unless it is asked for, hence the second.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        mWindow = checked(SDL_CreateWindow("", 0, 0, kScreen.width, kScreen.height, SDL_WINDOW_OPENGL),
                          "No window");
        mRenderer = SDL_CreateRenderer(mWindow.get(), -1, SDL_RENDERER_ACCELERATED);
        if (!mRenderer)
            throwSdlError("No renderer");
        mTexture = SDL_CreateTextureFromSurface(mRenderer, toSurface(pixels).get());
        SDL_GL_MakeCurrent(mEngineWindow, mEngineContext);
    }

    ~SdlRendering() {
        // Frees the texture too, and must run while the window still exists; mWindow goes only
        // after this body.
        SDL_DestroyRenderer(mRenderer);
        SDL_GL_MakeCurrent(mEngineWindow, mEngineContext);
    }

    void draw() const {
        SDL_RenderClear(mRenderer);
        for (const auto& [region, place] : mPlacements)
            SDL_RenderCopyF(mRenderer, mTexture, &region, &place);
        // Batching holds the copies back until the flush. The glFinish has to come before the
        // engine's context returns, because the one in FrameTimes::measure then waits for the
        // engine's context alone.
        SDL_RenderFlush(mRenderer);
        glFinish();
        SDL_GL_MakeCurrent(mEngineWindow, mEngineContext);
    }

private:
    // Read before the constructor's body runs, which makes another context current. The engine's
    // must therefore be current when this object is made.
    SDL_Window* mEngineWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext mEngineContext = SDL_GL_GetCurrentContext();
    std::vector<Placement> mPlacements = placements();
    SdlPtr<SDL_Window> mWindow;
    SDL_Renderer* mRenderer = nullptr;
    SDL_Texture* mTexture = nullptr;
};

void fillStage(Stage& stage, const Bitmap& pixels) {
    const auto texture = Texture::fromBitmap(pixels, Restore::ByOwner);
    for (const auto& [region, place] : placements()) {
        const Rect area{double(region.x), double(region.y), double(region.w), double(region.h)};
        stage.emplaceChild<Image>(texture->subTexture(area))->setPosition(place.x, place.y);
    }
}

/// The times of one side's frames, each until its last pixel.
class FrameTimes {
public:
    template <class Draw>
    void measure(Draw&& draw) {
        const RealClock clock;
        draw();
        glFinish();
        mTimes.push_back(clock.nowMs());
    }

    double medianMs() {
        // Sorts in place, so it can be called again. At least one frame must have been measured;
        // of 100 times this takes the 51st, the upper of the two in the middle.
        std::ranges::sort(mTimes);
        return mTimes[mTimes.size() / 2];
    }

private:
    std::vector<double> mTimes;
};

void frameAgainstBareGl(benchmark::State& state) {
    HeadlessPlatform headless({.size = kScreen, .graphics = Graphics::Gl});
    Engine engine(headless.platform(), 1);
    const Bitmap pixels = atlas();
    fillStage(engine.stage(), pixels);
    const BareGl bare(pixels);
    const SdlRendering sdl(pixels);

    // The pictures are compared before anything is timed, so that no ratio is reported between two
    // different scenes. The first must be read before the bare draw covers it. SDL's picture is
    // not compared.
    engine.draw();
    const Bitmap ourPicture = headless.gpu().readScreen();
    bare.draw();
    // The lowest byte speaks for the pixel, since the picture is grey; 0x40 and 0x42 count as
    // alike, 0x40 and 0x43 do not.
    const auto alike = [](std::uint32_t a, std::uint32_t b) {
        return std::abs(int(a & 0xFF) - int(b & 0xFF)) <= 2;
    };
    if (!std::ranges::equal(headless.gpu().readScreen().pixels(), ourPicture.pixels(), alike))
        return state.SkipWithError("The engine and bare GL draw different pictures");

    FrameTimes ours, bareTimes, sdlTimes;
    for ([[maybe_unused]] auto _ : state) {
        ours.measure([&] {
            engine.step();
            engine.draw();
        });
        bareTimes.measure([&] { bare.draw(); });
        sdlTimes.measure([&] { sdl.draw(); });
    }
    state.counters["engineMs"] = ours.medianMs();
    state.counters["bareGlMs"] = bareTimes.medianMs();
    state.counters["sdlRendererMs"] = sdlTimes.medianMs();
    state.counters["ratio"] = ours.medianMs() / bareTimes.medianMs();
}
BENCHMARK(frameAgainstBareGl)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Our own share of that frame: the step and the whole draw pass, on the null device.
void drawPassAlone(benchmark::State& state) {
    HeadlessPlatform headless({.size = kScreen});
    Engine engine(headless.platform(), 1);
    fillStage(engine.stage(), atlas());
    for ([[maybe_unused]] auto _ : state) {
        engine.step();
        engine.draw();
    }
}
BENCHMARK(drawPassAlone)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace q3
