/*
 * Finds the most children a timeline block holds at once, in all and per object, by replaying its
 * records on two imitated display lists. One list lets the frames pile up, the other is emptied at
 * each shown frame. Both raise the same census, so it ends with the larger peak of the two.
 */
#include "assets/registry/TimelineCensus.h"

#include "assets/timeline/TimelineRecord.h"

#include <algorithm>
#include <vector>

namespace q3 {
namespace {

/// The children by depth, as the players keep them.
class DisplayList {
public:
    explicit DisplayList(TimelineCensus& census) : mCensus(census) {}

    void apply(const TimelineRecord& record) {
        // The removal comes before the insertion, so a replaced child and its successor do not
        // count together: replacing an only child leaves the peak at 1.
        if (record.code == RecordCode::cmdRemoveDepth || record.code == RecordCode::cmdReplaceObject)
            remove(record.depth);
        if (record.places())
            insert(record);
        if (record.code == RecordCode::cmdRelease)
            clear();
    }

    void clear() {
        mChildren.clear();
        mCounts.clear();
    }

private:
    void insert(const TimelineRecord& record) {
        const TimelineCensus::Placed placed{record.kind, record.id};
        // A depth beyond the end appends: with 2 children, depth 5 becomes 2. A negative one
        // becomes 0.
        const auto depth = std::min<std::size_t>(std::max(record.depth, 0), mChildren.size());
        mChildren.insert(mChildren.begin() + static_cast<std::ptrdiff_t>(depth), placed);
        mCensus.children = std::max(mCensus.children, static_cast<int>(mChildren.size()));
        int& most = mCensus.objects[placed];
        most = std::max(most, ++mCounts[placed]);
    }

    void remove(int depth) {
        if (depth < 0 || static_cast<std::size_t>(depth) >= mChildren.size())
            return;
        // Counted down before the erase, because the key is read from the entry that goes.
        --mCounts[mChildren[static_cast<std::size_t>(depth)]];
        mChildren.erase(mChildren.begin() + depth);
    }

    TimelineCensus& mCensus;
    std::vector<TimelineCensus::Placed> mChildren;
    std::map<TimelineCensus::Placed, int> mCounts;
};

} // namespace

TimelineCensus takeCensus(ByteReader reader) {
    TimelineCensus census;
    // Played through, the frames pile up; a jump clears the children and builds its frame alone.
    DisplayList played(census);
    DisplayList jumpedTo(census);
    try {
        reader.seek(kFirstRecord);
        while (!reader.atEnd()) {
            const TimelineRecord record = readRecord(reader);
            if (!record.known || record.code == RecordCode::cmdEnd)
                break;
            if (record.code == RecordCode::cmdShowFrame) {
                jumpedTo.clear();
                continue;
            }
            played.apply(record);
            jumpedTo.apply(record);
        }
    } catch (const std::exception&) {
        // A record cut short ends the playing too, and is reported there.
    }
    return census;
}

} // namespace q3
