#pragma once

#include "art/Mesh.h"
#include "pack/Format.h"
#include "pack/Ids.h"

#include <map>

namespace q3::standin {

/// A pack's shape meshes and the buffers that they share.
class Meshes {
public:
    explicit Meshes(IdRange ids) : mIds(ids, "meshes") {}

    std::uint16_t idOf(const art::Drawing& drawing, const Node& source);

    void writeBuffers(ByteWriter& out) const;
    /// The sub-commands that define the meshes.
    [[nodiscard]] const Bytes& definitions() const { return mDefinitions.data(); }

private:
    Ids mIds;
    std::map<std::size_t, std::uint16_t> mIdByFingerprint;
    std::vector<art::Mesh> mBuffers;
    ByteWriter mDefinitions;
};

} // namespace q3::standin
