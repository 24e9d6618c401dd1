#pragma once

#include "engine/core/StringMap.h"
#include "manifest/Manifest.h"
#include "model/Movie.h"
#include "pack/Format.h"

namespace q3::standin {

/// A pack's sounds, encoded, and its sound groups.
class SoundBank {
public:
    struct Sound {
        std::uint16_t id = 0;
        Bytes mp3;
    };

    explicit SoundBank(const Manifest& manifest);

    /// The name with its pack in front.
    [[nodiscard]] std::string fullName(const std::string& name) const;
    /// None for a sound of a pack that is loaded beside this one; any other unknown name fails.
    [[nodiscard]] const Sound* find(const std::string& name, const Node& user) const;
    [[nodiscard]] const StringMap<Sound>& sounds() const { return mSounds; }

    /// Group n stands at index n - 1.
    [[nodiscard]] const std::vector<std::string>& groups() const { return mGroups; }
    /// The number of the group that the cue names, or else of the one named like its sound's folder, or else
    /// 0.
    [[nodiscard]] std::uint8_t groupOf(const Cue& cue) const;

    void write(ByteWriter& out) const;

private:
    [[nodiscard]] bool isForeign(std::string_view name) const;

    std::string mPack;
    StringMap<Sound> mSounds;
    std::vector<std::string> mGroups;
};

} // namespace q3::standin
