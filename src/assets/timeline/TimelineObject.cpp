/*
 * Carries out the records that fill a timeline's child list, and spreads tints down through it. A
 * subclass reads records, takes a pooled object from `fetch` and hands it to `place`;
 * `applyCommon` handles the records that place nothing. `mPlaced` remembers which children came
 * from records, so that clearing can tell them from children added by others. `mPass` changes with
 * each reading and each disposal, which lets a loop over records notice that it has been
 * overtaken.
 */
#include "assets/timeline/TimelineObject.h"

#include "assets/Assets.h"
#include "assets/registry/Registries.h"
#include "assets/timeline/TimelineRecord.h"

#include <algorithm>

namespace q3 {

namespace {

Color packed(const Tint& tint) {
    const auto level = [](double factor) {
        return static_cast<Color>(factor > 0 ? 255 * std::min(factor, 1.0) : 0);
    };
    return level(tint.r) << 16 | level(tint.g) << 8 | level(tint.b);
}

template <class Action>
void forEachChildMovie(const Container& parent, Action action) {
    // Counts down, so that an action that removes its own movie does not shift those still to
    // come.
    for (int i = parent.numChildren() - 1; i >= 0; --i)
        if (const auto movie = parent.childAt(i).as<TimelineMovie>())
            action(*movie);
}

} // namespace

TimelineObject::TimelineObject(Ref<TimelineMemoryBlock> block, int id, std::string_view name)
    : mBlock(std::move(block)), mId(id), mTimelineName(name) {}

void TimelineObject::dispose() {
    const Ref<TimelineObject> keepAlive(this);
    // Ends a reading of records that is under way: its next `isCurrent` fails.
    ++mPass;
    clearChildren();
    setName({});
    resetTint();
    Container::dispose();
}

void TimelineObject::retire() {
    scope().close();
    removeAndDispose();
}

void TimelineObject::resetObject() {
    // The qualified call passes over overrides in subclasses. It also blanks the name, which is
    // why the name is set again below.
    TimelineObject::dispose();
    resetForReuse();
    setClipRect({});
    setTouchable(false);
    setName(mTimelineName);
    setNumId(mId);
}

void TimelineObject::stopAll() {
    forEachChildMovie(*this, [](TimelineMovie& movie) { movie.stopAll(); });
}

void TimelineObject::playAll() {
    forEachChildMovie(*this, [](TimelineMovie& movie) { movie.playAll(); });
}

void TimelineObject::setColorTransform(double r, double g, double b, ParentTint parentTint) {
    mEffectiveTint = mTint = {r, g, b};
    mHasTint = true;
    const auto* owner = parentTint == ParentTint::Combine ? dynamic_cast<TimelineObject*>(parent()) : nullptr;
    if (owner && owner->mHasTint) {
        const Tint& outer = owner->mEffectiveTint;
        mEffectiveTint = {r * outer.r, g * outer.g, b * outer.b};
    }
    for (const auto& child : children())
        tintChild(*child);
}

void TimelineObject::tintChild(DisplayObject& child) const {
    if (auto* timeline = dynamic_cast<TimelineObject*>(&child))
        timeline->setColorTransform(mEffectiveTint.r, mEffectiveTint.g, mEffectiveTint.b, ParentTint::Skip);
    else if (auto* quad = dynamic_cast<Quad*>(&child))
        quad->setColor(packed(mEffectiveTint));
}

void TimelineObject::removeTint() {
    if (mHasTint)
        setColorTransform(1, 1, 1, ParentTint::Skip);
    // Comes last, because painting the children white has set `mHasTint` again.
    resetTint();
}

void TimelineObject::resetTint() {
    mEffectiveTint = mTint = {};
    mHasTint = false;
}

void TimelineObject::setCursor(Cursor cursor) {
    for (const auto& child : children())
        child->setCursor(cursor);
}

Ref<DisplayObject> TimelineObject::fetch(const TimelineRecord& record) const {
    Registries& registries = assets().registries();
    // Read when the child is fetched, so a touchable record affects only the images and timelines
    // that come after it.
    const Touchable asItself = touchable() ? Touchable::Yes : Touchable::No;
    switch (record.kind) {
    case ObjectKind::Image: return registries.images.getTimelineImageByID(record.id, asItself);
    case ObjectKind::Timeline: return registries.timelines.getTimelineObjectByID(record.id, asItself);
    case ObjectKind::Shape: return registries.shapes.getTimelineShapeByID(record.id);
    }
    // The kind is read from three bits, so values 3 to 7 can arrive here.
    return {};
}

void TimelineObject::place(const TimelineRecord& record, const Ref<DisplayObject>& object) {
    record.placement.place(*object);
    if (mHasTint)
        tintChild(*object);
    // The old child leaves first, so that the new one takes the freed depth. The count may shrink
    // by this, hence the clamp that follows: depth 5 among 3 children becomes 3, the top.
    if (record.code == RecordCode::cmdReplaceObject)
        disposeChildAt(record.depth);
    addChildAt(object, std::min(record.depth, numChildren()));
    if (std::ranges::find(mPlaced, object.get()) == mPlaced.end())
        mPlaced.push_back(object.get());
    // The hook runs last, when the object is in the list and has its name, because a handler may
    // rebuild this timeline.
    if (record.code == RecordCode::cmdPlaceNamed) {
        object->setName(*assets().registries().strings.getString(record.text));
        assets().hooks.onAddNamedObject(*object);
    }
}

void TimelineObject::applyCommon(const TimelineRecord& record) {
    switch (record.code) {
    case RecordCode::cmdRemoveDepth: return disposeChildAt(record.depth);
    case RecordCode::cmdTouchable: return setTouchable(true);
    case RecordCode::cmdHide: return setVisible(false);
    case RecordCode::cmdShow: return setVisible(true);
    default: return;
    }
}

void TimelineObject::disposeChildAt(int depth) {
    if (depth >= numChildren())
        return;
    // The handle keeps the child alive between its removal and its disposal.
    const Ref<DisplayObject> child = removeChildAt(depth);
    std::erase(mPlaced, child.get());
    if (!child->shared())
        child->dispose();
}

void TimelineObject::disposePlacedFrom(int depth) {
    // Disposing one child may take others along, so the index is cut to the present count before
    // it steps down: from 6, with 4 children left, it goes to 3.
    for (int i = numChildren() - 1; i >= depth; i = std::min(i, numChildren()) - 1)
        if (std::ranges::find(mPlaced, childAt(i).get()) != mPlaced.end())
            disposeChildAt(i);
}

void TimelineObject::clearChildren() {
    // Must run while `mPlaced` is still filled; what remains afterwards belongs to others and is
    // only removed.
    disposePlacedFrom(0);
    removeChildren();
    mPlaced.clear();
}

} // namespace q3
