/*
 * Gathers two sets of strings from the registries: labels and placed names. Timelines are read
 * record by record from their stored bytes, while sprite sheets and vector clips already hold
 * their labels as objects. As the results are sets, a name found in several places counts once.
 */
#include "assets/KnownNames.h"

#include "assets/registry/Registries.h"
#include "assets/timeline/TimelineRecord.h"

namespace q3 {

namespace {

void addTimeline(KnownNames& names, const StringPool& strings, const TimelineMemoryBlock& block) {
    ByteReader reader = block.reader();
    // A block too short to reach the first record adds nothing, and is not seeked past its end.
    if (reader.remaining() < kFirstRecord)
        return;
    reader.seek(kFirstRecord);
    while (!reader.atEnd()) {
        const TimelineRecord record = readRecord(reader);
        // Names found before the stop are kept.
        if (!record.known || record.code == RecordCode::cmdEnd)
            break;
        if (record.code == RecordCode::cmdLabel || record.code == RecordCode::cmdLabelCallback)
            names.labels.insert(*strings.getString(record.text));
        else if (record.code == RecordCode::cmdPlaceNamed)
            names.placed.insert(*strings.getString(record.text));
    }
}

} // namespace

KnownNames KnownNames::of(const Registries& registries) {
    KnownNames names;
    for (const auto& [id, block] : registries.timelines.definitions())
        addTimeline(names, registries.strings, *block);
    for (const std::string& timeline : registries.timelines.names())
        names.placed.insert(timeline);
    registries.textureAnims.forEachLabel([&](std::string_view label) { names.labels.emplace(label); });
    for (const auto& [name, clip] : registries.clips)
        for (const clip::Label& label : clip->labels())
            names.labels.insert(label.name);
    return names;
}

} // namespace q3
