#pragma once

#include "platform/sdl/Sdl.h"

#include <string>

namespace q3 {

enum class Presentation { OnScreen, OffScreen };

/// SDL's video system, one window and its OpenGL ES 3 context, which is current for as long as this lives.
class GlWindow {
public:
    /// Throws the cause and the remedy when there is no display or no usable GL.
    GlWindow(Presentation presentation, const std::string& title);

    [[nodiscard]] SDL_Window* handle() const { return mWindow.get(); }
    [[nodiscard]] Presentation presentation() const { return mPresentation; }

    /// True after the driver has reset the GPU.
    [[nodiscard]] bool contextLost() const;
    void recreateContext();

private:
    class VideoSystem {
    public:
        explicit VideoSystem(Presentation presentation);
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    struct ContextDeleter {
        void operator()(SDL_GLContext context) const { SDL_GL_DeleteContext(context); }
    };

    Presentation mPresentation;
    VideoSystem mVideo;
    SdlPtr<SDL_Window> mWindow;
    std::unique_ptr<void, ContextDeleter> mContext;
    bool mReportsResets = false;
};

} // namespace q3
