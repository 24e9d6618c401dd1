/*
 * Reads the gnome's walk: waypoints first, then the arcs that join them, each turned into
 * stretches of evenly timed stances with labels on them. Arcs refer to waypoints by number, so the
 * waypoints must be complete before the first arc is read. A stretch is sampled before it is
 * labelled, because labels are placed by sample number. Repeated arcs are looked for last, across
 * the whole walk.
 */
#include "model/Walk.h"

#include "engine/core/Angle.h"
#include "manifest/Arithmetic.h"
#include "model/Curve.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace q3::standin {
namespace {

constexpr int kMostWaypoints = 255;
constexpr std::size_t kMostArcs = 255;
constexpr double kFarthest = 32767;
constexpr double kUsualScale = 0.85;
/// As long as the jump of the gnome's sheet.
constexpr int kJumpSamples = 14;
constexpr double kJumpHeight = 40;

struct Gait {
    char type;
    /// The way made from sample to sample at scale 1; a jump takes the same time however far it goes.
    double pace;
};

constexpr Gait kGaits[] = {{'w', 4.8}, {'s', 4},   {'v', 3.6}, {'r', 3}, {'c', 3.6},
                           {'S', 3.6}, {'n', 4.8}, {'j', 0},   {'k', 0}};

// Only a word of a single letter can name a gait; anything longer gives null. The word must not be
// empty, as its first letter is read before the length is checked.
const Gait* gaitOf(std::string_view word) {
    const auto* gait = std::ranges::find(kGaits, word.front(), &Gait::type);
    return word.size() == 1 && gait != std::end(kGaits) ? gait : nullptr;
}

// In a list the position is the number, in a map the key is. A map may come in any order but may
// not leave gaps: with 0 and 2 alone, waypoint 1 is reported as having no position.
std::vector<Stance> readWaypoints(const Node& node, double usualScale) {
    std::vector<std::optional<Stance>> given;
    for (const Node& entry : node.items()) {
        const auto id =
            node.isList() ? given.size() : entry.withText(entry.key()).integer(0, kMostWaypoints - 1);
        const auto values = entry.numbers(2, 4);
        // The number is checked here for lists, which can run past the limit; the keys of a map
        // have been checked above.
        if (std::abs(values[0]) > kFarthest || std::abs(values[1]) > kFarthest || id >= kMostWaypoints)
            entry.fail("waypoint {} is out of range", id);
        given.resize(std::max(given.size(), id + 1));
        given[id] = Stance{{std::round(values[0]), std::round(values[1])},
                           values.size() > 2 ? values[2] : usualScale,
                           values.size() > 3 ? degrees(values[3]) : 0};
    }
    std::vector<Stance> waypoints;
    for (const auto& waypoint : given) {
        if (!waypoint)
            node.fail("waypoint {} has no position", waypoints.size());
        waypoints.push_back(*waypoint);
    }
    return waypoints;
}

/// "0-1>2" as stretches that know only their ends.
std::vector<Stretch> readChain(std::string_view chain, const Node& source, std::size_t waypointCount) {
    // Takes the number at the front of the chain and leaves the separator after it in place, for
    // the loop to read the direction from.
    const auto take = [&] {
        const auto length = std::min(chain.find_first_of("->"), chain.size());
        const int id = source.withText(std::string(chain.substr(0, length))).integer(0, kMostWaypoints - 1);
        if (static_cast<std::size_t>(id) >= waypointCount)
            source.fail("waypoint {} has no position", id);
        chain.remove_prefix(length);
        return id;
    };
    std::vector<Stretch> stretches;
    // For "0-1>2" this yields 0 to 1 both ways, then 1 to 2 one way: each stretch starts where the
    // last one ended.
    for (int from = take(); !chain.empty(); from = stretches.back().to) {
        const bool twoWay = chain.front() == '-';
        chain.remove_prefix(1);
        stretches.push_back({.from = from, .to = take(), .twoWay = twoWay, .source = source});
    }
    if (stretches.empty())
        source.fail("an arc needs two waypoints, as in 0-1");
    return stretches;
}

/// The gnome reacts to a label on a sample of its own, so a short stretch is sampled more finely.
int sampleCount(const Gait& gait, double length, double scale, std::size_t labels) {
    // At scale 1 a 'w' stretch of length 240 takes 240 / 4.8 = 50 steps, hence 51 samples; at
    // scale 0.5 it takes 101. The floor of 0.2 keeps a tiny scale from making the count explode or
    // dividing by zero. Two labels demand at least 11 samples.
    const double steps =
        gait.pace > 0 ? std::round(length / (gait.pace * std::max(scale, 0.2))) : kJumpSamples - 1;
    return std::max(static_cast<int>(steps) + 1, 3 + 4 * static_cast<int>(labels));
}

void sample(Stretch& stretch, const Walk& walk, const Node& options, const Gait& gait, std::size_t labels) {
    const Stance& from = walk.waypoints[stretch.from];
    const Stance& to = walk.waypoints[stretch.to];
    std::vector course = options.find("via") ? options["via"].points() : std::vector<Point>{};
    // A jump with `via` points follows them instead of the usual leap.
    const double leap = stretch.isJump() && course.empty() ? kJumpHeight * from.scale : 0;
    course.insert(course.begin(), from.position);
    course.push_back(to.position);
    const Curve curve(course);
    const int usual = sampleCount(gait, curve.length(), (from.scale + to.scale) / 2, labels);
    // At least 3 samples leave one between the ends for a label, and keep the division by count -
    // 1 valid.
    const int count = options.integer("samples", usual, 3, kMostFrames);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / (count - 1);
        // The term 4t(1 - t) is 0 at both ends and 1 halfway, so a jump from scale 0.85 rises by
        // 40 * 0.85 = 34 at its middle. It is subtracted because y grows downwards.
        stretch.samples.push_back({curve.at(t) - Point{0, 4 * leap * t * (1 - t)},
                                   std::lerp(from.scale, to.scale, t), std::lerp(from.tilt, to.tilt, t)});
    }
}

void label(Stretch& stretch, std::vector<Node> labels) {
    const int count = static_cast<int>(stretch.samples.size());
    // The far waypoint closes the list, so that spread labels stay clear of it.
    labels.push_back(stretch.source.withText(fmt::format("P{}@{}", stretch.to, count)));
    // With 11 samples, labels may fall on 2 to 10, and the far waypoint holds 11. The first sample
    // stays free as well.
    stretch.labels = readLabels(labels, {2, count - 1}, {2, count});
    checkOneLabelPerFrame(stretch.labels);
    // The helper label begins with "P" itself, so it must go before the names are checked.
    stretch.labels.pop_back();
    for (const Label& event : stretch.labels)
        if (event.name.starts_with('P'))
            event.source.fail("event label '{}' starts with \"P\", which marks a waypoint", event.name);
}

void readArc(const Node& node, Walk& walk) {
    // An arc written as plain text has no options, so a null node takes their place and the
    // lookups below fall back to their defaults.
    const Node options = node.isMap() ? node : node.withKind(Node::Kind::Null);
    options.allow({"arc via samples"});
    const Node& text = node.isMap() ? node["arc"] : node;
    const auto words = text.words();
    // The first gait, 'w', is the default. If several are given, the last one counts.
    const Gait* gait = kGaits;
    bool bare = false;
    std::vector<Node> labels;
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
        if (gaitOf(*word))
            gait = gaitOf(*word);
        else if (*word == "bare")
            bare = true;
        else
            labels.push_back(text.withText(*word));
    }
    auto stretches = readChain(words.front(), text, walk.waypoints.size());
    // Labels and `via` describe one stretch and would otherwise be repeated on each stretch of the
    // chain.
    if (stretches.size() > 1 && (!labels.empty() || options.find("via")))
        text.fail("labels and 'via' need an arc of just two waypoints");
    for (Stretch& stretch : stretches) {
        stretch.type = gait->type;
        stretch.needsGround = !bare && stretch.type != 'n';
        sample(stretch, walk, options, *gait, labels.size());
        label(stretch, labels);
        walk.stretches.push_back(std::move(stretch));
    }
}

// Counts directions: "0-1" takes both 0 to 1 and 1 to 0, so a later "1>0" fails, while "0>1" and
// "1>0" may stand together. A two-way arc therefore uses up two of the 255.
void checkArcs(const Walk& walk) {
    std::set<std::pair<int, int>> arcs;
    for (const Stretch& stretch : walk.stretches) {
        if (stretch.from == stretch.to)
            stretch.source.fail("the arc leads from waypoint {} to itself", stretch.from);
        if (!arcs.emplace(stretch.from, stretch.to).second ||
            (stretch.twoWay && !arcs.emplace(stretch.to, stretch.from).second))
            stretch.source.fail("waypoints {} and {} are joined twice", stretch.from, stretch.to);
        if (arcs.size() > kMostArcs)
            stretch.source.fail("more than {} arcs", kMostArcs);
    }
}

} // namespace

Walk readWalk(const Node& node) {
    node.allow({"scale waypoints arcs reflection"});
    Walk walk{readWaypoints(node["waypoints"], node.number("scale", kUsualScale))};
    for (const Node& arc : node.list("arcs"))
        readArc(arc, walk);
    checkArcs(walk);
    if (const Node* reflection = node.find("reflection"))
        walk.waterLine = reflection->number();
    return walk;
}

} // namespace q3::standin
