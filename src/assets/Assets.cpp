/*
 * Gives the rest of the game one entrance to the loaded packs. The reader fills the registries,
 * and the lookups here pass each request on to the registry concerned, so a name is found only
 * after its pack has been read. The methods differ in how they treat a missing name: timelines and
 * clips throw, while raw blocks and path data come back empty.
 */
#include "assets/Assets.h"

#include "assets/reader/AssetReader.h"
#include "assets/registry/NameTable.h"
#include "assets/registry/Registries.h"

namespace q3 {

namespace {

// Narrows an object to the type the caller needs. The cast yields an empty reference for another
// type, which becomes an error that names the timeline, so callers never receive an empty result.
template <class T>
Ref<T> timelineAs(const Ref<DisplayObject>& object, std::string_view name, std::string_view wanted) {
    Ref<T> result = object.as<T>();
    if (!result)
        fail("The timeline \"{}\" is not {}", name, wanted);
    return result;
}

} // namespace

// The registries must exist before the reader, which keeps working on them and on the hooks. The
// header declares the members in that order, and they are destroyed in reverse, so the reader goes
// first.
Assets::Assets()
    : mRegistries(std::make_unique<Registries>()),
      mReader(std::make_unique<AssetReader>(*mRegistries, hooks)) {}

// Defined here because the header only forward-declares the two owned classes, and a unique_ptr
// needs the complete type to delete its object.
Assets::~Assets() = default;

void Assets::addAssetFileToPreload(std::string_view pack) {
    mReader->addAssetFileToPreload(pack);
}

void Assets::preloadFiles(Scope& owner, std::function<void()> onPreloaded) {
    mReader->preloadFiles(owner, std::move(onPreloaded));
}

bool Assets::isLoaded(std::string_view pack) const {
    return mRegistries->packs.contains(pack);
}

void Assets::unloadLevel(std::string_view pack) {
    mRegistries->unloadLevel(pack);
}

Ref<Image> Assets::getImage(std::string_view name) {
    return mRegistries->images.getImage(name);
}

Ref<Texture> Assets::getSubTexture(std::string_view name) {
    return mRegistries->images.getSubTexture(name);
}

Ref<TimelineObject> Assets::getTimelineObject(std::string_view name, Touchable touchable) {
    // After overrideTimelineObject the registry may return the caller's own object, which needn't
    // be a timeline. For a name "X" the error then reads: The timeline "X" is not a timeline any
    // more, but overridden.
    return timelineAs<TimelineObject>(mRegistries->timelines.getTimelineObject(name, touchable), name,
                                      "a timeline any more, but overridden");
}

Ref<TimelineMovie> Assets::getMovie(std::string_view name, Touchable touchable) {
    // Checked in two steps, so the message tells the cases apart: an overridden object fails in
    // getTimelineObject, and a timeline of the wrong kind fails here.
    return timelineAs<TimelineMovie>(getTimelineObject(name, touchable), name, "a movie");
}

Ref<TimelineSprite> Assets::getSprite(std::string_view name, Touchable touchable) {
    return timelineAs<TimelineSprite>(getTimelineObject(name, touchable), name, "a sprite");
}

Ref<Container> Assets::getTimelineObjectInSprite(std::string_view name, Touchable touchable) {
    auto sprite = make<Container>();
    sprite->setName(name);
    // Asks the registry directly, without the type check, since a container takes any display
    // object. An overridden name therefore works here even where getTimelineObject would throw.
    sprite->addChild(mRegistries->timelines.getTimelineObject(name, touchable));
    return sprite;
}

bool Assets::overrideTimelineObject(std::string_view name, const Ref<DisplayObject>& object) {
    return mRegistries->timelines.overrideTimelineObject(name, object);
}

Ref<TextureAnim> Assets::getTextureAnim(std::string_view name) {
    return mRegistries->textureAnims.getTextureAnim(name);
}

Ref<VectorClip> Assets::getClipMovie(std::string_view name) {
    Ref<VectorClip> clip = lookUp(mRegistries->clips, name);
    // The lookup itself reports an unknown name by an empty result, which is turned into an error
    // here.
    if (!clip)
        fail("Unknown clip with name: {}", name);
    return clip;
}

Ref<Sound> Assets::getSoundByName(std::string_view name) {
    return mRegistries->sounds.getSoundByName(name);
}

bool Assets::existsSoundByName(std::string_view name) const {
    return mRegistries->sounds.existsSoundByName(name);
}

std::string_view Assets::keptSoundName(std::string_view name) const {
    return mRegistries->sounds.keptName(name);
}

void Assets::swapSoundVersion(std::string_view name1, std::string_view name2) {
    mRegistries->sounds.swapSoundVersion(name1, name2);
}

double Assets::getSoundGroupVolumeByName(std::string_view group) const {
    return mRegistries->sounds.getSoundGroupVolumeByName(group);
}

void Assets::setSoundGroupVolume(std::string_view group, double volume) {
    mRegistries->sounds.setSoundGroupVolume(group, volume);
}

Ref<TimelineMemoryBlock> Assets::getSoundRAWMemory(std::string_view name) const {
    // Unlike for clips, the empty result goes on to the caller, who has to test it.
    return lookUp(mRegistries->blocks, name);
}

Ref<PathData> Assets::getPathData(std::string_view pack) const {
    return lookUp(mRegistries->paths, pack);
}

const std::vector<std::string>& Assets::fallbacks() const {
    return mRegistries->fallbacks.names();
}

} // namespace q3
