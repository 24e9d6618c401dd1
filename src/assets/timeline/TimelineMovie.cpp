/*
 * Plays a timeline block by adding the passing seconds to a clock and building frames while the
 * clock is beyond the end of the current one. A build reads records and applies them to the
 * children up to the next show-frame record; at the end record the movie rewinds and keeps the
 * children that match. Seeks and jumps move the same reader, frame number and clock. Callbacks can
 * stop, restart or dispose the movie in the middle of this, so methods hold a reference to it and
 * the reading loops test whether their pass is still current.
 */
#include "assets/timeline/TimelineMovie.h"

#include "assets/Assets.h"
#include "assets/registry/Registries.h"
#include "assets/timeline/SoundRecords.h"
#include "assets/timeline/TimelineRecord.h"
#include "engine/Engine.h"

#include <algorithm>
#include <limits>

namespace q3 {

namespace {

// Keeps the cast to int in `setFps` within range.
constexpr double kHighestFps = 1e6;

ObjectKind kindOf(const DisplayObject& object) {
    if (dynamic_cast<const Image*>(&object))
        return ObjectKind::Image;
    return dynamic_cast<const TimelineShape2*>(&object) ? ObjectKind::Shape : ObjectKind::Timeline;
}

} // namespace

// The cache has two spare entries, for the unused index 0 and for the position after the last
// frame: 10 frames take indexes 0 to 11.
TimelineMovie::TimelineMovie(Ref<TimelineMemoryBlock> block, int id, std::string_view name)
    : TimelineObject(std::move(block), id, name), mReader(blockReader()), mTotalFrames(mReader.u16()),
      mFrameToPointerCache(static_cast<std::size_t>(mTotalFrames) + 2) {}

void TimelineMovie::init() {
    const Ref<TimelineMovie> keepAlive(this);
    // Tells `asIfPlaying` that the movie was started anew while its step ran.
    ++mRestarts;
    resetObject();
    onComplete.clear();
    setFps(kDefaultFps);
    rewind();
    mSpeedUp = mSpeedUpSlowDown = 0;
    // The ticker has to run before the first frame is built, since `updateFrame` builds nothing
    // for a stopped movie.
    mTicker.start(scope());
    updateFrame();
}

void TimelineMovie::dispose() {
    const Ref<TimelineMovie> keepAlive(this);
    removeFromParent();
    // Drops a pending resume, which would otherwise start the disposed movie.
    mLastingWork.cancelAll();
    onFrameLabel.clear();
    onComplete.clear();
    mPendingLabel = nullptr;
    TimelineObject::dispose();
}

void TimelineMovie::rewind() {
    mReader.seek(kFirstRecord);
    mCurrentFrame = 0;
    mCurrentTime = 0;
}

// Playing

void TimelineMovie::play() {
    if (isPlaying())
        return;
    mPendingLabel = nullptr;
    // The shown frame gets its whole duration again: on frame 3 at 25 fps the clock goes to 0.08,
    // and frame 4 is due after 0.12.
    startFrameOver();
    mTicker.start(scope());
}

void TimelineMovie::pause(double delay) {
    stop();
    if (delay > 0)
        mResume.start(mLastingWork, delay);
}

void TimelineMovie::playAll() {
    mPendingLabel = nullptr;
    startFrameOver();
    mTicker.start(scope());
    TimelineObject::playAll();
}

void TimelineMovie::stopAll() {
    stop();
    TimelineObject::stopAll();
}

void TimelineMovie::stopChildAt(int index) {
    if (const auto movie = childAt(index).as<TimelineMovie>())
        movie->stopAll();
}

void TimelineMovie::playChildAt(int index) {
    if (const auto movie = childAt(index).as<TimelineMovie>())
        movie->playAll();
}

void TimelineMovie::speedUp(double peakFps, double duration, double targetFps) {
    if (targetFps > 0)
        setFps(targetFps);
    // A peak of 50 adds 0.02 seconds to an advance at first. Without a duration the former rate of
    // fading stays in force.
    mSpeedUp = peakFps > 0 ? 1 / peakFps : 0;
    if (duration > 0)
        mSpeedUpSlowDown = mSpeedUp / (duration * kFramesPerSecond);
}

void TimelineMovie::setFps(double fps) {
    // 12.7 becomes 12. Anything below 1 gives frames of infinite length, whose end the clock
    // cannot pass.
    mFps = fps >= 1 ? static_cast<int>(std::min(fps, kHighestFps)) : 0;
    mFrameDuration = mFps > 0 ? 1.0 / mFps : std::numeric_limits<double>::infinity();
    // The clock is measured in frame durations, so it must move with them. During a build the
    // number is still that of the frame before: a change to 10 fps while frame 5 is built sets
    // 0.4, and frame 5 ends at 0.5.
    mCurrentTime = endOf(mCurrentFrame);
}

void TimelineMovie::advanceTime(double passedTime) {
    if (!isPlaying() || passedTime == 0)
        return;
    const Ref<TimelineMovie> keepAlive(this);
    mCurrentTime += passedTime + mSpeedUp;
    mSpeedUp = std::max(mSpeedUp - mSpeedUpSlowDown, 0.0);
    // A long advance builds several frames: on frame 1 with the clock at 0, 0.1 seconds at 25 fps
    // build frames 2 and 3, the latter ending at 0.12.
    while (isPlaying() && mCurrentTime > endOf(mCurrentFrame))
        updateFrame();
}

// Building a frame

void TimelineMovie::updateFrame() {
    if (mPendingLabel && onFrameLabel) {
        // Taken out of the member before the call, so it is delivered once and the handler can
        // leave a new pending label by moving the movie.
        const SharedText label = std::move(mPendingLabel);
        onFrameLabel(*this, *label);
    }
    if (!isPlaying())
        return;
    try {
        buildFrame();
    } catch (...) {
        // Bad data would fail again at every advance.
        stop();
        throw;
    }
}

void TimelineMovie::buildFrame() {
    std::optional<Restart> restart;
    for (const unsigned pass = beginPass(); isCurrent(pass);) {
        const TimelineRecord record = readRecord(mReader);
        if (!record.known)
            fail("[movie/update] {} UNKNOWN opcode: {}", name(), static_cast<int>(record.code));
        if (record.code == RecordCode::cmdShowFrame) {
            ++mCurrentFrame;
            // Disposes the children of the last round that the new first frame did not account
            // for. Removals can take the count below 0, hence the limit.
            if (restart)
                disposePlacedFrom(std::max(restart->children, 0));
            return;
        }
        if (record.code == RecordCode::cmdEnd) {
            // A second end record in the same build means that a whole round showed nothing, and
            // the loop would not finish.
            if (restart)
                fail("[movie/update] {} loops without showing a frame", name());
            if (!passEnd(pass))
                return;
            restart.emplace();
        } else if (!restart || !reuseChild(record, *restart)) {
            applyInBuild(record);
        }
    }
}

bool TimelineMovie::passEnd(unsigned pass) {
    const bool wasPlaying = isPlaying();
    onComplete.emit();
    // Only a stop made by a handler ends the pass here. If a stop record of this build had already
    // halted the movie, the round still goes on to its first frame.
    if (!isCurrent(pass) || (wasPlaying && !isPlaying()))
        return false;
    if (!mLoop) {
        stop();
        return false;
    }
    // Even a block that claims to have no frames takes time, or the clock would never be caught up with.
    const double timeLeft = mCurrentTime - endOf(std::max(mTotalFrames, 1));
    rewind();
    // Set after `rewind`, which clears the clock, so the time overshot counts for the new round:
    // 0.43 after 10 frames at 25 fps leaves 0.03.
    mCurrentTime = timeLeft;
    return true;
}

bool TimelineMovie::reuseChild(const TimelineRecord& record, Restart& restart) {
    if (record.code == RecordCode::cmdRemoveDepth)
        --restart.children;
    if (!record.places())
        return false;
    // A replacement within the children counted so far keeps their number; any other placement
    // adds one.
    if (record.code != RecordCode::cmdReplaceObject || record.depth >= restart.children)
        ++restart.children;

    restart.reusing = restart.reusing && record.depth < numChildren();
    if (!restart.reusing)
        return false;
    const Ref<DisplayObject> child = childAt(record.depth);
    // The same object at the same depth stays and is only placed anew, instead of being fetched
    // again.
    if (child->numId() == record.id && kindOf(*child) == record.kind) {
        record.placement.place(*child);
        return true;
    }
    // After a mismatch, matching goes on only if older children lie above this depth.
    restart.reusing = record.depth < numChildren() - 1;
    if (record.code != RecordCode::cmdReplaceObject)
        disposeChildAt(record.depth);
    return false;
}

void TimelineMovie::applyInBuild(const TimelineRecord& record) {
    // These cases belong to a build alone, since a seek calls `apply` directly.
    switch (record.code) {
    case RecordCode::cmdStop: return stop();
    case RecordCode::cmdRelease: return dispose();
    case RecordCode::cmdLabelCallback:
        if (!onFrameLabel)
            onFrameLabel.forwardTo(assets().hooks.onGlobalAnimLabel);
        return;
    default: playSoundRecord(record); return apply(record);
    }
}

void TimelineMovie::apply(const TimelineRecord& record) {
    switch (record.code) {
    case RecordCode::cmdPlaceObject:
    case RecordCode::cmdPlaceNamed:
    case RecordCode::cmdReplaceObject: return placeNew(record);
    case RecordCode::cmdMoveDepth:
        if (record.depth < numChildren())
            record.placement.move(*childAt(record.depth));
        return;
    case RecordCode::cmdLabel: mPendingLabel = assets().registries().strings.getString(record.text); return;
    case RecordCode::cmdFPS: return setFps(record.baseRate);
    case RecordCode::cmdFPSRange:
    case RecordCode::cmdSlowFPS: return setFps(record.baseRate + rng().next() * record.rateSpread);
    default: return applyCommon(record);
    }
}

void TimelineMovie::placeNew(const TimelineRecord& record) {
    const Ref<DisplayObject> object = fetch(record);
    if (!object)
        fail("UNKNOWN OBJ");
    // `reuseChild` compares this number when the movie starts its next round.
    object->setNumId(record.id);
    place(record, object);
}

// Positioning

template <class Step>
void TimelineMovie::asIfPlaying(Step step) {
    if (isPlaying())
        return step();
    // `updateFrame` needs a running ticker, so a standing movie is started for the step and
    // stopped after it, unless `init` ran meanwhile.
    const unsigned restarts = mRestarts;
    mTicker.start(scope());
    step();
    // A handler may have disposed the movie and been handed it again, playing.
    if (restarts == mRestarts)
        stop();
}

void TimelineMovie::nextFrame() {
    if (mCurrentFrame >= mTotalFrames)
        return;
    const Ref<TimelineMovie> keepAlive(this);
    asIfPlaying([this] { updateFrame(); });
    startFrameOver();
}

void TimelineMovie::forwardToFrame(int frame) {
    if (frame <= mCurrentFrame)
        return;
    const Ref<TimelineMovie> keepAlive(this);
    // From frame 2 to 5 at a steady rate, the clock goes to the end of frame 4, so frames 3 and 4
    // are built and the movie rests on 4.
    mCurrentTime = endOf(std::min(frame - 1, mTotalFrames));
    asIfPlaying([this] {
        while (isPlaying() && mCurrentTime > endOf(mCurrentFrame))
            updateFrame();
    });
    startFrameOver();
}

void TimelineMovie::jumpToFrame(int frame, Jump jump) {
    if (frame == mCurrentFrame && jump == Jump::IfElsewhere)
        return;
    const Ref<TimelineMovie> keepAlive(this);
    // A failing search throws here, before the children or the clock are touched.
    mReader.seek(getFramesPointer(frame));
    mPendingLabel = nullptr;
    mCurrentTime = endOf(frame);
    // The show-frame record read by the build raises this to `frame`.
    mCurrentFrame = frame - 1;
    clearChildren();
    asIfPlaying([this] { updateFrame(); });
}

std::size_t TimelineMovie::getFramesPointer(int frame) {
    // Other frames end up at the end record, and are rare.
    const bool cachable = frame >= 1 && frame <= mTotalFrames + 1;
    if (cachable && mFrameToPointerCache[static_cast<std::size_t>(frame)] != 0)
        return mFrameToPointerCache[static_cast<std::size_t>(frame)];
    // A reader of its own leaves the playing position alone. Frame 3 starts after the second
    // show-frame record.
    ByteReader reader = blockReader();
    reader.seek(kFirstRecord);
    for (int next = 1; next != frame;) {
        const TimelineRecord record = readRecord(reader);
        if (!record.known)
            fail("[jump] UNKNOWN opcode: {}", static_cast<int>(record.code));
        if (record.code == RecordCode::cmdEnd)
            break;
        if (record.code == RecordCode::cmdShowFrame)
            ++next;
    }
    if (cachable)
        mFrameToPointerCache[static_cast<std::size_t>(frame)] = reader.position();
    return reader.position();
}

void TimelineMovie::setCurrentFrame(int frame) {
    if (isPlaying())
        gotoAndPlay(frame);
    else
        gotoAndStop(frame);
}

void TimelineMovie::playFrom(const Target& target) {
    // Started before the seek, which plays the sounds of the target only while the movie is
    // playing.
    mTicker.start(scope());
    // `isAt` finds a label by the pending one, so one left over could end the seek before it
    // began.
    mPendingLabel = nullptr;
    seekToFrame(target);
}

void TimelineMovie::stopAt(const Target& target) {
    stop();
    seekToFrame(target);
}

bool TimelineMovie::isAt(const Target& target, int frame) const {
    return target.label ? mPendingLabel && *mPendingLabel == *target.label : frame == target.frame;
}

void TimelineMovie::seekToFrame(const Target& target) {
    if (isAt(target, mCurrentFrame))
        return;
    const Ref<TimelineMovie> keepAlive(this);
    // A label may lie anywhere, so its search begins at the first record, as for an earlier frame;
    // a later frame is reached from here.
    if (target.label || target.frame < mCurrentFrame) {
        clearChildren();
        rewind();
    }
    for (const unsigned pass = beginPass(); isCurrent(pass);) {
        const TimelineRecord record = readRecord(mReader);
        if (!record.known)
            fail("[movie/seek] UNKNOWN opcode: {}", static_cast<int>(record.code));
        if (record.code == RecordCode::cmdEnd) {
            stop();
            return startFrameOver();
        }
        // The label of a frame is read before its show-frame record, so the pending one belongs to
        // the frame just completed.
        if (record.code == RecordCode::cmdShowFrame && isAt(target, ++mCurrentFrame))
            return startFrameOver();
        // Frame 5 is made of the records read while the number is still 4, so sounds play only
        // there. For a label they play from the label record on.
        if (isPlaying() && isAt(target, mCurrentFrame + 1))
            playSoundRecord(record);
        apply(record);
    }
}

} // namespace q3
