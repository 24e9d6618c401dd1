/*
 * Finds sounds by name or id and keeps a volume per sound group. Names map to ids and ids to
 * sounds in separate tables; group names likewise map to numbers that index the volumes. lookUp
 * gives 0 for an unknown name, so a 0 alone does not tell whether the name exists.
 */
#include "assets/registry/SoundRegistry.h"

#include "assets/registry/IdSpace.h"
#include "assets/registry/NameTable.h"

namespace q3 {

namespace {

constexpr std::string_view kFallbackSound = "Univerzal/SkretLek01v0";

} // namespace

void SoundRegistry::define(std::string name, int id, Ref<Sound> sound) {
    mSounds[kSoundIds.checked(id)] = std::move(sound);
    mSoundNameIDs.insert_or_assign(std::move(name), id);
}

void SoundRegistry::countFramesAhead() const {
    for (const auto& [id, sound] : mSounds)
        sound->countFramesAhead();
}

std::string_view SoundRegistry::keptName(std::string_view name) const {
    const auto found = mSoundNameIDs.find(name);
    return found == mSoundNameIDs.end() ? std::string_view{} : std::string_view{found->first};
}

void SoundRegistry::defineGroup(int number, std::string_view name) {
    const auto index = static_cast<std::size_t>(number);
    // A number may be at most one past the last group, so the list grows without gaps: after
    // groups 0 and 1, 2 is accepted and 3 throws.
    if (index > mSoundGroupVolumes.size())
        fail("Invalid sound group {}", number);
    mSoundGroupVolumes.resize(std::max(mSoundGroupVolumes.size(), index + 1));
    mSoundGroupVolumes[index] = 1;
    mSoundGroups.insert_or_assign(std::string(name), number);
}

Ref<Sound> SoundRegistry::getSoundByName(std::string_view name) {
    const Ref<Sound> sound = stored(lookUp(mSoundNameIDs, name));
    // An unknown name is looked up as id 0, so a sound stored there is returned, but the name is
    // noted all the same.
    if (!sound || !existsSoundByName(name))
        mFallbacks.note(name);
    return sound ? sound : stored(lookUp(mSoundNameIDs, kFallbackSound));
}

Ref<Sound> SoundRegistry::getSound(int id) {
    if (!mSounds.contains(id))
        mFallbacks.note(fmt::format("sound #{}", id));
    return stored(id);
}

Ref<Sound> SoundRegistry::stored(int id) const {
    const auto found = mSounds.find(id);
    return found == mSounds.end() ? nullptr : found->second;
}

void SoundRegistry::swapSoundVersion(std::string_view name1, std::string_view name2) {
    for (const std::string_view name : {name1, name2})
        if (!existsSoundByName(name))
            return mFallbacks.note(name);
    // Swaps both sounds and ids: with names at 5 and 9, each name ends at the other id and still
    // finds its own sound, while getSound(5) and getSound(9) trade results.
    int& id1 = mSoundNameIDs.find(name1)->second;
    int& id2 = mSoundNameIDs.find(name2)->second;
    std::swap(mSounds[id1], mSounds[id2]);
    std::swap(id1, id2);
}

double SoundRegistry::getSoundGroupVolume(int number) const {
    const auto index = static_cast<std::size_t>(number);
    return index < mSoundGroupVolumes.size() ? mSoundGroupVolumes[index] : 1;
}

double SoundRegistry::getSoundGroupVolumeByName(std::string_view name) const {
    return getSoundGroupVolume(lookUp(mSoundGroups, name));
}

void SoundRegistry::setSoundGroupVolume(std::string_view name, double volume) {
    // Group 0 cannot be set by name, because 0 also stands for an unknown one.
    if (const int number = lookUp(mSoundGroups, name); number > 0)
        mSoundGroupVolumes[static_cast<std::size_t>(number)] = volume;
}

} // namespace q3
