#pragma once

#include "assets/registry/Fallbacks.h"
#include "engine/audio/Sound.h"
#include "engine/core/StringMap.h"

namespace q3 {

/// The sounds by id and by name, and the volumes of the sound groups.
class SoundRegistry {
public:
    explicit SoundRegistry(Fallbacks& fallbacks) : mFallbacks(fallbacks) {}

    void define(std::string name, int id, Ref<Sound> sound);
    /// Its volume becomes 1. Numbers grow by one at a time.
    void defineGroup(int number, std::string_view name);

    Ref<Sound> getSoundByName(std::string_view name);
    /// Empty when there is none.
    Ref<Sound> getSound(int id);
    [[nodiscard]] bool existsSoundByName(std::string_view name) const { return mSoundNameIDs.contains(name); }
    /// The name as it is kept here, good for as long as the registry; "" for an unknown one.
    [[nodiscard]] std::string_view keptName(std::string_view name) const;
    void swapSoundVersion(std::string_view name1, std::string_view name2);

    /// Both give 1 for an unknown group.
    [[nodiscard]] double getSoundGroupVolume(int number) const;
    [[nodiscard]] double getSoundGroupVolumeByName(std::string_view name) const;
    void setSoundGroupVolume(std::string_view name, double volume);

    /// Counts the frames of every sound now, so that none of them counts at its first play.
    void countFramesAhead() const;

    void unloadFrom(int firstId) { mSounds.erase(mSounds.lower_bound(firstId), mSounds.end()); }

private:
    [[nodiscard]] Ref<Sound> stored(int id) const;

    Fallbacks& mFallbacks;
    std::map<int, Ref<Sound>> mSounds;
    StringMap<int> mSoundNameIDs;
    StringMap<int> mSoundGroups;
    /// Group 0 stands for no group and stays at 1.
    std::vector<double> mSoundGroupVolumes{1};
};

} // namespace q3
