#pragma once

#include "engine/core/StringMap.h"
#include "engine/render/Mesh.h"

namespace q3 {

/// What a loaded pack owns by name rather than by id.
struct AssetsPerLevel final : RefCounted {
    explicit AssetsPerLevel(std::string_view packName) : name(packName) {}

    std::string name;
    std::vector<std::string> clipNames;
    /// The compressed ones; pictures stay for the whole run.
    std::vector<std::string> textureNames;
    std::vector<std::string> blockNames;
    /// By buffer number.
    std::vector<Ref<Mesh>> meshes;
    /// Per file, where its texture commands begin: they are read again after a lost context.
    StringMap<std::vector<std::size_t>> textureCommands;
};

} // namespace q3
