#pragma once

#include "assets/AssetHooks.h"
#include "assets/PathData.h"
#include "assets/TimelineMemoryBlock.h"
#include "assets/animation/TextureAnim.h"
#include "assets/timeline/TimelineMovie.h"
#include "assets/timeline/TimelineSprite.h"
#include "engine/audio/Sound.h"
#include "engine/core/Current.h"

#include <memory>

namespace q3 {

class AssetReader;
class VectorClip;
struct Registries;

/// Everything that the packs hold, by name. Made after the engine and destroyed before it.
///
/// Images and timeline objects are pooled: one that has no parent is free for the next request of its name,
/// so put each into the tree before asking for another. Every one is handed out as new.
class Assets : public Current<Assets> {
public:
    Assets();
    ~Assets();

    AssetHooks hooks;

    // Loading.
    /// Queues the pack's four files, unless it is loaded.
    void addAssetFileToPreload(std::string_view pack);
    /// Reads the queue over the next frames, then calls back.
    void preloadFiles(Scope& owner, std::function<void()> onPreloaded);
    [[nodiscard]] AssetReader& reader() { return *mReader; }
    [[nodiscard]] bool isLoaded(std::string_view pack) const;
    /// Frees the pack and every id that belongs to levels. Call it once the scene is gone.
    void unloadLevel(std::string_view pack);

    // Images, named "Pack/Group/Name".
    /// A green square when there is no such image.
    Ref<Image> getImage(std::string_view name);
    /// Empty when there is no such image.
    Ref<Texture> getSubTexture(std::string_view name);

    // Timelines, by their bare name. An unknown one throws.
    Ref<TimelineObject> getTimelineObject(std::string_view name, Touchable touchable = Touchable::No);
    /// Throws for a timeline of one frame.
    Ref<TimelineMovie> getMovie(std::string_view name, Touchable touchable = Touchable::No);
    /// Throws for a timeline of several frames.
    Ref<TimelineSprite> getSprite(std::string_view name, Touchable touchable = Touchable::No);
    /// A new container of the same name, with the timeline as its only child.
    Ref<Container> getTimelineObjectInSprite(std::string_view name, Touchable touchable = Touchable::No);
    /// Makes timelines place the caller's own `object` wherever they would place that timeline, whenever it
    /// has no parent. It becomes shared, so only the unload disposes it. False for an unknown name.
    bool overrideTimelineObject(std::string_view name, const Ref<DisplayObject>& object);

    // Other animations. An unknown one throws.
    /// The caller's own until it disposes it.
    Ref<TextureAnim> getTextureAnim(std::string_view name);
    /// The same clip at every call.
    Ref<VectorClip> getClipMovie(std::string_view name);

    // Sounds, named "Pack/Name".
    /// The fallback sound when there is no such sound, and empty when that is missing too.
    Ref<Sound> getSoundByName(std::string_view name);
    /// Stays true after the sound's pack was unloaded.
    [[nodiscard]] bool existsSoundByName(std::string_view name) const;
    /// The name as the assets keep it, for as long as they live (names outlast their packs); "" for an
    /// unknown one.
    [[nodiscard]] std::string_view keptSoundName(std::string_view name) const;
    /// Makes timelines play each sound in place of the other. By name each stays itself.
    void swapSoundVersion(std::string_view name1, std::string_view name2);
    /// 1 for an unknown group.
    [[nodiscard]] double getSoundGroupVolumeByName(std::string_view group) const;
    void setSoundGroupVolume(std::string_view group, double volume);

    // Data; empty when there is none.
    /// A raw block, named "Pack/Name". It stays good for as long as it is held.
    [[nodiscard]] Ref<TimelineMemoryBlock> getSoundRAWMemory(std::string_view name) const;
    [[nodiscard]] Ref<PathData> getPathData(std::string_view pack) const;

    /// Each image or sound that was asked for and missing, once, in the order of the requests.
    [[nodiscard]] const std::vector<std::string>& fallbacks() const;
    /// The tables behind all this, where things go by id.
    [[nodiscard]] Registries& registries() { return *mRegistries; }

private:
    std::unique_ptr<Registries> mRegistries;
    std::unique_ptr<AssetReader> mReader;
};

inline Assets& assets() {
    return Assets::instance();
}

} // namespace q3
