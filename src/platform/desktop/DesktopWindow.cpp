/*
 * Implements the game's window on SDL. `pollEvent` is the hub: it passes SDL's events through
 * `mEvents`, then looks for a dialog's answer and a lost context, and lastly refreshes the cursor.
 * `metrics` gives the size in units and in pixels, from which pointer positions and the content
 * scale are worked out.
 */
#include "platform/desktop/DesktopWindow.h"

namespace q3 {

DesktopWindow::DesktopWindow(const std::string& title)
    : mWindow(std::make_shared<GlWindow>(Presentation::OnScreen, title)) {
    // A finger must not arrive a second time as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Nothing is typed, and an input method would take keys away.
    SDL_StopTextInput();
}

WindowMetrics DesktopWindow::metrics() const {
    WindowMetrics metrics;
    SDL_GetWindowSize(mWindow->handle(), &metrics.units.width, &metrics.units.height);
    SDL_GL_GetDrawableSize(mWindow->handle(), &metrics.pixels.width, &metrics.pixels.height);
    return metrics;
}

DeviceFacts DesktopWindow::deviceFacts() const {
    const auto [units, pixels] = metrics();
    // A window 800 units wide with 1600 pixels has a content scale of 2. The DPI and language
    // below keep their defaults when SDL cannot tell them.
    DeviceFacts facts{.operatingSystem = SDL_GetPlatform(),
                      .contentScale = double(pixels.width) / units.width};
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(mWindow->handle()), &dpi, nullptr, nullptr) == 0 &&
        dpi > 0)
        facts.dpi = dpi;
    if (const SdlPtr<SDL_Locale> locales{SDL_GetPreferredLocales()}; locales && locales->language)
        facts.language = locales->language;
    return facts;
}

DisplayState DesktopWindow::displayState() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test also holds for the mode that
    // `setDisplayState` chooses.
    const bool fullScreen = SDL_GetWindowFlags(mWindow->handle()) & SDL_WINDOW_FULLSCREEN;
    return fullScreen ? DisplayState::FullScreen : DisplayState::Normal;
}

void DesktopWindow::setDisplayState(DisplayState state) {
    SDL_SetWindowFullscreen(mWindow->handle(),
                            state == DisplayState::FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

std::optional<WindowEvent> DesktopWindow::pollEvent() {
    // Events that translate to nothing are skipped here, so they do not end the caller's polling
    // early.
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (const auto translated = mEvents.translate(event, metrics()))
            return translated;
    if (const auto answer = mDialogs.pollAnswer())
        return *answer;
    if (mWindow->contextLost())
        return WindowNotice::ContextLost;
    // Reached when nothing is left to report, so an animated cursor keeps moving if the caller
    // polls until it gets nothing.
    mCursors.update();
    return std::nullopt;
}

bool DesktopWindow::askYesNo(std::string_view title, std::string_view message) {
    return mDialogs.ask(title, message);
}

void DesktopWindow::setKeepAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool DesktopWindow::openUrl(std::string_view url) {
    return SDL_OpenURL(std::string(url).c_str()) == 0;
}

} // namespace q3
