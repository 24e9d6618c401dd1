/*
 * Fills a movie's labels, marks, cues and events from its node. The movie's frame count must be
 * set beforehand, since times are read against the span from frame 1 to the last one. Events are
 * appended in a fixed order: the rate on frame 1, then the listed events, then the halt on the
 * last frame.
 */
#include "model/Script.h"

#include <algorithm>

namespace q3::standin {
namespace {

constexpr int kByte = 255;

struct EventForm {
    std::string_view word;
    std::size_t operands;
    Event::Kind kind;
};

// A form is found by its word and its number of operands together: "fps 12" gives Fps, "fps 12 24"
// gives FpsRange, and "fps" alone matches nothing and fails.
constexpr EventForm kEventForms[] = {
    {"stop", 0, Event::Kind::Stop},           {"release", 0, Event::Kind::Release},
    {"touchable", 0, Event::Kind::Touchable}, {"hide", 0, Event::Kind::Hide},
    {"show", 0, Event::Kind::Show},           {"fps", 1, Event::Kind::Fps},
    {"fps", 2, Event::Kind::FpsRange},        {"slow-fps", 1, Event::Kind::SlowFps},
};

// Without a time of its own, an item falls on the first frame.
int frameOf(const Timed& timed, Span span) {
    return timed.when ? readFrame(*timed.when, span, span) : span.first;
}

Event readEvent(const Node& node, int frame) {
    const auto words = node.words();
    const auto* form = std::ranges::find_if(kEventForms, [&](const EventForm& candidate) {
        return candidate.word == words.front() && candidate.operands == words.size() - 1;
    });
    if (form == std::end(kEventForms))
        node.fail("unknown event '{}'", node.text());
    Event event{frame, form->kind};
    for (auto word = words.begin() + 1; word != words.end(); ++word)
        event.operands.push_back(node.withText(*word).integer(0, kByte));
    return event;
}

// Rebuilds the `fps` key as event text, so that a list of 12 and 24 becomes "fps 12 24" and passes
// the same checks as a listed event.
Event readRate(const Node& node) {
    std::string text = "fps";
    for (const Node& operand : node.flattened())
        text += fmt::format(" {}", operand.number());
    return readEvent(node.withText(text), 1);
}

Cue readCue(const Node& node, Span span) {
    const Timed timed = splitTimed(node.isMap() ? node["sound"] : node);
    Cue cue{.frame = frameOf(timed, span), .sound = timed.what.text(), .source = node};
    if (!node.isMap())
        return cue;
    node.allow({"sound at group variants loops left right"});
    // `at` replaces a time written in the sound's own text.
    if (const Node* at = node.find("at"))
        cue.frame = readFrame(*at, span, span);
    if (const Node* variants = node.find("variants"))
        cue.variants = variants->integer(0, kByte);
    cue.group = node.text("group", "");
    cue.loops = node.integer("loops", 0, 0, kMostFrames);
    cue.left = std::clamp(node.number("left", 1), 0.0, 1.0);
    cue.right = std::clamp(node.number("right", 1), 0.0, 1.0);
    return cue;
}

} // namespace

// Also checks the word. A missing `then` counts as "loop", so the failing branch is reached only
// when the key is there.
bool halts(const Node& node) {
    const std::string then = node.text("then", "loop");
    if (then != "loop" && then != "stop" && then != "release")
        node["then"].fail("then: expected loop, stop or release, not '{}'", then);
    return then != "loop";
}

void readScript(const Node& node, Movie& movie, int tail) {
    const Span span{1, movie.frames};
    // With 10 frames and a tail of 1, labels may fall on frames 1 to 9. The lower limit of 1 keeps
    // the range valid in a movie of one frame.
    for (Label& label : readLabels(node.list("labels"), {1, std::max(movie.frames - tail, 1)}, span))
        movie.labels.push_back(std::move(label));
    for (const Node& item : node.list("marks")) {
        const Timed mark = splitTimed(item);
        movie.marks.push_back({frameOf(mark, span), mark.what.text(), item});
    }
    for (const Node& item : node.list("sounds"))
        movie.cues.push_back(readCue(item, span));
    if (const Node* rate = node.find("fps"))
        movie.events.push_back(readRate(*rate));
    for (const Node& item : node.list("events")) {
        const Timed event = splitTimed(item);
        movie.events.push_back(readEvent(event.what, frameOf(event, span)));
    }
    // Past halts() the text is "stop" or "release", and both are event words without operands, so
    // it can be read as an event directly.
    if (halts(node))
        movie.events.push_back(readEvent(node["then"], movie.frames));
}

} // namespace q3::standin
