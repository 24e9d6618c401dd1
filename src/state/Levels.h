#pragma once

#include "state/UfoState.h"

#include <span>
#include <string_view>
#include <vector>

namespace q3 {

struct Records;

/// The title screen and space map.
inline constexpr std::string_view kSpaceLevel = "Vesmir";
/// Where a new game begins.
inline constexpr std::string_view kFirstLevel = "Domek";
/// The pack with the vessel, shared by the levels in which it lands.
inline constexpr std::string_view kVesselPack = "UniverzalPrasivka";
/// Stands for a save picture where a game cannot be saved.
inline constexpr int kNoPicture = 0;

/// A group of levels whose shared assets are unloaded when the player leaves it.
struct Planet {
    /// The name that those assets are held under; empty for a level in no such group.
    std::string_view name;
    /// Whether a pack of that name is read before each of its levels.
    bool hasPack = false;
};

/// The two images that the help book opens on.
struct HintPages {
    std::string_view left;
    std::string_view right;
};

enum class Vessel { Absent, Lands };

/// What the shared code does otherwise in a few levels.
struct LevelRules {
    /// While this holds, the Jing-Jang stays in the bar; anywhere else it vanishes from it.
    bool (*keepsJingJang)(const Records&) = nullptr;
    /// The cursors "up" and "down" point the way, whatever the gnome's legs would do.
    bool freeArrows = false;
    /// The gnome stands on no waypoint, and a game saved here still resumes.
    bool offTheWalkGraph = false;
    /// The scene shows the vessel's ring itself, as it is being fitted.
    bool fitsVesselRing = false;
    /// A new achievement does not make the gnome rejoice.
    bool quietAchievements = false;
};

/// One row of the level table. Where the state of the game has a say, ask the functions below.
struct Level {
    /// Also the name of its scene and of its pack.
    std::string_view name;
    UfoState place;
    Planet planet;
    Vessel vessel;
    HintPages hints;
    /// The thumbnail of a save made here, or `kNoPicture`.
    int (*savePicture)(const Records&);
    LevelRules rules = {};
};

/// All levels, in the order of the story.
[[nodiscard]] std::span<const Level> levels();

/// "Mesicek" for the names of its two halves; any other name as it is.
[[nodiscard]] std::string_view canonicalLevelName(std::string_view name);
/// The level of that name or alias, or null.
[[nodiscard]] const Level* findLevel(std::string_view name);
/// The same, but an unknown name is an error.
[[nodiscard]] const Level& levelNamed(std::string_view name);
/// Those of the level of that name or alias; none for an unknown name.
[[nodiscard]] LevelRules rulesOf(std::string_view levelName);
[[nodiscard]] bool keepsJingJang(std::string_view levelName, const Records& records);

/// The name of a level's planet (planeta); empty for a level without one, an alias or an unknown name.
[[nodiscard]] std::string_view getPlanetaName(std::string_view levelName);
/// The packs to read before the level's scene is built, in order.
[[nodiscard]] std::vector<std::string_view> preloadGroup(const Level& level);
[[nodiscard]] HintPages hintPages(const Level& level, const Records& records);
/// The body that the title screen shows for a game that stands in this level.
[[nodiscard]] UfoState placeOnMap(const Level& level, const Records& records);
/// The thumbnail of a save made in space, with the vessel at `place`.
[[nodiscard]] int spaceSavePicture(UfoState place, const Records& records);

} // namespace q3
