#include "drive/Script.h"

#include "drive/Player.h"
#include "drive/Report.h"
#include "engine/core/Error.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace q3 {

namespace {

using Text = std::string_view;

constexpr std::pair<Text, Key> kKeyNames[] = {
    {"escape", Key::Escape},
    {"back", Key::Back},
    {"0", Key::Zero},
    {"f", Key::F},
    {"space", Key::Space},
    {"pageup", Key::PageUp},
    {"pagedown", Key::PageDown},
    {"left", Key::Left},
    {"up", Key::Up},
    {"right", Key::Right},
    {"down", Key::Down},
};

/// What stands before the first colon, and all that follows it.
std::pair<Text, Text> split(Text text) {
    const std::size_t colon = text.find(':');
    return {text.substr(0, colon), colon == Text::npos ? Text() : text.substr(colon + 1)};
}

Key parseKey(Text name) {
    std::string known;
    for (const auto& [keyName, key] : kKeyNames) {
        if (std::ranges::equal(name, keyName, {}, [](unsigned char c) { return std::tolower(c); }))
            return key;
        known += fmt::format(" {}", keyName);
    }
    fail("There is no key \"{}\"; the keys are{}", name, known);
}

int parseFrames(Text text) {
    int frames = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), frames);
    if (error != std::errc() || end != text.end() || frames < 0)
        fail("\"{}\" is not a number of frames", text);
    return frames;
}

} // namespace

struct Script::Verb {
    Text usage;
    Text meaning;
    void (*run)(Script& script, Text argument);
};

std::span<const Script::Verb> Script::verbs() {
    static constexpr Verb kVerbs[] = {
        {"set:Record.field=value", "changes the state", [](Script& s, Text a) { s.mPlayer.set(a); }},
        {"item:ID", "adds an item", [](Script& s, Text a) { s.mPlayer.addItem(a); }},
        {"level:NAME[:TAG]", "goes there by the normal scene switch",
         [](Script& s, Text a) { s.mPlayer.goTo(split(a).first, split(a).second); }},
        {"resume", "touches the title's planet and waits for the next scene",
         [](Script& s, Text) { s.mPlayer.resume(); }},
        {"show:PACK:TIMELINE", "shows that timeline alone, over black",
         [](Script& s, Text a) { s.mPlayer.show(split(a).first, split(a).second); }},
        {"tap:HOTSPOT", "taps it where it is top-most; also a named button, such as the tab Menu2",
         [](Script& s, Text a) { s.mPlayer.tap(a); }},
        {"drop:ITEM:HOTSPOT", "drags an item from the bar onto it",
         [](Script& s, Text a) { s.mPlayer.drop(split(a).first, split(a).second); }},
        {"key:NAME", "escape, back, 0, f, space, pageup, pagedown, left, up, right or down",
         [](Script& s, Text a) { s.mPlayer.key(parseKey(a)); }},
        {"wait:FRAMES", "lets time pass, and measures its cost",
         [](Script& s, Text a) { s.mCost = measureFrames(s.mPlayer.game(), parseFrames(a)); }},
        {"monkey:FRAMES", "plays at random", [](Script& s, Text a) { s.mMonkey.play(parseFrames(a)); }},
        {"lose-context", "destroys and re-creates the GPU context",
         [](Script& s, Text) { s.mPlayer.loseContext(); }},
        {"shot:FILE.png", "draws the frame with GL and saves it",
         [](Script& s, Text a) { s.mPlayer.screenshot(std::string(a)); }},
    };
    return kVerbs;
}

Script::Script(Player& player) : mPlayer(player), mMonkey(player, player.game().options().seed) {}

void Script::run(std::span<const std::string> steps) {
    Text current = "start";
    try {
        mPlayer.start();
        for (const std::string& step : steps)
            runStep(current = step);
    } catch (const std::exception& error) {
        mFailure = fmt::format("{}: {}", current, error.what());
        fmt::print(stderr, "{}\n", mFailure);
    }
}

void Script::runStep(Text step) {
    const auto [name, argument] = split(step);
    for (const Verb& verb : verbs()) {
        if (split(verb.usage).first != name)
            continue;
        if (argument.empty() != split(verb.usage).second.empty())
            fail("The step is written {}", verb.usage);
        return verb.run(*this, argument);
    }
    fail("There is no such step; see --help");
}

std::vector<std::string> Script::errors() const {
    std::vector<std::string> all = mPlayer.game().errors();
    if (!mFailure.empty())
        all.push_back(mFailure);
    return all;
}

std::string Script::report() const {
    return jsonReport(errors(), mPlayer.game().fallbacks(), mCost);
}

bool Script::needsPixels(std::span<const std::string> steps) {
    return std::ranges::any_of(steps, [](Text step) { return split(step).first == "shot"; });
}

std::string Script::help() {
    std::string text = "Steps:";
    for (const Verb& verb : verbs())
        text += fmt::format("\n  {:<28}{}", verb.usage, verb.meaning);
    return text;
}

} // namespace q3
