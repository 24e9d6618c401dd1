#pragma once

#include "assets/TimelineMemoryBlock.h"
#include "engine/display/Container.h"

namespace q3 {

struct TimelineRecord;

enum class Touchable { No, Yes };
enum class ParentTint { Combine, Skip };

/// Factors for red, green and blue.
struct Tint {
    double r = 1;
    double g = 1;
    double b = 1;

    friend constexpr bool operator==(const Tint&, const Tint&) = default;
};

/// A container that a timeline block fills: what sprites and movies share.
///
/// When it is disposed or rebuilt it disposes the children that it placed itself, and only removes those
/// that somebody else put in.
class TimelineObject : public Container {
public:
    /// Starts over as a new object that shows its first frame.
    virtual void init() = 0;
    void dispose() override;
    /// Disposes for good, with its level: no call makes it play or build again.
    void retire();

    /// Both reach the movies among the children, and the movies in those, but not into a nested sprite.
    virtual void stopAll();
    virtual void playAll();

    /// Tints the object and all images inside it.
    void setColorTransform(double r, double g, double b, ParentTint parentTint = ParentTint::Combine);
    void removeTint();
    [[nodiscard]] bool hasTint() const { return mHasTint; }
    /// As last set, without the parent's.
    [[nodiscard]] Tint tint() const { return mTint; }

    /// Room for as many children as its block places at once, so that playing allocates nothing.
    void reserveRoom(int children) {
        reserveChildren(children);
        mPlaced.reserve(static_cast<std::size_t>(children));
    }

    /// Goes to the children; the object's own stays.
    void setCursor(Cursor cursor) override;

protected:
    TimelineObject(Ref<TimelineMemoryBlock> block, int id, std::string_view name);

    [[nodiscard]] ByteReader blockReader() const { return mBlock->reader(); }
    /// Empty, untouchable, untinted, without tweens or listeners, and under its own name.
    void resetObject();

    /// Handlers run in the middle of a frame's records and may rebuild the object. Each reading of records
    /// is therefore a pass, which ends as soon as another begins.
    [[nodiscard]] unsigned beginPass() { return ++mPass; }
    [[nodiscard]] bool isCurrent(unsigned pass) { return pass == mPass && !scope().closed(); }

    /// The pooled object that the record places; empty for an unknown kind.
    [[nodiscard]] Ref<DisplayObject> fetch(const TimelineRecord& record) const;
    /// Carries out a place, replace or named place record.
    void place(const TimelineRecord& record, const Ref<DisplayObject>& object);
    /// Carries out a remove, touchable, hide or show record, and ignores any other.
    void applyCommon(const TimelineRecord& record);

    /// Does nothing at an empty depth.
    void disposeChildAt(int depth);
    /// Disposes the children from that depth up that the timeline placed itself.
    void disposePlacedFrom(int depth);
    void clearChildren();

private:
    void tintChild(DisplayObject& child) const;
    void resetTint();

    Ref<TimelineMemoryBlock> mBlock;
    int mId;
    std::string mTimelineName;
    /// Only compared, never followed.
    std::vector<const DisplayObject*> mPlaced;
    unsigned mPass = 0;
    Tint mTint;
    Tint mEffectiveTint;
    bool mHasTint = false;
};

} // namespace q3
