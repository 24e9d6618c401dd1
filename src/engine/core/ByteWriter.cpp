/*
 * Appends raw bytes and counted text to the writer's buffer.
 */
#include "engine/core/ByteWriter.h"

#include "engine/core/Error.h"

#include <limits>

namespace q3 {

ByteWriter& ByteWriter::text(std::string_view value) {
    // Checked before the count is written, so a text of 65536 bytes throws and leaves the buffer
    // unchanged.
    if (value.size() > std::numeric_limits<std::uint16_t>::max())
        fail("A text of {} bytes is too long to store", value.size());
    u16(static_cast<std::uint16_t>(value.size()));
    return bytes({reinterpret_cast<const std::uint8_t*>(value.data()), value.size()});
}

ByteWriter& ByteWriter::bytes(ByteView data) {
    mBytes.insert(mBytes.end(), data.begin(), data.end());
    return *this;
}

} // namespace q3
