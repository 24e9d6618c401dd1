#include "drive/NameCheck.h"

#include "assets/Assets.h"
#include "assets/DesignArea.h"
#include "assets/KnownNames.h"
#include "assets/registry/Registries.h"
#include "engine/display/Cursor.h"
#include "game/core/Global.h"
#include "game/core/SensorQuad.h"
#include "game/core/Sensors.h"
#include "game/gnome/Skritek.h"
#include "game/pathfinding/Graph.h"
#include "scenes/kit/ScriptedScene.h"

#include <fmt/format.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

namespace q3 {

namespace {

using NameSet = KnownNames::Set;

/// Labels that the game itself sends to every scene: the fade's end, the flute's steps and the gnome's clap.
constexpr std::string_view kGameLabels[] = {"onZatmeni", "FletnaStart", "FletnaStart2", "NaslouchaStart",
                                            "onTleskani"};

/// Names that a scene listens for and that come from elsewhere than its packs and first hotspots.
struct Excused {
    std::string_view level;
    std::string_view name;
    std::string_view why;
};

constexpr Excused kExcused[] = {
    {"Domek", "OliznutiKonec", "nothing is said to send it; the lick clip's own end does what it does"},
    {"Houbar", "CloseBtn", "the card panel adds it while a card is shown"},
    {"Mravenecnik", "Duch1", "the ghost wheel adds its four quarters while it is open"},
    {"Mravenecnik", "Duch2", "the ghost wheel adds its four quarters while it is open"},
    {"Mravenecnik", "Duch3", "the ghost wheel adds its four quarters while it is open"},
    {"Mravenecnik", "Duch4", "the ghost wheel adds its four quarters while it is open"},
};

bool excused(std::string_view level, std::string_view name) {
    return std::ranges::any_of(kExcused,
                               [&](const Excused& e) { return e.level == level && e.name == name; });
}

std::string readableName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 ? demangled.get() : type.name();
    if (name.starts_with("q3::"))
        name.erase(0, 4);
    return name;
}

/// What a name of each kind must be found among.
struct Deliverable {
    KnownNames packs = KnownNames::of(assets().registries());
    NameSet hotspots;
    NameSet walkLabels;

    explicit Deliverable(const ScriptedScene& scene) {
        for (const RegisteredName& registered : scene.registeredNames())
            if (registered.kind == NameKind::Sent)
                packs.labels.insert(registered.name);
        for (const Ref<SensorQuad>& hotspot : global().sensors().all())
            hotspots.insert(std::string(hotspot->name()));
        for (std::string& label : global().getSkretAnim().walkLabels())
            walkLabels.insert(std::move(label));
        for (const std::string_view label : kGameLabels)
            packs.labels.emplace(label);
    }

    [[nodiscard]] const NameSet& among(NameKind kind) const {
        switch (kind) {
        case NameKind::Label: return packs.labels;
        case NameKind::Placed: return packs.placed;
        case NameKind::Hotspot: return hotspots;
        case NameKind::WalkLabel: return walkLabels;
        case NameKind::Sent: return packs.labels;
        }
        return hotspots;
    }
};

constexpr std::string_view whereMissing(NameKind kind) {
    switch (kind) {
    case NameKind::Label: return "label \"{}\" comes from no loaded pack";
    case NameKind::Placed: return "placed name \"{}\" is placed by no loaded timeline";
    case NameKind::Hotspot: return "hotspot \"{}\" is not among the scene's hotspots";
    case NameKind::WalkLabel: return "walk label \"{}\" is not on the gnome's way";
    case NameKind::Sent: return "";
    }
    return "";
}

void checkRegistered(const ScriptedScene& scene, std::vector<std::string>& found) {
    const Deliverable deliverable(scene);
    std::set<std::string> reported;
    for (const RegisteredName& registered : scene.registeredNames()) {
        if (deliverable.among(registered.kind).contains(registered.name) ||
            excused(global().currentLevel(), registered.name))
            continue;
        std::string line =
            fmt::format("{}: {}", readableName(*registered.feature),
                        fmt::format(fmt::runtime(whereMissing(registered.kind)), registered.name));
        if (reported.insert(line).second)
            found.push_back(std::move(line));
    }
}

/// Where the waypoint of a walk hotspot may lie: under it, or for a way out at the edge of the picture
/// anywhere past the side that its arrow points to, level with it, since the waypoint there lies off the
/// screen.
Rect reachOf(const SensorQuad& hotspot) {
    const Rect area = hotspot.bounds(nullptr);
    // Farther than any picture reaches.
    constexpr double kFar = 1e6;
    switch (hotspot.cursor()) {
    case Cursor::WalkLeft: return {area.x - kFar, area.y, area.width + kFar, area.height};
    case Cursor::WalkRight: return {area.x, area.y, area.width + kFar, area.height};
    case Cursor::WalkUp: return {area.x, area.y - kFar, area.width, area.height + kFar};
    case Cursor::WalkDown: return {area.x, area.y, area.width, area.height + kFar};
    default: return area;
    }
}

/// Wholly off the picture of its layer, where no pan brings it under a finger: a scene parks a walk hotspot
/// there when nobody is to walk to its waypoint by a touch.
bool outOfReach(const SensorQuad& hotspot) {
    constexpr Rect kPicture{0, 0, kGameWidth, kGameHeight};
    return hotspot.bounds(hotspot.parent()).intersected(kPicture).empty();
}

/// Each walk hotspot that a touch can reach must cover the waypoint that it sends the gnome to.
void checkWalkHotspots(ScriptedScene& scene, std::vector<std::string>& found) {
    // Waypoints are in the units of the layer that the camera follows him in, wherever he stands now.
    const DisplayObject* layer = scene.animSkretLayer();
    const Graph& waypoints = global().getSkretAnim().waypoints();
    for (const Ref<SensorQuad>& hotspot : global().sensors().all()) {
        const int waypoint = hotspot->numId();
        if (waypoint < 0 || !layer || !hotspot->onStage() || outOfReach(*hotspot) ||
            excused(global().currentLevel(), hotspot->name()))
            continue;
        if (!waypoints.contains(waypoint)) {
            found.push_back(fmt::format("walk hotspot \"{}\" leads to waypoint {}, which the level lacks",
                                        hotspot->name(), waypoint));
            continue;
        }
        const Point where = layer->localToGlobal(waypoints.node(waypoint).position);
        if (const Rect area = hotspot->bounds(nullptr); !reachOf(*hotspot).contains(where))
            found.push_back(fmt::format("walk hotspot \"{}\" at ({:.0f}, {:.0f}, {:.0f}, {:.0f}) does not "
                                        "lie over waypoint {} at ({:.0f}, {:.0f})",
                                        hotspot->name(), area.x, area.y, area.width, area.height, waypoint,
                                        where.x, where.y));
    }
}

} // namespace

std::vector<std::string> findUnknownNames() {
    std::vector<std::string> found;
    auto* scene = dynamic_cast<ScriptedScene*>(global().currentScene().get());
    if (!scene)
        return found;
    checkRegistered(*scene, found);
    checkWalkHotspots(*scene, found);
    return found;
}

} // namespace q3
