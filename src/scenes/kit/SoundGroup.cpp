/*
 * Turns each row of a loudness table into a walk handler that sets the volume of one sound group.
 */
#include "scenes/kit/SoundGroup.h"

#include "assets/Assets.h"

namespace q3 {

SoundGroup::SoundGroup(ScriptedScene& scene, std::string_view name, std::span<const Loudness> table)
    : Feature(scene), mName(name) {
    for (const Loudness& row : table) {
        // The handler keeps a copy of the row, so the table is not read again after construction.
        if (!row.towards)
            onEnter(row.walkLabel, [this, row] { apply(row); });
        else
            onLeave(row.walkLabel, [this, row](int next) {
                // The row {"P10", 0.6, 9} sets 0.6 when he leaves P10 for 9; leaving for 8 changes
                // nothing.
                if (next == row.towards)
                    apply(row);
            });
    }
}

double SoundGroup::volume() const {
    return assets().getSoundGroupVolumeByName(mName);
}

void SoundGroup::setVolume(double volume) const {
    assets().setSoundGroupVolume(mName, volume);
}

void SoundGroup::apply(const Loudness& row) const {
    // Asked when he passes a label, so a condition that turns true later changes nothing until the
    // next one.
    if (!mFollows || mFollows())
        setVolume(row.volume);
}

} // namespace q3
