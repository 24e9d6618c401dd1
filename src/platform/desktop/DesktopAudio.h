#pragma once

#include "platform/audio/AudioDevice.h"

#include <cstdint>

namespace q3 {

/// The machine's default output, fed by a thread of its own. When there is none, or it is unplugged, nobody
/// listens and that is all.
class DesktopAudio final : public AudioDevice {
public:
    DesktopAudio();
    ~DesktopAudio() override;

    [[nodiscard]] bool listening() const override;
    void elapse(std::size_t /*frames*/) override {}

private:
    static void fill(void* self, std::uint8_t* bytes, int size);

    bool mSystemStarted;
    std::uint32_t mDevice = 0;
};

} // namespace q3
