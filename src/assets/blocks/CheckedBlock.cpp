/*
 * Wraps the parsing of a stored block so that a fault ends in a log line and a false result.
 * Parsers take their arrays through takeItems(), whose faults are caught here as well.
 */
#include "assets/blocks/CheckedBlock.h"

#include "assets/Assets.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace q3 {

// What `parse` stored before a fault is not undone; the caller has to discard it.
bool readCheckedBlock(std::string_view kind, std::string_view key, const TimelineMemoryBlock* block,
                      const std::function<void(ByteReader&)>& parse) {
    if (!block) {
        log("[ASSETS] The {} {} is missing", kind, key);
        return false;
    }
    try {
        ByteReader reader = block->reader();
        parse(reader);
        if (!reader.atEnd())
            fail("{} bytes are left over after byte {}", reader.remaining(), reader.position());
        return true;
    } catch (const Error& error) {
        log("[ASSETS] Refused the {} {} of {} bytes: {}", kind, key, block->length(), error.what());
        return false;
    }
}

ByteView takeItems(ByteReader& reader, std::size_t count, std::size_t itemSize, std::string_view what) {
    // Dividing avoids an overflow of count times size. With 10 bytes left and items of 4, 2 fit
    // and 3 are refused. The item size must not be 0.
    if (count > reader.remaining() / itemSize)
        fail("{} need {} bytes after byte {}, and {} are left", what, count * itemSize, reader.position(),
             reader.remaining());
    return reader.bytes(count * itemSize);
}

Ref<TimelineMemoryBlock> findBlock(std::string_view key) {
    return assets().getSoundRAWMemory(key);
}

} // namespace q3
