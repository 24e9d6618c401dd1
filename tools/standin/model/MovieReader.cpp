/*
 * Turns definitions into a flat list of movies that refer to each other by index. read() calls
 * named() for each definition, which reads its body once and remembers the index. readBody()
 * gathers content, children and the parts of a sequence or of states, then adds script and
 * movement. readChild() either places content directly or wraps it through readInner() in a movie
 * of its own, which leads back to readBody(). finish() appends a movie when it is complete, so the
 * movies it uses stand before it in the list.
 */
#include "model/MovieReader.h"

#include "model/Script.h"

#include <algorithm>
#include <cmath>

namespace q3::standin {
namespace {

// The length of a part of a sequence, or of a body that moves or has a script, when it gives none
// itself.
constexpr int kUsualFrames = 25;
constexpr double kTimelineRate = 25;
constexpr double kClipRate = 12;

constexpr Keys kReferenceKeys = "image timeline field";
constexpr Keys kLengthKeys = "frames seconds sequence states";
constexpr Keys kBodyKeys = "children quiet mesh";
constexpr Keys kChildKeys = "name from to transform";

void allowKeys(const Node& node, Medium medium, Keys more) {
    node.allow({kPictureKeys, kLookKeys, kReferenceKeys, kLengthKeys, kBodyKeys, kScriptKeys, kStillKeys,
                kMovingKeys, kMannerKeys, more});
    // These keys are allowed above and refused here, so that the message can name the medium.
    const Keys foreign = medium == Medium::Clip ? "image mesh fps events then transform" : "field";
    for (const std::string& key : split(foreign, ' '))
        if (node.find(key))
            node[key].fail("'{}' is not for {}", key, medium == Medium::Clip ? "clips" : "timelines");
}

bool hasContent(const Node& node) {
    return node.hasAny(kPictureKeys) || node.hasAny(kReferenceKeys);
}

/// A bare name stands for the movie of that name.
Node spelledOut(const Node& node) {
    if (!node.isText())
        return node;
    Node map = node.withKind(Node::Kind::Map);
    map.set("timeline", node);
    return map;
}

int usualFrames(const Node& node) {
    return node.hasAny(kScriptKeys) || node.hasAny(kMovingKeys) ? kUsualFrames : 1;
}

int readFrames(const Node& node, Medium medium, int usual) {
    const Node* seconds = node.find("seconds");
    if (!seconds)
        return node.integer("frames", usual, 1, kMostFrames);
    const Node* fps = node.find("fps");
    // Without 'fps', 2 seconds are 50 frames in a timeline and 24 in a clip.
    const double rate = fps ? fps->numbers(1, 2).front() : medium == Medium::Clip ? kClipRate : kTimelineRate;
    return seconds->withText(fmt::format("{}", seconds->number() * rate)).integer(1, kMostFrames);
}

void hold(Child& child, Span span) {
    child.span = span;
    // Copies the first placement to the added frames, so there must be one; readContent() and
    // readInner() supply it.
    child.placements.resize(span.length(), child.placements.front());
}

/// Applies `poses`, which begin at frame `first`, on top of the child's own placements.
void move(Child& child, const std::vector<Pose>& poses, int first, Point pivot) {
    // `poses` must cover the child's whole span. With `first` at 1, a child on frames 5 to 8 uses
    // the entries 4 to 7.
    for (int frame = child.span.first; frame <= child.span.last; ++frame) {
        Placement& placement = child.placements[frame - child.span.first];
        const Pose& pose = poses[frame - first];
        placement = {placement.matrix.then(pose.matrix(pivot)), placement.alpha * pose.alpha};
    }
}

bool isNumber(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

std::vector<Movie> MovieReader::read(const std::vector<Definition>& definitions) {
    // All are registered before the first is read, so a definition may use one that comes later.
    // The pointers lead into `definitions`, which must stay unchanged meanwhile.
    for (const Definition& definition : definitions)
        mDefinitions[definition.name] = &definition;
    for (const Definition& definition : definitions)
        named(definition.name, definition.node);
    return std::move(mMovies);
}

MovieIndex MovieReader::named(const std::string& name, const Node& user) {
    const auto definition = mDefinitions.find(name);
    if (definition == mDefinitions.end())
        user.fail("unknown {} '{}'", mMedium == Medium::Clip ? "clip" : "timeline", name);
    // The entry is made before its body is read and has no index until that is done. Meeting it
    // again in this state means that the movie is inside itself.
    const auto [known, fresh] = mIndices.try_emplace(name);
    if (fresh) {
        const Node node = spelledOut(definition->second->node);
        allowKeys(node, mMedium, "");
        const Setting setting{name, definition->second->palette};
        known->second = finish(readBody(node, setting, Aspect::Both, usualFrames(node), outerTail()).thing);
    }
    if (!known->second)
        user.fail("'{}' contains itself", name);
    return *known->second;
}

MovieIndex MovieReader::finish(Movie movie) {
    movie.checkLabels(mMedium);
    mMovies.push_back(std::move(movie));
    return {mMovies.size() - 1};
}

auto MovieReader::readBody(const Node& node, Setting setting, Aspect aspect, int frames, int tail)
    -> Pivoted<Movie> {
    // `setting` is a copy, so the node's palette reaches its contents but not its siblings.
    setting.palette = &paletteOf(node, *setting.palette);
    tail = halts(node) ? 1 : tail;
    const Node* sequence = node.find("sequence");
    const Node* states = node.find("states");
    if (sequence && node.hasAny("frames seconds states"))
        sequence->fail("a sequence has the length of its parts");
    if (states && (hasContent(node) || node.hasAny("frames seconds children")))
        states->fail("a state clip holds nothing but its states");

    // Read before the rest, as the spans of the children and the number of poses depend on the
    // length.
    Movie parts = sequence ? readSequence(*sequence, setting, tail)
                  : states ? readStates(*states, setting)
                           : Movie{.source = node, .frames = readFrames(node, mMedium, frames)};
    Movie movie{
        .name = setting.owner, .source = node, .frames = parts.frames, .quiet = node.flag("quiet", false)};
    const Span span{1, movie.frames};
    Point pivot;
    if (hasContent(node)) {
        auto content = readContent(node, setting, Overhang::Keep);
        hold(content.thing, span);
        movie.children.push_back(std::move(content.thing));
        pivot = content.pivot;
    }
    for (const Node& child : node.list("children"))
        movie.children.push_back(readChild(spelledOut(child), setting, movie.frames));
    // After the movie's own content and children, so the parts lie on top of them. Starting at 1
    // shifts nothing.
    movie.absorb(std::move(parts), 1);
    readScript(node, movie, tail);

    pivot = node.point("pivot", pivot);
    // Comes last, so that the movement carries all children, those of the parts included.
    const auto poses = readPoses(node, span, aspect);
    for (Child& child : movie.children)
        move(child, poses, 1, pivot);
    return {std::move(movie), pivot};
}

Movie MovieReader::readSequence(const Node& node, const Setting& setting, int tail) {
    Movie movie{.source = node, .frames = 0};
    for (const Node& item : node.items()) {
        const Node part = spelledOut(item);
        allowKeys(part, mMedium, "");
        // Parts of 10 and 15 frames start on 1 and 11 and make 25 frames.
        const int start = movie.frames + 1;
        // Compares addresses, so an equal item earlier in the list is not taken for the last. The
        // parts before the last get a tail of 0.
        const bool last = &item == &node.items().back();
        Movie body = readBody(part, setting, Aspect::Both, kUsualFrames, last ? tail : 0).thing;
        movie.frames += body.frames;
        if (node.isMap())
            movie.marks.push_back({start, item.key(), item});
        movie.absorb(std::move(body), start);
    }
    // An empty sequence also fails here, with 0 frames.
    if (movie.frames < 1 || movie.frames > kMostFrames)
        node.fail("a sequence has from 1 to {} frames", kMostFrames);
    return movie;
}

Movie MovieReader::readStates(const Node& node, const Setting& setting) {
    // A single frame would make a sprite, which cannot be sent to a frame.
    Movie movie{.source = node, .frames = 2};
    int frame = 0;
    for (const Node& state : node.items()) {
        const bool numbered = node.isMap() && isNumber(state.key());
        // A numeric key sets the frame, and another state follows the one before it. The keys 1,
        // "lit" and 10 give the frames 1, 2 and 10, with nothing on 3 to 9.
        frame = numbered ? state.withText(state.key()).integer(1, kMostFrames) : frame + 1;
        movie.frames = std::max(movie.frames, frame);
        if (node.isMap() && !numbered)
            movie.marks.push_back({frame, state.key(), state});
        for (const Node& item : state.flattened()) {
            movie.children.push_back(readChild(spelledOut(item), setting, 1));
            // The child was read for a single frame and has one placement, so it can be moved to
            // any one frame.
            movie.children.back().span = {frame, frame};
        }
    }
    // In frame order, so that every frame first takes away and then places.
    std::ranges::stable_sort(movie.children, {}, [](const Child& child) { return child.span.first; });
    for (frame = 1; frame <= movie.frames; ++frame)
        movie.events.push_back({frame, Event::Kind::Stop});
    return movie;
}

Child MovieReader::readChild(const Node& node, const Setting& setting, int frames) {
    allowKeys(node, mMedium, kChildKeys);
    const Span whole{1, frames};
    Span span = whole;
    if (const Node* from = node.find("from"))
        span.first = readFrame(*from, whole, whole);
    if (const Node* to = node.find("to"))
        span.last = readFrame(*to, whole, {span.first, frames});

    // Movement needs frames to run in. A parent with one frame has none to offer, so there a
    // moving child gets a movie of its own.
    const bool ownTime =
        node.hasAny(kLengthKeys) || node.hasAny(kScriptKeys) || (frames == 1 && node.hasAny(kMovingKeys));
    // In a clip only a movie or a text field can be asked for by name.
    const bool needsHolder = mMedium == Medium::Clip && node.find("name") && !node.hasAny(kReferenceKeys);
    // The game measures a named picture from its corner and by its size.
    const Overhang overhang = node.find("name") && node.hasAny("size rect") ? Overhang::Cut : Overhang::Keep;
    // With its own time, a child takes its moving keys into the inner movie. A mere holder takes
    // neither moving nor still keys, which leaves both to the poses below.
    auto [child, pivot] = ownTime ? readInner(node, setting, Aspect::Moving, kUsualFrames)
                          : node.find("children") || !hasContent(node) || needsHolder
                              ? readInner(node, setting, Aspect::None, 1)
                              : readContent(node, setting, overhang);
    child.name = node.text("name", child.name);
    if (const Node* transform = node.find("transform"))
        child.transform = transform->numbers(8, 8);
    hold(child, span);
    // Movement that already runs inside must not be applied twice, so such a child takes just its
    // still keys here. hold() has to come first, as it sets the span and the placements that
    // move() changes.
    move(child, readPoses(node, span, ownTime ? Aspect::Still : Aspect::Both), span.first,
         node.point("pivot", pivot));
    return child;
}

auto MovieReader::readInner(const Node& node, const Setting& setting, Aspect aspect, int frames)
    -> Pivoted<Child> {
    auto [movie, pivot] = readBody(node, setting, aspect, frames, outerTail());
    movie.inner = true;
    return {{.content = finish(std::move(movie)), .source = node, .placements = {{}}}, pivot};
}

auto MovieReader::readContent(const Node& node, const Setting& setting, Overhang overhang) -> Pivoted<Child> {
    Child child{.source = node, .placements = {{}}};
    if (const Node* field = node.find("field")) {
        const Rect box = node["rect"].rect();
        const art::Colour colour =
            node.find("colour") ? readColour(node["colour"], *setting.palette) : setting.palette->ink;
        // Without 'text-size', a box 50 high gets text of size 40.
        child.content =
            TextField{box, node.text("text", ""), node.number("text-size", box.height * 0.8), colour};
        child.name = field->text();
        return {std::move(child), box.center()};
    }
    // Checked after the field has returned, since a field does take 'rect' and 'colour'.
    if (node.hasAny(kReferenceKeys) && (node.hasAny(kPictureKeys) || node.hasAny("centre foot")))
        node.fail("an 'image' or 'timeline' is placed with 'at' and takes no picture keys");
    if (const Node* timeline = node.find("timeline")) {
        child.content = named(timeline->text(), *timeline);
        // The pivot of a movie used by name is its own origin, while that of an image below is its
        // centre.
        return {std::move(child), {}};
    }
    if (const Node* name = node.find("image")) {
        const auto image = mImages.find(name->text());
        if (image == mImages.end())
            name->fail("unknown image '{}'", name->text());
        child.content = ImageName{image->first};
        return {std::move(child), image->second.extent.center()};
    }
    Picture picture = readPicture(node, *setting.palette, mGround, overhang);
    // The drawing's place goes into its first placement, and move() later lays the poses on top.
    child.placements.front().matrix = Matrix::translation(picture.box.x, picture.box.y);
    child.content = Artwork{std::move(picture.drawing), picture.extent, node.flag("mesh", false)};
    return {std::move(child), picture.pivot};
}

} // namespace q3::standin
