/*
 * Opens the default output through SDL and feeds it: SDL's audio thread calls `fill`, which hands
 * the buffer to the inherited `mix`.
 */
#include "platform/desktop/DesktopAudio.h"

#include <SDL.h>
#include <fmt/core.h>

namespace q3 {

namespace {

/// 23 ms: short enough for a sound to answer a touch at once, long enough for a busy machine.
constexpr Uint16 kBufferFrames = 1024;

} // namespace

DesktopAudio::DesktopAudio() : mSystemStarted(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec format{};
    format.freq = kAudioFramesPerSecond;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = kBufferFrames;
    format.callback = fill;
    format.userdata = this;
    if (mSystemStarted)
        mDevice = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // Zero also covers an audio system that did not start, as no device is opened then. A device
    // opens paused, so it must be unpaused before `fill` is called.
    if (mDevice == 0)
        fmt::print(stderr, "No audio device, so the game is silent ({})\n", SDL_GetError());
    else
        SDL_PauseAudioDevice(mDevice, 0);
}

DesktopAudio::~DesktopAudio() {
    // Closing ends the callbacks, which use this object, so it comes before the rest.
    if (mDevice != 0)
        SDL_CloseAudioDevice(mDevice);
    if (mSystemStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool DesktopAudio::listening() const {
    return mDevice != 0 && SDL_GetAudioDeviceStatus(mDevice) == SDL_AUDIO_PLAYING;
}

void DesktopAudio::fill(void* self, std::uint8_t* bytes, int size) {
    static_cast<DesktopAudio*>(self)->mix(
        {reinterpret_cast<AudioFrame*>(bytes), static_cast<std::size_t>(size) / sizeof(AudioFrame)});
}

} // namespace q3
