/*
 * Builds the sprite by carrying out its block's records up to the first show-frame or end record.
 */
#include "assets/timeline/TimelineSprite.h"

#include "assets/timeline/TimelineRecord.h"

namespace q3 {

void TimelineSprite::init() {
    const Ref<TimelineSprite> keepAlive(this);
    resetObject();
    ByteReader reader = blockReader();
    reader.seek(kFirstRecord);
    // Placing a named child runs a hook that may call `init` again; the newer pass then owns the
    // children and this loop must stop.
    for (const unsigned pass = beginPass(); isCurrent(pass);) {
        const TimelineRecord record = readRecord(reader);
        if (!record.known)
            fail("[sprite] {} UNKNOWN opcode: {}", name(), static_cast<int>(record.code));
        if (record.code == RecordCode::cmdShowFrame || record.code == RecordCode::cmdEnd)
            return;
        if (!record.places())
            applyCommon(record);
        else if (const Ref<DisplayObject> object = fetch(record))
            place(record, object);
    }
}

} // namespace q3
