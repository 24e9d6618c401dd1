#pragma once

#include "assets/PathData.h"
#include "assets/registry/ImageRegistry.h"
#include "assets/registry/ShapeRegistry.h"
#include "assets/registry/SoundRegistry.h"
#include "assets/registry/StringPool.h"
#include "assets/registry/TextureAnimRegistry.h"
#include "assets/registry/TimelineRegistry.h"
#include "engine/clips/VectorClip.h"

#include <span>

namespace q3 {

/// Everything that has been read. The reader fills it, `Assets` and the timelines take from it.
struct Registries {
    /// The pack's record, made when the pack is not loaded yet.
    Ref<AssetsPerLevel> usePack(std::string_view name);
    void unloadLevel(std::string_view name);
    /// Makes as many objects of each timeline, image and shape as all timelines would show if each were
    /// shown once and at the same time, so that showing one for the first time allocates nothing. What is
    /// there already counts.
    void fillPools();
    /// Before a level's scene is built: the pools are filled and the sounds counted, so that what the scene
    /// shows or plays for the first time allocates nothing. Reading a level leaves this to its user.
    void makeAhead();
    /// A scene shows that many of each timeline at once: their pools, and those of what they hold, are
    /// filled for them now, and after every read until their level is unloaded.
    void expectAtOnce(std::span<const std::string> timelines, int count);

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

private:
    std::map<int, int> mShownAtOnce;
};

} // namespace q3
