/*
 * Covers the desktop layer: SDL events translated for the game, a real window on SDL's offscreen
 * driver, drawing through GlGpu, and background work. The event tests feed hand-made SDL events to
 * SdlEvents, which remembers fingers and the minimised state between calls, so their order
 * matters. The window tests choose the video driver through Variable, which must be set before the
 * window opens and puts the old value back afterwards.
 */
#include "platform/PlatformError.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/ThreadWorkers.h"
#include "platform/gl/GlGpu.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <future>

namespace q3 {
namespace {

/// Sets or removes an environment variable for the length of a test.
class Variable {
public:
    // The old value is copied, because the pointer from getenv may not survive the setenv that
    // follows. The name is kept as a pointer and has to outlive the object.
    Variable(const char* name, const char* value) : mName(name) {
        if (const char* old = std::getenv(name))
            mOld = old;
        set(value);
    }
    ~Variable() { set(mOld ? mOld->c_str() : nullptr); }

private:
    // A null value removes the variable, both on request and when restoring one that was not set
    // before.
    void set(const char* value) const { value ? setenv(mName, value, 1) : unsetenv(mName); }

    const char* mName;
    std::optional<std::string> mOld;
};

/// A high-density screen: two pixels to the unit.
constexpr WindowMetrics kDense{.units = {400, 300}, .pixels = {800, 600}};

TEST(SdlEvents, MouseAndFingersArriveInPixelsWithSmallIds) {
    SdlEvents events;
    const auto pointer = [&](const SDL_Event& event) {
        const auto [action, x, y, id] = std::get<PointerEvent>(events.translate(event, kDense).value());
        return std::tuple(action, x, y, id);
    };
    const auto finger = [](Uint32 type, SDL_FingerID id) {
        return SDL_Event{.tfinger = {.type = type, .fingerId = id, .x = 0.25F, .y = 0.5F}};
    };
    using enum PointerAction;
    // Mouse positions come in window units and are doubled, while finger positions are fractions
    // of the window: 0.25 * 800 = 200 and 0.5 * 600 = 300.
    EXPECT_EQ(pointer({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}}),
              std::tuple(Press, 20, 40, kMousePointer));
    EXPECT_FALSE(
        events.translate({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}}, kDense));

    EXPECT_EQ(pointer(finger(SDL_FINGERDOWN, 0)), std::tuple(Press, 200, 300, 1));
    // SDL's finger ids can be large, so each finger gets the smallest free number from 1 up and
    // keeps it until lifted.
    EXPECT_EQ(pointer(finger(SDL_FINGERDOWN, 9000)), std::tuple(Press, 200, 300, 2));
    EXPECT_EQ(pointer(finger(SDL_FINGERUP, 0)), std::tuple(Release, 200, 300, 1));
    EXPECT_EQ(pointer(finger(SDL_FINGERMOTION, 9000)), std::tuple(Move, 200, 300, 2));
    // Finger 0 was lifted and freed number 1, which the new finger takes while 9000 still holds 2.
    EXPECT_EQ(pointer(finger(SDL_FINGERDOWN, 9001)), std::tuple(Press, 200, 300, 1));
    // Finger 0 is no longer known, so a second release yields no event.
    EXPECT_FALSE(events.translate(finger(SDL_FINGERUP, 0), kDense));
}

TEST(SdlEvents, KeysAndTheWheelArriveAsTheGameKnowsThem) {
    SdlEvents events;
    const auto key = [&](SDL_Keycode code) {
        const auto event = events.translate({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}}, kDense);
        return event ? std::optional(std::get<KeyEvent>(*event).key) : std::nullopt;
    };
    EXPECT_EQ(key(SDLK_f), Key::F);
    EXPECT_EQ(key(SDLK_KP_0), Key::Zero);
    EXPECT_EQ(key(SDLK_AC_BACK), Key::Back);
    EXPECT_EQ(key(SDLK_a), std::nullopt);

    const auto wheel = [&](Sint32 y, Uint32 direction) {
        const auto event =
            events.translate({.wheel = {.type = SDL_MOUSEWHEEL, .y = y, .direction = direction}}, kDense);
        return event ? std::optional(std::get<WheelEvent>(*event).lines) : std::nullopt;
    };
    // One notch is three lines, and a flipped direction reverses the sign.
    EXPECT_EQ(wheel(1, SDL_MOUSEWHEEL_NORMAL), 3);
    EXPECT_EQ(wheel(-2, SDL_MOUSEWHEEL_NORMAL), -6);
    EXPECT_EQ(wheel(1, SDL_MOUSEWHEEL_FLIPPED), -3);
    EXPECT_EQ(wheel(0, SDL_MOUSEWHEEL_NORMAL), std::nullopt);
}

TEST(SdlEvents, MinimisingAndRestoringAreReportedOnceEach) {
    SdlEvents events;
    std::vector<WindowNotice> notices;
    // Being shown means nothing before the window was hidden. After that, hidden and minimised are
    // one change, as are shown and restored, so five events give two notices.
    for (const Uint8 change : {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED,
                               SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED})
        if (const auto event =
                events.translate({.window = {.type = SDL_WINDOWEVENT, .event = change}}, kDense))
            notices.push_back(std::get<WindowNotice>(*event));
    EXPECT_THAT(notices, testing::ElementsAre(WindowNotice::Minimized, WindowNotice::Restored));
}

TEST(DesktopWindow, SaysWhatIsMissingAndWhatToDo) {
    const auto open = [] { const DesktopWindow window("Test"); };
    {
        const Variable driver("SDL_VIDEODRIVER", "x11,offscreen");
        // Without DISPLAY the x11 driver cannot connect, and the message must say so although
        // another driver follows in the list.
        const Variable display("DISPLAY", nullptr);
        EXPECT_THAT(open, testing::ThrowsMessage<PlatformError>(testing::HasSubstr("set DISPLAY")));
    }
    const Variable driverWithoutGl("SDL_VIDEODRIVER", "dummy");
    EXPECT_THAT(open, testing::ThrowsMessage<PlatformError>(testing::HasSubstr("graphics driver")));
}

TEST(DesktopWindow, ASignalAsksToClose) {
    const Variable driver("SDL_VIDEODRIVER", "offscreen");
    DesktopWindow window("Test");
    // Events from opening the window have to be drained, or the poll below could return one of
    // them.
    while (window.pollEvent()) {
    }
    // raise returns only after the handler has run, so the request is ready for the very next
    // poll. Unhandled, SIGTERM would end the test program.
    std::raise(SIGTERM);
    EXPECT_EQ(std::get<WindowNotice>(window.pollEvent().value()), WindowNotice::CloseRequested);
}

TEST(DesktopWindow, ItsScreenIsUprightAlthoughGlCountsFromTheBottom) {
    const Variable driver("SDL_VIDEODRIVER", "offscreen");
    const DesktopWindow window("Test");
    // Declared after the window, so it is destroyed while the window still exists.
    GlGpu gpu(window.glWindow());
    const auto program =
        gpu.createProgram({"layout(location = 0) in vec2 p; void main() { gl_Position = project(p); }",
                           "void main() { result = vec4(1, 0, 0, 1); }"});
    const auto mesh = gpu.createMesh({2}, MeshUsage::Static);
    mesh->setVertices(std::vector<float>{0, 0, 100, 0, 0, 100});
    mesh->setIndices(std::vector<std::uint16_t>{0, 1, 2});
    gpu.beginFrame(window.size());
    gpu.clear({0, 0, window.size().width, window.size().height}, {0, 0, 1, 1});
    // The triangle covers points with x + y below 100, and the scissor removes the rows above y =
    // 10.
    gpu.draw({.program = *program, .mesh = *mesh, .triangles = 1, .scissor = {0, 10, 200, 200}});

    const Bitmap picture = gpu.readScreen();
    // Colours read as alpha, red, green, blue. Row 9 is cut off by the scissor and stays blue;
    // (80, 10) is inside the triangle and red. (80, 90) is outside, but would be red if the
    // triangle were drawn upside down.
    EXPECT_EQ(picture.pixel(5, 9), 0xFF0000FFU);
    EXPECT_EQ(picture.pixel(80, 10), 0xFFFF0000U);
    EXPECT_EQ(picture.pixel(80, 90), 0xFF0000FFU);
}

TEST(ThreadWorkers, WorkIsDoneElsewhereAndFinishedHereInOrder) {
    // These three are captured by reference and declared before the workers, so they outlive them.
    std::promise<void> gate;
    std::thread::id worker;
    std::vector<int> finished;
    ThreadWorkers workers;
    // The first job waits at the gate, holding back the delivery of all later ones however soon
    // their work is done.
    workers.submit({[&] {
                        gate.get_future().wait();
                        worker = std::this_thread::get_id();
                    },
                    [&] { finished.push_back(0); }});
    for (int job = 1; job < 100; ++job)
        workers.submit({[] {}, [&, job] { finished.push_back(job); }});

    workers.deliver();
    // Nothing may be delivered yet, as job 0 cannot have finished and the others must not overtake
    // it.
    EXPECT_THAT(finished, testing::IsEmpty());
    gate.set_value();
    while (finished.size() < 100)
        workers.deliver();
    EXPECT_TRUE(std::ranges::is_sorted(finished));
    EXPECT_NE(worker, std::this_thread::get_id());
}

} // namespace
} // namespace q3
