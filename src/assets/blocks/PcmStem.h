#pragma once

#include "assets/TimelineMemoryBlock.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace q3 {

/// How a stem's frames are stored: two signed 16-bit samples, left first, or one that both sides hear.
enum class StemLayout { Stereo, Mono };

/// One frame of a stem, as stored.
struct StemFrame {
    std::int16_t left = 0;
    std::int16_t right = 0;

    friend constexpr bool operator==(StemFrame, StemFrame) = default;
};

/// A stem of raw sound in a baked block of the level: headerless little-endian 16-bit frames at 44,100 a
/// second, read where they lie. A trailing part of a frame is no frame. A block that is missing or holds
/// fewer frames than asked for is refused with one log line, and the stem then has no frames: it reads as
/// silence.
class PcmStem {
public:
    PcmStem() = default;
    /// The block of that asset key.
    static PcmStem load(std::string_view key, StemLayout layout, std::int64_t leastFrames = 1);
    PcmStem(std::string_view key, Ref<TimelineMemoryBlock> block, StemLayout layout,
            std::int64_t leastFrames = 1);

    [[nodiscard]] const std::string& key() const { return mKey; }
    [[nodiscard]] StemLayout layout() const { return mLayout; }
    [[nodiscard]] bool empty() const { return mFrames == 0; }
    [[nodiscard]] std::int64_t frameCount() const { return mFrames; }
    [[nodiscard]] std::size_t bytesPerFrame() const { return mLayout == StemLayout::Stereo ? 4 : 2; }

    /// The stored bytes of up to `count` frames from `first` on, as far as the stem reaches; none from a
    /// frame outside it.
    [[nodiscard]] ByteView span(std::int64_t first, std::int64_t count) const;
    /// Silence outside the stem.
    [[nodiscard]] StemFrame at(std::int64_t frame) const;

private:
    std::string mKey;
    Ref<TimelineMemoryBlock> mBlock;
    StemLayout mLayout = StemLayout::Stereo;
    std::int64_t mFrames = 0;
};

} // namespace q3
