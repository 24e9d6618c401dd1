#pragma once

#include "assets/PathData.h"
#include "assets/registry/ImageRegistry.h"
#include "assets/registry/ShapeRegistry.h"
#include "assets/registry/SoundRegistry.h"
#include "assets/registry/StringPool.h"
#include "assets/registry/TextureAnimRegistry.h"
#include "assets/registry/TimelineRegistry.h"
#include "engine/clips/VectorClip.h"

namespace q3 {

/// Everything that has been read. The reader fills it, `Assets` and the timelines take from it.
struct Registries {
    /// The pack's record, made when the pack is not loaded yet.
    Ref<AssetsPerLevel> usePack(std::string_view name);
    void unloadLevel(std::string_view name);

    Fallbacks fallbacks;
    StringMap<Ref<AssetsPerLevel>> packs;
    StringMap<Ref<Texture>> textures;
    StringMap<Ref<VectorClip>> clips;
    StringMap<Ref<TimelineMemoryBlock>> blocks;
    StringMap<Ref<PathData>> paths;
    StringPool strings;
    SoundRegistry sounds{fallbacks};
    TextureAnimRegistry textureAnims;
    ImageRegistry images{fallbacks};
    ShapeRegistry shapes;
    TimelineRegistry timelines;
};

} // namespace q3
