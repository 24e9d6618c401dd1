/*
 * Decides whether the contents of a clip file keep the rules, and throws at the first one broken.
 * A `Checker` visits the symbols in file order and stores one `Weight` for each, so a movie finds
 * its children's weights by index. This works because a child's symbol must come before its movie.
 * The weights then bound how deep and how large the tree of clips can become.
 */
#include "engine/clips/ClipFile.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <cmath>

namespace q3::clip {

namespace {

// The highest frame number that fits the u16 in which the file stores it.
constexpr int kMaxFrames = 65535;
constexpr double kMaxNumber = 1e6;
constexpr double kMaxTextSize = 1024;
constexpr int kMaxDepth = 16;
constexpr std::uint64_t kMaxParts = 200'000;
constexpr std::uint64_t kMaxPoints = 50'000'000;
/// What a character of stored text counts as, being an outline too.
constexpr std::uint64_t kPointsPerCharacter = 100;

/// What a symbol comes to with every use of a shared symbol counted. A small file can come to a great deal.
struct Weight {
    int depth = 0;
    std::uint64_t parts = 1;
    std::uint64_t points = 0;

    // Adding a child of depth 2 with 5 parts to a fresh weight gives depth 3 and 6 parts. If each
    // movie holds the one before it twice, the parts run 1, 3, 7, 15, so they double with each
    // level.
    void add(const Weight& other) {
        depth = std::max(depth, other.depth + 1);
        parts += other.parts;
        points += other.points;
    }
};

void require(bool holds, std::string_view problem) {
    if (!holds)
        fail("Invalid clip file: {}", problem);
}

void checkNumbers(std::initializer_list<double> numbers) {
    // Written as "within the limit" so that NaN, for which every such comparison is false, is
    // refused too.
    for (const double number : numbers)
        require(std::abs(number) <= kMaxNumber, "a number is out of range");
}

void checkFrames(int first, int last, const Movie& movie) {
    require(1 <= first && first <= last && last <= movie.frameCount, "a frame lies outside its movie");
}

void checkPose(const Pose& pose) {
    const Matrix& m = pose.matrix;
    checkNumbers({m.a, m.b, m.c, m.d, m.tx, m.ty, pose.alpha});
}

void checkSize(const Weight& weight) {
    require(weight.parts <= kMaxParts && weight.points <= kMaxPoints, "the clips are too large");
}

/// Checks the symbols of one file in their order, so that each knows the weight of its children.
class Checker {
public:
    explicit Checker(const File& file) : mSoundCount(file.sounds.size()) {}

    void operator()(const Shape& shape);
    void operator()(const TextField& field);
    void operator()(const Movie& movie);

private:
    std::size_t mSoundCount;
    std::vector<Weight> mWeights;
    // The sum over the named movies, as `VectorClip::load` builds a separate tree for each. A
    // named movie that is also a child counts in both places.
    Weight mNamedClips;
};

void Checker::operator()(const Shape& shape) {
    // Each visit must add exactly one weight, even for an empty shape, or the indexes would no
    // longer match `File::symbols`.
    Weight& weight = mWeights.emplace_back();
    for (const Fill& fill : shape.fills) {
        // A fill with contours of 4 and 3 points counts 1 + 2 + 4 + 3 = 10, so empty fills and
        // contours are not free.
        weight.points += 1 + fill.contours.size();
        for (const auto& contour : fill.contours) {
            weight.points += contour.size();
            for (const Point point : contour)
                checkNumbers({point.x, point.y});
        }
    }
}

void Checker::operator()(const TextField& field) {
    checkNumbers({field.box.x, field.box.y, field.box.width, field.box.height});
    require(field.size >= 1 && field.size <= kMaxTextSize, "a text size is out of range");
    // Counts bytes, not letters: a text of 20 bytes weighs 2000 points.
    mWeights.push_back({.points = field.text.size() * kPointsPerCharacter});
}

void Checker::operator()(const Movie& movie) {
    require(movie.frameCount >= 1 && movie.frameCount <= kMaxFrames, "a frame count is out of range");
    Weight weight{.parts = 1 + movie.cues.size()};
    for (const Child& child : movie.children) {
        // Only earlier symbols have a weight yet, so symbol 3 may use 0 to 2. This also keeps a
        // movie from containing itself, directly or through others.
        require(child.symbol < mWeights.size(), "a child's symbol does not come before its movie");
        checkFrames(child.firstFrame, child.lastFrame, movie);
        require(!child.poses.empty(), "a child has no pose");
        std::ranges::for_each(child.poses, checkPose);
        weight.add(mWeights[child.symbol]);
    }
    // Below the first valid frame, so a label on frame 1 passes. `VectorClip::currentLabel` needs
    // the rising order for its binary search.
    int lastLabelled = 0;
    for (const Label& label : movie.labels) {
        checkFrames(label.frame, label.frame, movie);
        require(label.frame > lastLabelled, "labels are out of order or share a frame");
        lastLabelled = label.frame;
    }
    for (const Cue& cue : movie.cues) {
        checkFrames(cue.firstFrame, cue.lastFrame, movie);
        require(cue.sound < mSoundCount, "a cue has no sound");
        require(cue.repeat == Repeat::Once || cue.repeat == Repeat::Forever, "a cue has an unknown repeat");
    }
    require(weight.depth <= kMaxDepth, "movies are nested too deeply");
    checkSize(weight);
    mWeights.push_back(weight);
    if (!movie.name.empty()) {
        mNamedClips.add(weight);
        checkSize(mNamedClips);
    }
}

} // namespace

void validate(const File& file) {
    Checker checker(file);
    // The same checker goes through all symbols, since it carries the weights from one to the
    // next.
    for (const Symbol& symbol : file.symbols)
        std::visit(checker, symbol);
}

} // namespace q3::clip
