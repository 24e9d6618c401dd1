#pragma once

#include "platform/Bytes.h"

#include <cstddef>
#include <optional>

namespace q3 {

/// One raw DEFLATE stream (RFC 1951): no header, no checksum.
[[nodiscard]] Bytes deflateRaw(ByteView plain);

/// Nothing when the bytes do not begin with a complete stream, or it holds more than `maxSize` bytes.
[[nodiscard]] std::optional<Bytes> inflateRaw(ByteView compressed, std::size_t maxSize);

} // namespace q3
