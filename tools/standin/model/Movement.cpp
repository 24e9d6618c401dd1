/*
 * Works out where a thing is in each frame of a span. readPoses() makes one pose per frame, from
 * the fixed keys if they count, and then lays named motions, a path, an orbit and keyed values on
 * top through Pose::add(). Entry 0 of the poses belongs to the span's first frame. Offsets and
 * rotations add up while scales and alphas multiply, so the sources combine without regard to
 * their order. Pose::matrix() turns the result into a matrix about a pivot.
 */
#include "model/Movement.h"

#include "engine/core/Angle.h"
#include "manifest/Arithmetic.h"
#include "model/Curve.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace q3::standin {
namespace {

/// A loop's last frame stops one step short of its first; a single run reaches its end.
enum class Run { Loop, Once };

// `pose` takes a t from 0 to 1. `amount` is used when the node gives none.
struct Motion {
    std::string_view name;
    Run run;
    double amount;
    Pose (*pose)(double t, double amount);
};

double wave(double t) {
    return std::sin(2 * kPi * t);
}

// Rises from 0 to 1 at half time and returns, so that a loop closes without a jump.
double swell(double t) {
    return (1 - std::cos(2 * kPi * t)) / 2;
}

double eased(double t) {
    return t * t * (3 - 2 * t);
}

/// Never quite zero, since a matrix that collapses cannot be taken apart again.
Pose scaled(double scale) {
    return {.scale = Point{1, 1} * std::max(scale, 0.01)};
}

// Upward is negative y. The lambdas must capture nothing to fit the function pointer in Motion.
constexpr Motion kMotions[] = {
    {"bob", Run::Loop, 8,
     [](double t, double a) {
         return Pose{.offset = {0, -a * wave(t)}};
     }},
    {"drift", Run::Loop, 20,
     [](double t, double a) {
         return Pose{.offset = {a * wave(t), 0}};
     }},
    {"sway", Run::Loop, 5, [](double t, double a) { return Pose{.rotation = degrees(a) * wave(t)}; }},
    {"spin", Run::Loop, 360, [](double t, double a) { return Pose{.rotation = degrees(a) * t}; }},
    {"pulse", Run::Loop, 0.12, [](double t, double a) { return scaled(1 + a * swell(t)); }},
    {"breathe", Run::Loop, 0.05,
     [](double t, double a) {
         return Pose{.scale = {1, 1 + a * swell(t)}};
     }},
    {"shake", Run::Loop, 5,
     [](double t, double a) {
         return Pose{.offset = {a * wave(4 * t), 0}};
     }},
    {"hop", Run::Loop, 30,
     [](double t, double a) {
         // A parabola that is 0 at both ends and reaches the full amount at t = 0.5, where t * (1
         // - t) is a quarter.
         return Pose{.offset = {0, -4 * a * t * (1 - t)}};
     }},
    {"blink", Run::Loop, 0.7, [](double t, double a) { return Pose{.alpha = 1 - a * swell(t)}; }},
    {"fade-in", Run::Once, 1, [](double t, double a) { return Pose{.alpha = 1 - a * (1 - t)}; }},
    {"fade-out", Run::Once, 1, [](double t, double a) { return Pose{.alpha = 1 - a * t}; }},
    {"grow", Run::Once, 1, [](double t, double a) { return scaled(1 - a * (1 - eased(t))); }},
    {"shrink", Run::Once, 1, [](double t, double a) { return scaled(1 - a * eased(t)); }},
    {"rise", Run::Once, 100,
     [](double t, double a) {
         return Pose{.offset = {0, -a * eased(t)}};
     }},
    {"fall", Run::Once, 100,
     [](double t, double a) {
         return Pose{.offset = {0, a * t * t}};
     }},
};

double progress(std::size_t index, std::size_t count, Run run) {
    // The last of 25 frames is at 24/25 in a loop and at 24/24 in a single run. The lower bound of
    // 1 keeps a single frame from dividing by zero.
    return static_cast<double>(index) /
           static_cast<double>(std::max<std::size_t>(count - (run == Run::Once), 1));
}

Pose readStill(const Node& node) {
    Pose pose{.offset = node.point("at", {}),
              .rotation = degrees(node.number("rotate", 0)),
              .alpha = node.number("alpha", 1)};
    if (const Node* scale = node.find("scale")) {
        // One number serves both axes, as front() and back() are then the same.
        const auto factors = scale->numbers(1, 2);
        pose.scale = {factors.front(), factors.back()};
    }
    return pose;
}

void addMotion(const Node& node, std::vector<Pose>& poses) {
    const auto words = node.words();
    const auto* motion = std::ranges::find(kMotions, words.front(), &Motion::name);
    if (motion == std::end(kMotions))
        node.fail("unknown motion '{}'", words.front());
    double amount = motion->amount;
    int repeats = 1;
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
        // After the name, a count such as "x3" and an amount may come in either order.
        if (word->starts_with('x'))
            repeats = node.withText(word->substr(1)).integer(1, kMostFrames);
        else
            amount = node.withText(*word).number();
    }
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const double t = progress(i, poses.size(), motion->run) * repeats;
        // A single run ends at t == repeats, whose fraction of 0 would throw it back to its start.
        // "fade-in x2" over 5 frames gets 0, 0.5, 0, 0.5 and 1.
        poses[i].add(motion->pose(t == repeats ? 1 : t - std::floor(t), amount));
    }
}

void addPath(const Node& node, std::vector<Pose>& poses) {
    const auto points = node["path"].points();
    if (points.size() < 2)
        node["path"].fail("a path needs two points");
    const Curve curve(points);
    // A path that returns to its first point is a loop, so its last frame does not repeat the
    // first.
    const Run run = points.front() == points.back() ? Run::Loop : Run::Once;
    for (std::size_t i = 0; i < poses.size(); ++i) {
        double t = progress(i, poses.size(), run);
        t = node.flag("ease", false) ? eased(t) : t;
        poses[i].add({.offset = curve.at(t), .rotation = node.flag("turn", false) ? curve.heading(t) : 0});
    }
}

void addOrbit(const Node& node, std::vector<Pose>& poses) {
    auto values = node["orbit"].numbers(4, 5);
    // The start angle may be left out and is then 0.
    values.resize(5);
    const Point centre{values[0], values[1]};
    const Point radius{values[2], values[3]};
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const double angle = degrees(values[4]) + 2 * kPi * progress(i, poses.size(), Run::Loop);
        // The direction in which the position changes as the angle grows, which also holds for
        // unequal radii.
        const double heading = std::atan2(radius.y * std::cos(angle), -radius.x * std::sin(angle));
        poses[i].add({.offset = centre + Point{radius.x * std::cos(angle), radius.y * std::sin(angle)},
                      .rotation = node.flag("turn", false) ? heading : 0});
    }
}

/// Each property runs between the keys that give it.
template <class Value>
void addKeyed(const Node& node, std::string_view property, Value Pose::*field, Span span,
              std::vector<Pose>& poses) {
    std::map<int, Value> keys;
    for (const Node& key : node["keys"].entries()) {
        key.allow({"at scale rotate alpha"});
        // A key without this property is passed over, so the value runs straight on across it. If
        // two keys name the same frame, as "25" and "end" can, the later one counts.
        if (key.find(property))
            keys[readFrame(key.withText(key.key()), span, span)] = readStill(key).*field;
    }
    // Without a key for this property there is no neighbour to read, and the poses stay untouched.
    for (int frame = span.first; frame <= span.last && !keys.empty(); ++frame) {
        const auto next = keys.lower_bound(frame);
        // `next` is the first key at or after this frame. Before the first key and after the last,
        // both sides are the same key and its value holds. Between keys on 1 and 11, frame 6 gets
        // t = 0.5.
        const auto& [fromFrame, from] = next == keys.begin() ? *next : *std::prev(next);
        const auto& [toFrame, to] = next == keys.end() ? *std::prev(next) : *next;
        const double t =
            toFrame == fromFrame ? 0 : static_cast<double>(frame - fromFrame) / (toFrame - fromFrame);
        Pose pose;
        pose.*field = from + (to - from) * (node.flag("ease", false) ? eased(t) : t);
        poses[frame - span.first].add(pose);
    }
}

} // namespace

void Pose::add(const Pose& other) {
    offset = offset + other.offset;
    scale = {scale.x * other.scale.x, scale.y * other.scale.y};
    rotation += other.rotation;
    alpha *= other.alpha;
}

Matrix Pose::matrix(Point pivot) const {
    // Scaling before rotating stretches a thing along its own axes. The pivot ends at pivot +
    // offset, whatever the scale and rotation.
    return Matrix::translation(-pivot.x, -pivot.y)
        .then(Matrix::scaling(scale.x, scale.y))
        .then(Matrix::rotation(rotation))
        .then(Matrix::translation(pivot.x + offset.x, pivot.y + offset.y));
}

std::vector<Pose> readPoses(const Node& node, Span span, Aspect aspect) {
    std::vector<Pose> poses(span.length(),
                            aspect == Aspect::Still || aspect == Aspect::Both ? readStill(node) : Pose{});
    if (aspect != Aspect::Moving && aspect != Aspect::Both)
        return poses;
    for (const Node& motion : node.list("motion"))
        addMotion(motion, poses);
    if (node.find("path"))
        addPath(node, poses);
    if (node.find("orbit"))
        addOrbit(node, poses);
    if (node.find("keys")) {
        addKeyed(node, "at", &Pose::offset, span, poses);
        addKeyed(node, "scale", &Pose::scale, span, poses);
        addKeyed(node, "rotate", &Pose::rotation, span, poses);
        addKeyed(node, "alpha", &Pose::alpha, span, poses);
    }
    return poses;
}

std::vector<std::string_view> motionNames() {
    // The views point to the literals in kMotions and so stay valid.
    std::vector<std::string_view> names;
    for (const Motion& motion : kMotions)
        names.push_back(motion.name);
    return names;
}

} // namespace q3::standin
