/*
 * Starts one-shot sounds and remembers them in a fixed set of slots, so that a later change of the
 * global volume can still reach them. A slot keeps the volume as asked for, and what sounds is
 * that value times the global one. Stopping a channel gives up its slot at once, so a later global
 * fade does not replace the fade-out and cancel its stop.
 */
#include "game/core/sound/Sounds.h"

#include "assets/Assets.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"

#include <algorithm>
#include <array>

namespace q3 {

namespace {

constexpr double kUntrackedTailMs = 1000;
/// Longer than any sound's name, so that a variation's name is put together without allocating.
constexpr std::size_t kLongestName = 128;

} // namespace

Ref<SoundChannel> Sounds::playSound(std::string_view name, double volume, double startTime) {
    const Ref<Sound> sound = assets().getSoundByName(name);
    if (!sound)
        return {};
    Slot& slot = takeSlot();
    // A sound of 5000 ms frees its slot from 4000 on. One shorter than 1000 gets a negative limit,
    // so its slot counts as free from the start.
    slot = {sound->play(startTime, 1, {.volume = mGlobalVolume * volume}), volume,
            sound->length() - kUntrackedTailMs};
    return slot.channel;
}

Ref<SoundChannel> Sounds::playSoundVariation(std::string_view name, int variants, double volume) {
    const auto variant = rng().rounded(variants);
    std::array<char, kLongestName> variation;
    const auto written = fmt::format_to_n(variation.data(), variation.size(), "{}{}", name, variant);
    // format_to_n returns the length of the whole text even when it cut it off, so a size above
    // the buffer's means that the name must be built again as a string.
    if (written.size <= variation.size())
        return playSound({variation.data(), written.size}, volume);
    return playSound(fmt::format("{}{}", name, variant), volume);
}

void Sounds::playFletna(std::string_view name) {
    stopFletna();
    if (const Ref<Sound> sound = assets().getSoundByName(name))
        chFletna = sound->play();
}

void Sounds::stopFletna() {
    if (const auto channel = std::exchange(chFletna, {}))
        channel->stop();
}

void Sounds::stopChannel(const Ref<SoundChannel>& channel, double fadeTime) {
    if (!channel)
        return;
    channel->fadeOutAndStop(fadeTime);
    if (Slot* slot = slotOf(channel))
        *slot = {};
}

void Sounds::stopLastLongChanels(double fadeTime) {
    for (Slot& slot : mSlots)
        if (const auto channel = std::exchange(slot.channel, {}))
            channel->fadeOutAndStop(fadeTime);
}

void Sounds::volumeChannel(const Ref<SoundChannel>& channel, double volume, double fadeTime) {
    if (!channel)
        return;
    channel->fadeTo(mGlobalVolume * volume, fadeTime);
    if (Slot* slot = slotOf(channel))
        slot->volume = volume;
}

void Sounds::setGlobalVolume(double volume, double fadeTime) {
    if (volume == mGlobalVolume)
        return;
    mGlobalVolume = volume;
    for (Slot& slot : mSlots) {
        // A sound in its last second is let go here and ends at the level it has.
        if (slot.free())
            slot = {};
        else
            slot.channel->fadeTo(volume * slot.volume, fadeTime);
    }
    onGlobalVolume.emit(volume, fadeTime);
}

// With none free the last one is taken anyway, and what it held plays on untracked.
Sounds::Slot& Sounds::takeSlot() {
    // The search ends one short of the last slot, so the iterator returned for no match still
    // points at a slot.
    return *std::find_if(mSlots.begin(), mSlots.end() - 1, [](const Slot& slot) { return slot.free(); });
}

Sounds::Slot* Sounds::slotOf(const Ref<SoundChannel>& channel) {
    // The channel must not be empty, or it would match the first empty slot; both callers return
    // early in that case.
    const auto found = std::ranges::find(mSlots, channel, &Slot::channel);
    return found == mSlots.end() ? nullptr : &*found;
}

} // namespace q3
