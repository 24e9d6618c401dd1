/*
 * Plays the sounds that timeline records ask for. A start record finds its sound by id and plays
 * it directly, scaled by the global volume and that of its group. The two kinds that name their
 * sound take the texts from the string pool and go through the hooks with the group volume alone.
 */
#include "assets/timeline/SoundRecords.h"

#include "assets/Assets.h"
#include "assets/registry/Registries.h"
#include "assets/timeline/TimelineRecord.h"

namespace q3 {

namespace {

void playById(const TimelineRecord& record) {
    SoundRegistry& sounds = assets().registries().sounds;
    // An id without a sound is passed over in silence.
    if (const Ref<Sound> sound = sounds.getSound(record.id)) {
        const double volume = assets().hooks.globalVolume() * sounds.getSoundGroupVolume(*record.group);
        sound->play(0, record.count, {.volume = volume, .left = record.left, .right = record.right});
    }
}

void playByName(const TimelineRecord& record) {
    const StringPool& strings = assets().registries().strings;
    // Held by a pointer of its own, so the name outlasts a change of its pool entry during the
    // call.
    const SharedText name = strings.getString(record.text);
    const double volume =
        record.group ? assets().getSoundGroupVolumeByName(*strings.getString(*record.group)) : 1;
    if (record.code == RecordCode::cmdSoundVBR)
        assets().hooks.playSoundVariation(*name, record.count, volume);
    else
        assets().hooks.playSoundLong(*name, volume);
}

} // namespace

void playSoundRecord(const TimelineRecord& record) {
    if (record.code == RecordCode::cmdStartSound)
        playById(record);
    else if (record.code == RecordCode::cmdSoundVBR || record.code == RecordCode::cmdSoundLNG)
        playByName(record);
}

} // namespace q3
