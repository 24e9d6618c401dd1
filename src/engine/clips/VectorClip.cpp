/*
 * Plays the movies of a clip file as trees of clips, each with its own frame, alpha, volume and
 * texts, over one shared library of symbols and sounds. `load` builds a tree for each named movie.
 * `gotoAndStop` sets a frame, takes the unnamed children along and starts or stops sounds; `draw`
 * walks the tree and changes none of this. Child and cue states share their indexes with the
 * movie's lists. Indexes from the file are used unchecked, so the contents must have passed
 * `clip::validate`.
 */
#include "engine/clips/VectorClip.h"

#include "engine/clips/ClipPainter.h"

#include <algorithm>

namespace q3 {

namespace {

/// For a child or a cue.
bool covers(const auto& part, int frame) {
    return part.firstFrame <= frame && frame <= part.lastFrame;
}

// The child must cover the frame. With `firstFrame` 5 and three poses, frame 6 gives pose 1, and
// frame 20 gives min(15, 2) = 2, the last.
const clip::Pose& poseAt(const clip::Child& child, int frame) {
    return child.poses[std::min(static_cast<std::size_t>(frame - child.firstFrame), child.poses.size() - 1)];
}

} // namespace

std::vector<Ref<VectorClip>> VectorClip::load(clip::File file) {
    const auto library = std::make_shared<Library>();
    // The symbols must be in their final place before a clip is made, because clips keep
    // references and name views into them.
    library->symbols = std::move(file.symbols);
    for (Bytes& mp3 : file.sounds)
        library->sounds.push_back(make<Sound>(std::move(mp3)));

    std::vector<Ref<VectorClip>> clips;
    for (const clip::Symbol& symbol : library->symbols)
        if (const auto* movie = std::get_if<clip::Movie>(&symbol); movie && !movie->name.empty())
            clips.push_back(make<VectorClip>(library, *movie, movie->name));
    return clips;
}

// The movie must belong to the library, whose shared pointer keeps it alive. A child clip gets the
// name of its place in the parent, not of its movie. No cue is started here, not even one on frame
// 1; that takes a `gotoAndStop`.
VectorClip::VectorClip(std::shared_ptr<const Library> library, const clip::Movie& movie,
                       std::string_view name)
    : mLibrary(std::move(library)), mMovie(movie), mName(name), mCues(movie.cues.size()) {
    for (const clip::Child& child : movie.children) {
        ChildState& state = mChildren.emplace_back();
        if (const auto* inner = std::get_if<clip::Movie>(&symbolOf(child)))
            state.clip = make<VectorClip>(mLibrary, *inner, child.name);
    }
}

// Stops the endless sounds, which no later frame change could end.
VectorClip::~VectorClip() {
    for (std::size_t i = 0; i < mCues.size(); ++i)
        leaveCue(i);
}

int VectorClip::frameOfLabel(std::string_view label) const {
    const auto found = std::ranges::find(mMovie.labels, label, &clip::Label::name);
    return found == mMovie.labels.end() ? 0 : found->frame;
}

std::string_view VectorClip::labelAt(int frame) const {
    const auto found = std::ranges::find(mMovie.labels, frame, &clip::Label::frame);
    return found == mMovie.labels.end() ? std::string_view() : found->name;
}

std::string_view VectorClip::currentLabel() const {
    // Finds the first label after the current frame and steps back one. With labels on 1 and 10,
    // frame 7 finds the one on 10 and returns the one on 1.
    const auto next = std::ranges::upper_bound(mMovie.labels, mFrame, {}, &clip::Label::frame);
    return next == mMovie.labels.begin() ? std::string_view() : std::prev(next)->name;
}

void VectorClip::gotoAndStop(int frame) {
    mFrame = std::clamp(frame, 1, totalFrames());
    moveChildrenAlong();
    updateCues();
}

void VectorClip::gotoAndStop(std::string_view label) {
    const int frame = frameOfLabel(label);
    if (frame == 0)
        fail("The clip \"{}\" has no label \"{}\"", mName, label);
    gotoAndStop(frame);
}

void VectorClip::reset() {
    removeTweens();
    // Set directly and not by `gotoAndStop`, which would start the sounds of frame 1.
    mFrame = 1;
    mAlpha.reset();
    mVolume = 1;
    for (std::size_t i = 0; i < mCues.size(); ++i)
        leaveCue(i);
    for (ChildState& state : mChildren) {
        state.text.reset();
        if (state.clip)
            state.clip->reset();
    }
}

// Looks only at direct children and passes over shapes and text fields of that name. The first
// match wins.
Ref<VectorClip> VectorClip::child(std::string_view name) const {
    for (const ChildState& state : mChildren)
        if (state.clip && state.clip->mName == name)
            return state.clip;
    return {};
}

const std::string& VectorClip::text(std::string_view field) const {
    return textOf(indexOfField(field));
}

void VectorClip::setText(std::string_view field, std::string_view text) {
    mChildren[indexOfField(field)].text = text;
}

// The volume replaces that of every clip below and does not multiply with it. Channels of sounds
// that play once are kept too, so they also follow.
void VectorClip::setVolume(double volume) {
    mVolume = volume;
    for (const CueState& state : mCues)
        if (state.channel)
            state.channel->setVolume(volume);
    for (const ChildState& state : mChildren)
        if (state.clip)
            state.clip->setVolume(volume);
}

void VectorClip::draw(Bitmap& bitmap, const Matrix& matrix) const {
    ClipPainter painter(bitmap);
    // The outermost clip has no parent pose to give it an alpha, hence 1 when none was set.
    paint(painter, {matrix, mAlpha.value_or(1)});
    painter.finish();
}

const clip::Symbol& VectorClip::symbolOf(const clip::Child& child) const {
    return mLibrary->symbols[child.symbol];
}

std::size_t VectorClip::indexOfField(std::string_view name) const {
    for (std::size_t i = 0; i < mChildren.size(); ++i) {
        const clip::Child& child = mMovie.children[i];
        if (child.name == name && std::holds_alternative<clip::TextField>(symbolOf(child)))
            return i;
    }
    fail("The clip \"{}\" has no text field \"{}\"", mName, name);
}

const std::string& VectorClip::textOf(std::size_t index) const {
    const auto& changed = mChildren[index].text;
    // An empty string set by the game still counts as changed; only `reset` brings the stored text
    // back.
    return changed ? *changed : std::get<clip::TextField>(symbolOf(mMovie.children[index])).text;
}

void VectorClip::moveChildrenAlong() {
    for (std::size_t i = 0; i < mChildren.size(); ++i) {
        const clip::Child& child = mMovie.children[i];
        const Ref<VectorClip>& inner = mChildren[i].clip;
        if (!inner)
            continue;
        // A child off show goes silent with all inside it, and its cues can start afresh later. A
        // named child on show is left on its frame.
        if (!covers(child, mFrame))
            inner->leaveAllCues();
        else if (child.name.empty())
            inner->gotoAndStop((mFrame - child.firstFrame) % inner->totalFrames() + 1);
    }
}

void VectorClip::updateCues() {
    for (std::size_t i = 0; i < mCues.size(); ++i) {
        const clip::Cue& cue = mMovie.cues[i];
        const int loops = cue.repeat == clip::Repeat::Forever ? Sound::kForever : 1;
        // `reached` makes a sound start once per visit: with a cue on frames 2 to 6, going from 3
        // to 5 does not start it again, but leaving and coming back does.
        if (!covers(cue, mFrame))
            leaveCue(i);
        else if (!std::exchange(mCues[i].reached, true))
            mCues[i].channel = mLibrary->sounds[cue.sound]->play(0, loops, {.volume = mVolume});
    }
}

// A sound that plays once is not stopped. Its channel stays stored so that `setVolume` can still
// reach it.
void VectorClip::leaveCue(std::size_t index) {
    mCues[index].reached = false;
    SoundChannel* channel = mCues[index].channel.get();
    if (channel && mMovie.cues[index].repeat == clip::Repeat::Forever)
        channel->stop();
}

void VectorClip::leaveAllCues() {
    for (std::size_t i = 0; i < mCues.size(); ++i)
        leaveCue(i);
    for (const ChildState& state : mChildren)
        if (state.clip)
            state.clip->leaveAllCues();
}

// Children are painted in stored order, so later ones cover earlier ones. Matrix and alpha build
// up on the way down.
void VectorClip::paint(ClipPainter& painter, const clip::Pose& pose) const {
    for (std::size_t i = 0; i < mChildren.size(); ++i) {
        const clip::Child& child = mMovie.children[i];
        if (!covers(child, mFrame))
            continue;
        const Ref<VectorClip>& inner = mChildren[i].clip;
        const clip::Pose& own = poseAt(child, mFrame);
        // An alpha set by the game replaces only the clip's own: stored 0.5, set 0.8, under a
        // parent at 0.5 gives 0.4.
        const double alpha = inner ? inner->mAlpha.value_or(own.alpha) : own.alpha;
        const clip::Pose placed{own.matrix.then(pose.matrix), alpha * pose.alpha};
        // Skips the child with everything inside it, since its alpha multiplies into all of that.
        if (placed.alpha <= 0)
            continue;
        if (inner)
            inner->paint(painter, placed);
        else if (const auto* shape = std::get_if<clip::Shape>(&symbolOf(child)))
            painter.paint(*shape, placed);
        else
            painter.paint(std::get<clip::TextField>(symbolOf(child)), textOf(i), placed);
    }
}

} // namespace q3
