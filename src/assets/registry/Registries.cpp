#include "assets/registry/Registries.h"

#include "assets/registry/IdSpace.h"
#include "assets/registry/NameTable.h"
#include "engine/core/Log.h"

namespace q3 {

namespace {

bool isPlanetPack(std::string_view name) {
    return name == "PlanetaMnisi" || name == "PlanetaTermiti";
}

} // namespace

Ref<AssetsPerLevel> Registries::usePack(std::string_view name) {
    Ref<AssetsPerLevel>& pack = packs[std::string(name)];
    if (!pack)
        pack = make<AssetsPerLevel>(name);
    return pack;
}

void Registries::unloadLevel(std::string_view name) {
    log("[ASSETS] unloadLevel({})", name);
    const Ref<AssetsPerLevel> pack = lookUp(packs, name);
    if (!pack)
        return;

    images.unloadLevel();
    shapes.unloadLevel();
    timelines.unloadLevel();
    sounds.unloadFrom(isPlanetPack(name) ? kFirstPlanetSoundId : kSoundIds.firstOfLevel);
    for (const std::string& clipName : pack->clipNames)
        if (const auto clip = clips.extract(clipName))
            clip.mapped()->reset();
    for (const std::string& textureName : pack->textureNames)
        if (const auto texture = textures.extract(textureName))
            texture.mapped()->dispose();
    if (!isPlanetPack(name))
        for (const std::string& blockName : pack->blockNames)
            blocks.erase(blockName);
    pack->meshes.clear();
    packs.erase(pack->name);
}

} // namespace q3
