#pragma once

#include "platform/Bytes.h"
#include "platform/audio/Recording.h"

namespace q3 {

/// Stays compressed and is decoded as it plays, into 44.1 kHz stereo whatever its own format. The
/// encoder's padding is cut off where the file tells its length, which makes loops gapless.
class Mp3Recording final : public Recording {
public:
    explicit Mp3Recording(Bytes mp3) : mData(std::make_shared<const Bytes>(std::move(mp3))) {}

    [[nodiscard]] std::size_t countFrames() const override;
    [[nodiscard]] std::unique_ptr<Reader> open() const override;

private:
    std::shared_ptr<const Bytes> mData;
};

} // namespace q3
