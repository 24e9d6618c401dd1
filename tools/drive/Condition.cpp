#include "drive/Condition.h"

#include "drive/Player.h"
#include "drive/Sight.h"
#include "drive/StepText.h"
#include "game/core/Global.h"
#include "game/core/Scene.h"
#include "game/core/Sensors.h"
#include "game/gnome/Skritek.h"
#include "state/AchievementNames.h"
#include "state/Items.h"
#include "state/Levels.h"
#include "state/RecordValues.h"
#include "state/States.h"

#include <algorithm>
#include <span>

namespace q3 {

namespace {

using Text = std::string_view;

/// Waypoint ids fit in a byte, and 255 means none.
constexpr int kHighestWaypoint = 254;

void requireOneOf(std::span<const Text> names, Text name, Text kind) {
    if (std::ranges::count(names, name) == 0)
        fail("\"{}\" is not {}", name, kind);
}

Condition level(const Player&, Text name) {
    const std::string level(canonicalLevelName(levelNamed(name).name));
    return {fmt::format("the level {} is built", level),
            [level] { return global().currentScene() && global().currentLevel() == level; }};
}

Condition item(const Player& player, Text id) {
    requireOneOf(Items::kCarried, id, "an item that the inventory can hold");
    return {fmt::format("the inventory holds {}", id),
            [&player, id = std::string(id)] { return player.hasItem(id); }};
}

Condition achievement(const Player& player, Text name) {
    requireOneOf(kAchievementNames, name, "an achievement");
    return {fmt::format("the achievement {} is granted", name),
            [&player, name = std::string(name)] { return player.hasAchievement(name); }};
}

Condition waypoint(const Player&, Text number) {
    const int id = readInteger(number, 0, kHighestWaypoint, "a waypoint");
    return {fmt::format("the gnome stands at waypoint {}", id), [id] {
                const Ref<Scene>& scene = global().currentScene();
                return scene && scene->animSkret() && scene->animSkret()->isStandingAt(id);
            }};
}

Condition hotspot(const Player& player, Text name) {
    return {fmt::format("the hotspot \"{}\" is enabled", name),
            [&player, name = std::string(name)] { return player.isEnabled(name); }};
}

/// Also for what is not a hotspot, such as a card whose turn it is not, which nothing else tells.
Condition touchable(const Player& player, Text name) {
    return {fmt::format("a touch reaches \"{}\"", name), [&player, name = std::string(name)] {
                if (global().sensors().getSensor(name) && !player.isEnabled(name))
                    return false;
                const DisplayObject* object = findReachableObject(name);
                return object && findTouchPoint(*object);
            }};
}

Condition field(Text assignment) {
    // Tried once now, for the mistakes in it.
    (void)fieldHolds(states(), assignment);
    return {fmt::format("{} holds", assignment),
            [assignment = std::string(assignment)] { return fieldHolds(states(), assignment); }};
}

constexpr std::pair<Text, Condition (*)(const Player&, Text)> kForms[] = {
    {"level", level},       {"item", item},       {"achievement", achievement},
    {"waypoint", waypoint}, {"hotspot", hotspot}, {"touchable", touchable},
};

} // namespace

Condition readCondition(const Player& player, Text text) {
    if (text == "idle")
        return {"the gnome stands and takes orders", [&player] { return player.hasControl(); }};
    const std::size_t equals = text.find('=');
    if (equals == Text::npos)
        fail("\"{}\" is no condition; see --help", text);
    const Text key = text.substr(0, equals);
    const Text value = text.substr(equals + 1);
    if (value.empty())
        fail("\"{}\" names nothing to wait for", text);
    if (key.find('.') != Text::npos)
        return field(text);
    for (const auto& [form, make] : kForms)
        if (form == key)
            return make(player, value);
    fail("\"{}\" is no condition; see --help", text);
}

} // namespace q3
