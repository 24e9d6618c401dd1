#pragma once

#include "engine/core/ByteReader.h"
#include "engine/core/Geometry.h"
#include "engine/display/ColorFilter.h"

#include <optional>

namespace q3 {

class DisplayObject;

enum class RecordCode : std::uint8_t {
    cmdEnd = 0,
    cmdPlaceObject = 1,
    cmdMoveDepth = 2,
    cmdRemoveDepth = 3,
    cmdLabel = 4,
    cmdReplaceObject = 5,
    cmdStartSound = 6,
    cmdLabelCallback = 7,
    cmdSoundVBR = 8, ///< one variant of a family of sounds
    cmdSoundLNG = 9, ///< a long sound
    cmdPlaceNamed = 10,
    cmdFPS = 30,
    cmdFPSRange = 31,
    cmdSlowFPS = 32,
    cmdStop = 33,
    cmdRelease = 34,
    cmdTouchable = 35,
    cmdHide = 36,
    cmdShow = 37,
    cmdShowFrame = 128,
};

/// Each kind has ids of its own.
enum class ObjectKind : std::uint8_t { Image = 0, Timeline = 1, Shape = 2 };

/// The optional fields of a record that places or moves an object.
struct Placement {
    std::optional<Point> translation;
    std::optional<Point> scale;
    std::optional<Point> skew;
    std::optional<ColorFilter> filter;
    std::optional<double> alpha;

    /// Fields that are absent take their defaults.
    void place(DisplayObject& object) const;
    /// Fields that are absent stay as they are.
    void move(DisplayObject& object) const;
};

/// One record of a timeline block. Only the fields that its code has are filled.
struct TimelineRecord {
    RecordCode code = RecordCode::cmdEnd;
    /// False for a code outside the format; nothing after it can be read.
    bool known = true;

    ObjectKind kind = ObjectKind::Image;
    /// Of the object or the sound.
    int id = 0;
    int depth = 0;
    Placement placement;

    /// An index into the string pool: a label, a child's name or a sound's name.
    int text = 0;

    /// The loops of a sound by id, or the variants of a family.
    int count = 0;
    /// A number for a sound by id, else an index into the string pool.
    std::optional<int> group;
    double left = 1;
    double right = 1;

    /// The frame rate is `baseRate` and a random share of `rateSpread`.
    int baseRate = 0;
    int rateSpread = 0;

    [[nodiscard]] bool places() const {
        return code == RecordCode::cmdPlaceObject || code == RecordCode::cmdReplaceObject ||
               code == RecordCode::cmdPlaceNamed;
    }
};

/// Where the records begin, after the frame count.
inline constexpr std::size_t kFirstRecord = 2;

/// Reads one record whole. The reader stays on an end record and on an unknown code.
TimelineRecord readRecord(ByteReader& reader);

} // namespace q3
