/*
 * Cuts counted text out of the data without copying it, moves the read position and reports reads
 * past the end.
 */
#include "engine/core/ByteReader.h"

#include "engine/core/Error.h"

namespace q3 {

std::string_view ByteReader::text() {
    const ByteView data = bytes(u16());
    return {reinterpret_cast<const char*>(data.data()), data.size()};
}

void ByteReader::seek(std::size_t position) {
    // The size itself is allowed and puts the reader at the end.
    if (position > size())
        throwPastEnd();
    mPosition = position;
}

void ByteReader::throwPastEnd() const {
    fail("Unexpected end of data at byte {} of {}", mPosition, size());
}

} // namespace q3
