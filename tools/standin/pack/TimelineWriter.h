#pragma once

#include "pack/Images.h"
#include "pack/Meshes.h"
#include "pack/NameIndex.h"
#include "pack/SoundBank.h"

namespace q3::standin {

/// Turns movies into timeline blocks, and keeps the strings that those refer to.
class TimelineWriter {
public:
    TimelineWriter(const std::string& pack, Images& images, const SoundBank& sounds, NameIndex& names);

    /// Every movie must come after those that it holds.
    void add(const Movie& movie);
    void write(PackFiles& files) const;

private:
    /// What a place record needs to know of a child.
    struct Object {
        std::uint16_t id = 0;
        std::uint8_t kind = 0;
        /// Takes the object's own coordinates to those that the child's placements start from.
        Matrix origin;
    };

    struct Timeline {
        std::uint16_t id = 0;
        std::string name;
        Bytes block;
    };

    Object objectOf(const Child& child);
    std::uint8_t stringOf(const std::string& text, const Node& user);
    void writeChildren(ByteWriter& out, const Movie& movie, const std::vector<Object>& objects, int frame);
    void writeCue(ByteWriter& out, const Cue& cue);

    std::string mPack;
    Images& mImages;
    const SoundBank& mSounds;
    NameIndex& mNames;
    Meshes mMeshes;
    Ids mTimelineIds;
    Ids mStringIds;
    StringMap<std::uint8_t> mStrings;
    std::vector<Timeline> mTimelines;
};

} // namespace q3::standin
