#pragma once

#include "engine/core/ByteReader.h"
#include "engine/core/Ref.h"

namespace q3 {

/// A block of a level file that is kept as it was stored: a timeline's records, or raw data.
class TimelineMemoryBlock final : public RefCounted {
public:
    explicit TimelineMemoryBlock(ByteView bytes) : mBytes(bytes.begin(), bytes.end()) {}

    /// At the block's first byte; good for as long as the block is held.
    [[nodiscard]] ByteReader reader() const { return ByteReader(mBytes); }
    [[nodiscard]] ByteView bytes() const { return mBytes; }
    [[nodiscard]] std::size_t length() const { return mBytes.size(); }

private:
    Bytes mBytes;
};

} // namespace q3
