/*
 * Carries out the steps that span several registries: opening a pack, unloading a level, and
 * filling object pools ahead of use. Unloading works from the pack's lists of names and from the
 * id ranges. Filling turns the census of each timeline into a number per object, using the counts
 * that expectAtOnce leaves in mShownAtOnce.
 */
#include "assets/registry/Registries.h"

#include "assets/registry/IdSpace.h"
#include "assets/registry/NameTable.h"
#include "assets/timeline/TimelineRecord.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace q3 {

namespace {

/// Of one object made ahead; more are still made when they are asked for.
constexpr long long kMostReserved = 1000;

// Unloading one of these frees sounds from id 390 up instead of 400, and keeps its blocks.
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
    // This reference keeps the record alive to the end, where packs.erase still reads the name
    // from it.
    const Ref<AssetsPerLevel> pack = lookUp(packs, name);
    if (!pack)
        return;

    images.unloadLevel();
    shapes.unloadLevel();
    mShownAtOnce.erase(mShownAtOnce.lower_bound(kTimelineIds.firstOfLevel), mShownAtOnce.end());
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
    // Shape definitions below the level's ids may still hold the pack, so erasing it from the map
    // alone need not free the meshes.
    pack->meshes.clear();
    packs.erase(pack->name);
}

void Registries::expectAtOnce(std::span<const std::string> names, int count) {
    for (const std::string& name : names)
        if (const int id = timelines.idOf(name); id != 0)
            mShownAtOnce[id] = std::max(mShownAtOnce[id], count);
    fillPools();
}

void Registries::makeAhead() {
    fillPools();
    sounds.countFramesAhead();
}

void Registries::fillPools() {
    // Every timeline shown once, and all at once: each object as many times as its users hold it.
    std::map<TimelineCensus::Placed, std::vector<std::pair<int, int>>> users;
    for (const auto& [id, block] : timelines.definitions())
        for (const auto& [placed, count] : timelines.census(id).objects)
            users[placed].emplace_back(id, count);
    std::map<TimelineCensus::Placed, int> demand;
    // A timeline needs its expected number, or 1, plus its uses in other timelines times their own
    // demand; images and shapes have only the uses. If A is expected 3 times and holds image P
    // twice and timeline B once, and B holds P once, then A needs 3, B 1 + 3 = 4 and P 2 * 3 + 4 =
    // 10.
    const auto demandOf = [&](const auto& self, const TimelineCensus::Placed& placed) -> int {
        const auto [known, isNew] = demand.try_emplace(placed, 0);
        if (!isNew)
            return std::max(known->second, 1); // 0 while it is being counted: a timeline inside itself
        long long total = 0;
        if (placed.first == ObjectKind::Timeline) {
            const auto expected = mShownAtOnce.find(placed.second);
            total = expected == mShownAtOnce.end() ? 1 : expected->second;
        }
        for (const auto& [user, count] : users[placed])
            total += static_cast<long long>(count) * self(self, {ObjectKind::Timeline, user});
        // Capping each result keeps the products of the next level within long long.
        return demand[placed] = static_cast<int>(std::min<long long>(total, kMostReserved));
    };
    for (const auto& [id, block] : timelines.definitions())
        demandOf(demandOf, {ObjectKind::Timeline, id});
    for (const auto& [placed, count] : users)
        demandOf(demandOf, placed);
    for (const auto& [placed, count] : demand) {
        switch (placed.first) {
        case ObjectKind::Image: images.reserve(placed.second, count); break;
        case ObjectKind::Timeline: timelines.reserve(placed.second, count); break;
        case ObjectKind::Shape: shapes.reserve(placed.second, count); break;
        }
    }
}

} // namespace q3
