/*
 * Moves the gnome along the level's recorded walk, frame by frame, forwards or backwards. Each
 * tick adds its time to a clock, and `step` runs for every frame that falls due: it announces the
 * label being left, changes the frame, places the sprite and handles the label reached. Callbacks
 * may move, turn, stop or even unload him in the middle of a step, so `step` and
 * `processFrameEvents` compare the state before and after them and end the tick if he was
 * diverted. Frames count from 1, and 0 means none.
 */
#include "game/gnome/WalkTimeline.h"

#include "game/gnome/GnomeParts.h"

#include <charconv>
#include <set>

namespace q3 {
namespace {

// If a name occurs twice, the later label wins.
StringMap<int> framesByName(const std::vector<TrackLabel>& labels) {
    StringMap<int> frames;
    for (const TrackLabel& label : labels)
        frames[label.name] = label.frame;
    return frames;
}

int frameOf(const StringMap<int>& frames, std::string_view name) {
    const auto found = frames.find(name);
    return found == frames.end() ? 0 : found->second;
}

bool covers(const std::vector<double>& track, int frame) {
    return frame >= 1 && frame <= std::ssize(track);
}

} // namespace

WalkTimeline::WalkTimeline(GnomeParts& gnome)
    : mGnome(gnome), mTicker(gnome.self, [this](double seconds) { advanceTime(seconds); }) {}

void WalkTimeline::load(const WalkData& data) {
    // Stops the ticker directly, since `stop` would set `mNoAdvance`.
    mTicker.stop();
    mData = data;
    mLabelAtNames.clear();
    for (const TrackLabel& label : data.labelsAt)
        mLabelAtNames[label.frame] = label.name;
    mLabelNumbersAt = framesByName(data.labelsAt);
    mLabelNumbersLeft = framesByName(data.labelsLeft);
    mLabelNumbersRight = framesByName(data.labelsRight);
    mCurrentLabel.clear();
    mDirection = 1;
    mNoAdvance = false;
    rewind();
}

// The set merges names that occur in several tables and sorts them.
std::vector<std::string> WalkTimeline::labelNames() const {
    std::set<std::string, std::less<>> names;
    for (const StringMap<int>* labels : {&mLabelNumbersAt, &mLabelNumbersLeft, &mLabelNumbersRight})
        for (const auto& [name, frame] : *labels)
            names.insert(name);
    return {names.begin(), names.end()};
}

void WalkTimeline::rewind() {
    onWalkLabelEnter.clear();
    onWalkLabelLeave.clear();
    mPreviousLabel.clear();
    mFps = kFirstFps;
    mCurrentTime = 0;
    mFrame = 1;
    // No frame has this number, so the label on frame 1 is not taken for one already handled.
    mPreviousFrame = 0;
}

void WalkTimeline::dropReflectionTrack() {
    mData.reflectionX.clear();
    mData.reflectionY.clear();
}

void WalkTimeline::play() {
    // Keeps the frame but sets the clock to its end, so the next tick that counts moves him on.
    seek(mFrame);
    mTicker.start(mGnome.self.scope());
}

void WalkTimeline::stop() {
    if (!playing())
        return;
    mTicker.stop();
    // Discards the next tick, so that a restart does not count time that passed before it.
    mNoAdvance = true;
}

void WalkTimeline::halt() {
    seek(mFrame);
    stop();
    // Tells a `step` waiting for its leave callback to give up. It is set even if the timeline was
    // not playing.
    mWalkStopped = true;
}

void WalkTimeline::setFps(int fps) {
    if (fps <= 0)
        fail("Invalid fps: {}", fps);
    if (fps == mFps)
        return;
    mFps = fps;
    // The clock was counted at the old rate, so it is derived anew from the frame.
    mCurrentTime = timeOf(mFrame - 1);
}

void WalkTimeline::turnBack() {
    // Still on the stretch's first frame, he would back out of it into the frames of another.
    if (waypointHere() != kNoWaypoint) {
        // Example: on waypoint frame 10, heading right, he goes to 11 and then turns. With the
        // label cleared, coming back to 10 counts as entering the waypoint again.
        seek(mFrame + mDirection);
        replaceLabel({});
        mPreviousFrame = mFrame;
    }
    mDirection = -mDirection;
}

void WalkTimeline::seek(int frame) {
    mFrame = frame;
    mCurrentTime = timeOf(frame);
}

// Leaves the clock alone. `mShifted` lets `step` tell a shift from a jump.
void WalkTimeline::shift(int frames) {
    mFrame += frames;
    mShifted += frames;
}

void WalkTimeline::advanceTime(double passedTime) {
    // The exchange stands first so that each call uses up the flag.
    if (std::exchange(mNoAdvance, false) || passedTime == 0 || frameCount() == 0)
        return;
    mCurrentTime += passedTime * mDirection;
    // Multiplying by the direction lets one test serve both ways. A long tick takes several steps.
    while (playing() && (mCurrentTime - timeOf(mFrame)) * mDirection >= 0)
        if (!step())
            break;
}

bool WalkTimeline::step() {
    const int frame = mFrame;
    const int direction = mDirection;
    mWalkStopped = false;
    mShifted = 0;
    leaveLabel(mGnome.itinerary.to);
    // A callback that has put him elsewhere has taken the step's place; one that only shifted him has not.
    if (mWalkStopped || mFrame != frame + mShifted || frameCount() == 0)
        return false;

    // Uses the direction from before the callback. If that shifted him from 20 to 21, the step
    // goes on to 22.
    mFrame += direction;
    if (mFrame > frameCount()) {
        mFrame = 1;
        mCurrentTime = 0;
    } else if (mFrame < 1) {
        mFrame = frameCount();
        mCurrentTime += timeOf(frameCount());
    }
    updateFrame();
    if (!processFrameEvents())
        return true;
    // A callback has moved, turned or stopped him, so his place is drawn again.
    if (mGnome.state.enabled)
        updateFrame();
    return false;
}

void WalkTimeline::leaveLabel(int toWPId) {
    // A copy, since the callback may move him on.
    if (const std::string label = mCurrentLabel; !label.empty())
        onWalkLabelLeave(label, toWPId);
}

// True if the label's handlers diverted him.
bool WalkTimeline::processFrameEvents() {
    if (!onWalkLabelEnter || mFrame == mPreviousFrame)
        return false;
    mPreviousFrame = mFrame;
    const auto found = mLabelAtNames.find(mFrame);
    const std::string label = found == mLabelAtNames.end() ? std::string() : found->second;
    const bool entered = !label.empty() && label != mCurrentLabel;
    replaceLabel(label);
    if (!entered)
        return false;

    const int frame = mFrame;
    const int direction = mDirection;
    // The scene hears of a waypoint before the walker does. The label is then read again, as the
    // callback may have changed it.
    onWalkLabelEnter(label);
    if (const int waypoint = waypointHere(); waypoint != kNoWaypoint)
        mGnome.walker.onWaypoint(waypoint);
    // Wherever the handlers have put him, that frame counts as handled.
    mPreviousFrame = mFrame;
    return mFrame != frame || mDirection != direction || !playing();
}

void WalkTimeline::replaceLabel(std::string_view label) {
    // Frames without a label do not count: after P3, a bare frame and P4, the previous label is
    // P3.
    if (!mCurrentLabel.empty())
        mPreviousLabel = mCurrentLabel;
    mCurrentLabel = label;
}

// Checks the length of `x` alone, so `y`, `scale` and `rotation` must be as long; likewise
// `reflectionY` with `reflectionX`.
void WalkTimeline::updateFrame() {
    if (!covers(mData.x, mFrame))
        return;
    const auto index = static_cast<std::size_t>(mFrame - 1);
    if (covers(mData.reflectionX, mFrame))
        mGnome.figure.reflection().setPosition({mData.reflectionX[index], mData.reflectionY[index]});
    mGnome.figure.place({mData.x[index], mData.y[index]}, mData.scale[index]);
    // At rest the tilt is left to others, such as the easing during a turn.
    if (playing())
        mGnome.figure.setRotation(mData.rotation[index]);
}

std::optional<double> WalkTimeline::rotationAt(int frame) const {
    if (!covers(mData.rotation, frame))
        return std::nullopt;
    return mData.rotation[static_cast<std::size_t>(frame - 1)];
}

int WalkTimeline::frameOfWaypoint(int id) const {
    return mGnome.itinerary.graph.contains(id) ? frameOf(mLabelNumbersAt, fmt::format("P{}", id)) : 0;
}

int WalkTimeline::startOfStretch(int from, int to, int direction) const {
    return frameOf(direction > 0 ? mLabelNumbersRight : mLabelNumbersLeft, fmt::format("P{}P{}", from, to));
}

// Reads the digits after the P: "P12" gives 12. Without digits `from_chars` leaves `id` unchanged,
// so other names starting with P give no waypoint.
int WalkTimeline::waypointHere() const {
    int id = kNoWaypoint;
    if (mCurrentLabel.starts_with('P'))
        std::from_chars(mCurrentLabel.data() + 1, mCurrentLabel.data() + mCurrentLabel.size(), id);
    return mGnome.itinerary.graph.contains(id) ? id : kNoWaypoint;
}

} // namespace q3
