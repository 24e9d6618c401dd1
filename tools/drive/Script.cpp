/*
 * Runs steps written as text against a `Player`. `Script::run` starts the game and gives each step
 * to `runStep`, which finds its name in the table of `verbs()` and calls that entry with the rest
 * of the text. The entry parses its argument and acts through the player, its hand, the shared
 * finger or the monkey. Bad text and failed actions throw alike; `run` catches that, skips the
 * remaining steps and keeps the message for `errors()` and the report.
 */
#include "drive/Script.h"

#include "drive/Condition.h"
#include "drive/Player.h"
#include "drive/Report.h"
#include "drive/StepText.h"
#include "engine/Engine.h"
#include "engine/core/Error.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <ranges>

namespace q3 {

namespace {

using Text = std::string_view;

// Names stand here in lower case, because `parseKey` lowers only the name it is given.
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

Key parseKey(Text name) {
    std::string known;
    for (const auto& [keyName, key] : kKeyNames) {
        // The projection applies to the typed name alone, so "PageUp" finds "pageup". It takes an
        // unsigned char because `tolower` is undefined for negative values.
        if (std::ranges::equal(name, keyName, {}, [](unsigned char c) { return std::tolower(c); }))
            return key;
        // Gathers the names passed over; once the loop has ended without a match, the error can
        // list them all.
        known += fmt::format(" {}", keyName);
    }
    fail("There is no key \"{}\"; the keys are{}", name, known);
}

int parseFrames(Text text, int fewest = 0) {
    return readInteger(text, fewest, std::numeric_limits<int>::max(), "a number of frames");
}

/// "DX,DY[:FRAMES]", for a move that takes at least a frame.
std::pair<Point, int> parseMove(Text text) {
    // The target, if any, is already cut off here. For "drag:P3:40,0:10", `runStep` takes "drag",
    // the function `drag` takes "P3", and this splits "40,0:10" into the point and 10 frames.
    const auto [point, frames] = splitStep(text);
    return {readPoint(point), frames.empty() ? Finger::kMoveFrames : parseFrames(frames, 1)};
}

/// "CONDITION[:FRAMES]".
std::pair<Condition, int> parseWait(const Player& player, Text text) {
    constexpr int kPatienceFrames = 3600;
    const auto [condition, frames] = splitStep(text);
    return {readCondition(player, condition), frames.empty() ? kPatienceFrames : parseFrames(frames)};
}

/// "FIRST:SECOND", both given.
std::pair<Text, Text> readBoth(Text text, Text usage) {
    const auto parts = splitStep(text);
    // `runStep` checks only that there is some argument, so a missing half, as in "drop:ITEM:", is
    // caught here.
    if (parts.first.empty() || parts.second.empty())
        fail("The step is written {}", usage);
    return parts;
}

void tap(Player& player, Text text) {
    // With a fraction the touch must land on the object at just that spot; without one the player
    // looks for a spot where it is top-most.
    const TargetText target = readTarget(text);
    DisplayObject& object = player.target(target.name);
    target.fraction ? player.tap(object, *target.fraction) : player.tap(object);
}

void drag(Player& player, Finger& finger, Text text) {
    const auto [targetText, moveText] = splitStep(text);
    const TargetText target = readTarget(targetText);
    // The move is parsed before the press, so one that is badly written fails without leaving the
    // finger held.
    const auto [by, frames] = parseMove(moveText);
    finger.press(player.target(target.name), target.fraction);
    finger.move(by, frames);
    finger.release();
}

/// "X,Y:DX,DY[:FRAMES]": a finger put on the screen, moved and lifted, in the picture's pixels.
void swipe(Player& player, Text text) {
    const auto [from, moveText] = readBoth(text, "swipe:X,Y:DX,DY[:FRAMES]");
    const Point start = readPoint(from);
    const auto [by, frames] = parseMove(moveText);
    // The hand takes points and not offsets, so the end is the start plus the move:
    // "swipe:100,200:50,0" presses at 100,200 and lifts at 150,200.
    player.hand().press(start);
    player.hand().glide(start, start + by, frames);
    player.hand().release(start + by);
}

/// "X,Y/X,Y/...[:FRAMES]": a finger put down at the first point, moved through the others and lifted, in
/// as many frames in all, or in 18 a leg.
void trace(Player& player, Text text) {
    const auto [pointsText, framesText] = splitStep(text);
    std::vector<Point> points;
    for (const auto piece : std::views::split(pointsText, '/'))
        points.push_back(readPoint(Text(piece.begin(), piece.end())));
    if (points.size() < 2)
        fail("The step is written trace:X,Y/X,Y/...[:FRAMES], with two points at least");
    const int legs = static_cast<int>(points.size()) - 1;
    // At least as many frames as legs are asked for, so that no leg is left with none.
    const int frames = framesText.empty() ? Finger::kMoveFrames * legs : parseFrames(framesText, legs);
    player.hand().press(points.front());
    // Each leg gets the difference of two rounded-down running totals, so the legs add up to
    // exactly `frames`. Ten frames over three legs give 3, 3 and 4, where a plain division would
    // give 9 in all.
    for (int leg = 0; leg < legs; ++leg)
        player.hand().glide(points[leg], points[leg + 1], frames * (leg + 1) / legs - frames * leg / legs);
    player.hand().release(points.back());
}

void waitUntil(Player& player, Text text) {
    const auto [condition, frames] = parseWait(player, text);
    // The player waits in seconds; the factor 1.0 keeps the division from dropping a part of a
    // second.
    player.waitUntil(condition.what, condition.holds, 1.0 * frames / kFramesPerSecond);
}

/// The words in lines of at most `width` characters, each after the first indented by `indent`.
std::string wrap(Text words, std::size_t indent, std::size_t width) {
    std::string text;
    // The column starts at `indent` because the caller has already filled the first line that far.
    // A column equal to `indent` therefore means an empty line, which gets no space before its
    // word and is never broken, so a word longer than the line stands alone on it.
    std::size_t column = indent;
    for (const auto piece : std::views::split(words, ' ')) {
        const Text word(piece.begin(), piece.end());
        if (column > indent && column + 1 + word.size() > width) {
            text += '\n' + std::string(indent, ' ');
            column = indent;
        } else if (column > indent) {
            text += ' ';
            ++column;
        }
        text += word;
        column += word.size();
    }
    return text;
}

} // namespace

/// Whether a step touches of its own, which it cannot while the finger is held.
enum class OwnTouch : bool { No, Yes };

// One kind of step. `usage` is also the grammar: what stands before its first colon is the name,
// and whether anything follows tells if an argument is required. `run` is a plain function
// pointer, so an entry captures nothing and reaches everything through the script it is given.
struct Script::Verb {
    Text usage;
    Text meaning;
    void (*run)(Script& script, Text argument);
    OwnTouch touches = OwnTouch::No;
};

std::span<const Script::Verb> Script::verbs() {
    static constexpr Verb kVerbs[] = {
        {"set:Record.field=value", "changes the state", [](Script& s, Text a) { s.mPlayer.set(a); }},
        {"item:ID", "adds an item", [](Script& s, Text a) { s.mPlayer.addItem(a); }},
        {"level:NAME[:TAG]", "goes there by the normal scene switch",
         [](Script& s, Text a) { s.mPlayer.goTo(splitStep(a).first, splitStep(a).second); }},
        {"resume", "touches the title's planet and waits for the next scene",
         [](Script& s, Text) { s.mPlayer.resume(); }, OwnTouch::Yes},
        {"show:PACK:TIMELINE", "shows that timeline alone, over black",
         [](Script& s, Text a) {
             const auto [pack, timeline] = readBoth(a, "show:PACK:TIMELINE");
             s.mPlayer.show(pack, timeline);
         }},
        {"tap:TARGET[@FX,FY]",
         "touches a hotspot, a named button or a named object that takes touches, at those fractions of its "
         "bounds (they turn with it) or else where it is top-most, near its middle; if it cannot be touched, "
         "an error says why",
         [](Script& s, Text a) { tap(s.mPlayer, a); }, OwnTouch::Yes},
        {"touch:X,Y",
         "touches the screen at that pixel of the picture that shot: saves, counted from its top left, "
         "as a person would: whatever is top-most there gets it",
         [](Script& s, Text a) { s.mPlayer.hand().tap(readPoint(a)); }, OwnTouch::Yes},
        {"swipe:X,Y:DX,DY[:FRAMES]",
         "puts a finger on the screen there, moves it by so many pixels and lifts it",
         [](Script& s, Text a) { swipe(s.mPlayer, a); }, OwnTouch::Yes},
        {"trace:X,Y/X,Y/...[:FRAMES]",
         "puts a finger on the screen at the first point, moves it through the others and lifts it, in so "
         "many "
         "frames in all or 18 a leg",
         [](Script& s, Text a) { trace(s.mPlayer, a); }, OwnTouch::Yes},
        {"drop:ITEM:HOTSPOT", "drags an item from the bar onto it",
         [](Script& s, Text a) {
             const auto [item, hotspot] = readBoth(a, "drop:ITEM:HOTSPOT");
             s.mPlayer.drop(item, hotspot);
         },
         OwnTouch::Yes},
        {"press:TARGET[@FX,FY]", "holds a finger on it, touched as by tap",
         [](Script& s, Text a) {
             // The finger stays down when this step ends. Until it is released, `requireFree`
             // guards every step marked `OwnTouch::Yes`, another press included.
             const TargetText target = readTarget(a);
             s.mFinger.press(s.mPlayer.target(target.name), target.fraction);
         },
         OwnTouch::Yes},
        {"move:DX,DY[:FRAMES]",
         "moves the finger by so many units of the pressed target's parent, as that stood at the press; "
         "in 18 frames unless told",
         [](Script& s, Text a) {
             // The steps that move or lift the finger are not marked as touching, since they work
             // on the one already held.
             const auto [by, frames] = parseMove(a);
             s.mFinger.move(by, frames);
         }},
        {"moveto:X,Y[:FRAMES]", "moves the finger to that point of the same space",
         [](Script& s, Text a) {
             // The same text form as for a move, but the pair is a destination and not an offset.
             const auto [to, frames] = parseMove(a);
             s.mFinger.moveTo(to, frames);
         }},
        {"release", "lifts the finger", [](Script& s, Text) { s.mFinger.release(); }},
        {"drag:TARGET[@FX,FY]:DX,DY[:FRAMES]", "press, move and release",
         [](Script& s, Text a) { drag(s.mPlayer, s.mFinger, a); }, OwnTouch::Yes},
        {"key:NAME", "escape, back, 0, f, space, pageup, pagedown, left, up, right or down",
         [](Script& s, Text a) { s.mPlayer.key(parseKey(a)); }},
        {"wait:FRAMES", "lets time pass, and measures its cost",
         [](Script& s, Text a) { s.mCost = measureFrames(s.mPlayer.game(), parseFrames(a)); }},
        {"until:CONDITION[:FRAMES]",
         "lets time pass until it holds: Record.field=value, level=NAME, item=ID, achievement=NAME, "
         "waypoint=N (he stands there), hotspot=NAME (enabled), touchable=NAME (a touch reaches that "
         "target), "
         "still=NAME (that object and all in it have not moved, faded, changed colour or played a frame for "
         "10 frames), "
         "colour=NAME#RRGGBB (it or a part of it is tinted so) or idle (he stands and takes orders); an "
         "error after 3600 frames, or FRAMES",
         [](Script& s, Text a) { waitUntil(s.mPlayer, a); }},
        {"monkey:FRAMES", "plays at random", [](Script& s, Text a) { s.mMonkey.play(parseFrames(a)); },
         OwnTouch::Yes},
        {"lose-context", "destroys and re-creates the GPU context",
         [](Script& s, Text) { s.mPlayer.loseContext(); }},
        {"shot:FILE.png", "draws the frame with GL and saves it",
         [](Script& s, Text a) { s.mPlayer.screenshot(std::string(a)); }},
    };
    // The table is static, so the span stays valid after the return.
    return kVerbs;
}

// The player is kept by reference and must outlive the script.
Script::Script(Player& player)
    : mPlayer(player), mMonkey(player, player.game().options().seed), mFinger(player) {}

void Script::run(std::span<const std::string> steps) {
    // Names what was under way for the message of a failure: "start" until the first step begins,
    // then the step's own text, which `steps` keeps alive.
    Text current = "start";
    mFailure.clear();
    try {
        mPlayer.start();
        for (const std::string& step : steps)
            runStep(current = step);
    } catch (const std::exception& error) {
        // The failure is kept and printed but not thrown on, so a report can still be made of the
        // game as it stood.
        mFailure = fmt::format("{}: {}", current, error.what());
        fmt::print(stderr, "{}\n", mFailure);
    }
}

void Script::runStep(Text step) {
    const auto [name, argument] = splitStep(step);
    for (const Verb& verb : verbs()) {
        if (splitStep(verb.usage).first != name)
            continue;
        // Both must be empty or both filled: "resume:now" fails as "wait" does, and the usage is
        // shown.
        if (argument.empty() != splitStep(verb.usage).second.empty())
            fail("The step is written {}", verb.usage);
        // Checked before the entry runs, so a refused step has not touched anything yet.
        if (verb.touches == OwnTouch::Yes)
            mFinger.requireFree();
        return verb.run(*this, argument);
    }
    fail("There is no such step; see --help");
}

std::vector<std::string> Script::errors() const {
    // A copy, so that the script's failure is not added to the game's own list.
    std::vector<std::string> all = mPlayer.game().errors();
    if (!mFailure.empty())
        all.push_back(mFailure);
    return all;
}

// The cost is that of the last `wait` step, even one from an earlier run, since `run` does not
// reset it.
std::string Script::report() const {
    return jsonReport(errors(), mPlayer.game().fallbacks(), mCost);
}

// Looks at the names of the steps alone, so it can be asked before there is a game.
bool Script::needsPixels(std::span<const std::string> steps) {
    return std::ranges::any_of(steps, [](Text step) { return splitStep(step).first == "shot"; });
}

std::string Script::help() {
    constexpr std::size_t kLineWidth = 100;
    // The longest usage sets the width of the first column for all lines.
    const std::size_t width =
        std::ranges::max(verbs(), {}, [](const Verb& verb) { return verb.usage.size(); }).usage.size();
    std::string text = "Steps:";
    // The indent is that width plus 4: two spaces before the usage and two after it, so wrapped
    // lines start under the meaning.
    for (const Verb& verb : verbs())
        text += fmt::format("\n  {:<{}}  {}", verb.usage, width, wrap(verb.meaning, width + 4, kLineWidth));
    return text;
}

} // namespace q3
