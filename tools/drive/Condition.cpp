#include "drive/Condition.h"

#include "drive/Player.h"
#include "drive/Sight.h"
#include "drive/StepText.h"
#include "engine/Engine.h"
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
#include <charconv>
#include <cmath>
#include <memory>
#include <span>

namespace q3 {

namespace {

using Text = std::string_view;

/// Waypoint ids fit in a byte, and 255 means none.
constexpr int kHighestWaypoint = 254;
/// So many frames without a change make a thing still: more than an eased motion creeps below notice at
/// its end.
constexpr std::int64_t kStillFrames = 10;
/// Changes smaller than this, in units of the stage, in alpha or in a frame's number, are no change.
constexpr double kUnnoticed = 0.01;

bool looksAlike(const std::vector<double>& one, const std::vector<double>& other) {
    return std::ranges::equal(one, other, [](double a, double b) { return std::abs(a - b) < kUnnoticed; });
}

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

/// For a moment that only the eye can tell, such as a panel that has flown into place or a rig that has come
/// to rest. Whatever is not there is not still.
Condition still(const Player&, Text name) {
    struct Watch {
        std::vector<double> seen;
        std::int64_t changedAt = 0;
    };
    return {fmt::format("\"{}\" and all in it are still for {} frames", name, kStillFrames),
            [name = std::string(name), watch = std::make_shared<Watch>()] {
                const DisplayObject* object = findObject(name);
                std::vector<double> now =
                    object && object->onStage() ? appearance(*object) : std::vector<double>{};
                if (now.empty() || !looksAlike(now, watch->seen))
                    watch->changedAt = engine().frame();
                watch->seen = std::move(now);
                return !watch->seen.empty() && engine().frame() - watch->changedAt >= kStillFrames;
            }};
}

/// "NAME#RRGGBB": the object, or a part of it, is tinted that colour, as a card that has turned green.
Condition colour(const Player&, Text text) {
    constexpr int kHexDigits = 6;
    const std::size_t hash = text.find('#');
    const Text name = text.substr(0, hash);
    const Text digits = hash == Text::npos ? Text{} : text.substr(hash + 1);
    Color tint = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), tint, 16);
    if (name.empty() || digits.size() != kHexDigits || error != std::errc{} ||
        end != digits.data() + digits.size())
        fail("\"{}\" is not written NAME#RRGGBB", text);
    return {fmt::format("\"{}\" shows the colour #{}", name, digits), [name = std::string(name), tint] {
                const DisplayObject* object = findObject(name);
                return object && object->onStage() && showsColour(*object, tint);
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
    {"still", still},       {"colour", colour},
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
