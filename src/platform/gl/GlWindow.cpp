/*
 * Opens an SDL window with an OpenGL ES 3 context and can replace that context later. The video
 * system comes first, then the window, then the context, since each needs the one before. A
 * failure on the way throws with advice for the player. recreateContext serves both the first
 * start and a recovery, and what GL held in the old context has to be made again by its users.
 */
#include "platform/gl/GlWindow.h"

#include "platform/PlatformError.h"

#include <epoxy/gl.h>

namespace q3 {
namespace {

constexpr PixelSize kWindowedSize{1280, 720};
constexpr PixelSize kMinimumSize{480, 270};

constexpr const char* kNoDisplay =
    "No display was found. Start the game from a desktop session, or set DISPLAY or "
    "WAYLAND_DISPLAY to a running one.";
constexpr const char* kNoGl =
    "OpenGL ES 3 is not available. Install or update the graphics driver; on Debian, the "
    "packages libgl1-mesa-dri, libegl1 and libgles2.";

/// Without a display SDL silently takes a driver that shows nothing.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    // These drivers count as a fallback unless the environment names the very same one: "dummy"
    // passes with SDL_VIDEODRIVER=dummy and fails when that is unset.
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(wanted && driver == wanted);
}

SdlPtr<SDL_Window> createWindow(Presentation presentation, const std::string& title) {
    // SDL reads these attributes when it makes the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, SDL_GL_CONTEXT_RESET_LOSE_CONTEXT);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    // Off screen the window can stay small, because GlGpu draws into a texture of its own.
    const PixelSize size = presentation == Presentation::OnScreen ? kWindowedSize : kMinimumSize;
    auto window = checked(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        kNoGl);
    SDL_SetWindowMinimumSize(window.get(), kMinimumSize.width, kMinimumSize.height);
    return window;
}

} // namespace

GlWindow::VideoSystem::VideoSystem(Presentation presentation) {
    if (presentation == Presentation::OffScreen) {
        // The override priority beats an SDL_VIDEODRIVER from the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody polls for SDL's quit event here, so an interrupt must end the process as usual.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The hints matter only while the subsystem starts. They are reset before the throw, so that a
    // failed start leaves none behind.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    if (!started)
        throwSdlError(kNoDisplay);
}

GlWindow::GlWindow(Presentation presentation, const std::string& title)
    : mPresentation(presentation), mVideo(presentation) {
    if (presentation == Presentation::OnScreen && fellBackToNoDisplay())
        throw PlatformError(kNoDisplay);
    mWindow = createWindow(presentation, title);
    recreateContext();
}

bool GlWindow::contextLost() const {
    // Without the extension the query must not be called, and a lost context goes unnoticed.
    return mReportsResets && glGetGraphicsResetStatusKHR() != GL_NO_ERROR;
}

void GlWindow::recreateContext() {
    // Drops the old context first; the next line alone would create the new one while the old
    // still existed.
    mContext.reset();
    mContext.reset(SDL_GL_CreateContext(mWindow.get()));
    if (!mContext)
        throwSdlError(kNoGl);
    // The interval belongs to the current context, so each new one needs it. The result is
    // ignored: a driver that refuses to wait for the display can still run the game.
    SDL_GL_SetSwapInterval(1);
    mReportsResets = epoxy_has_gl_extension("GL_KHR_robustness");
}

} // namespace q3
