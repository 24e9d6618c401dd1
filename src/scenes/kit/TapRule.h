#pragma once

#include "engine/core/Geometry.h"
#include "engine/display/Cursor.h"

#include <cstdint>
#include <initializer_list>

namespace q3 {

class Touch;
class TouchEvent;

/// The cursors that make a hotspot a walk hotspot in one scene. Most scenes take every walk cursor.
class WalkCursors {
public:
    constexpr WalkCursors(std::initializer_list<Cursor> cursors) {
        for (const Cursor cursor : cursors)
            mBits |= bit(cursor);
    }
    [[nodiscard]] static constexpr WalkCursors all() {
        return {Cursor::Walk, Cursor::WalkLeft, Cursor::WalkRight, Cursor::WalkUp, Cursor::WalkDown};
    }

    [[nodiscard]] constexpr bool contains(Cursor cursor) const { return (mBits & bit(cursor)) != 0; }

private:
    static constexpr std::uint32_t bit(Cursor cursor) { return 1U << static_cast<unsigned>(cursor); }

    std::uint32_t mBits = 0;
};

/// Tells a tap from the end of a drag or a pinch, by how far the touch has moved since it was pressed.
class TapRule {
public:
    /// What a scene may set otherwise.
    struct Settings {
        WalkCursors walkCursors = WalkCursors::all();
        /// A touch that ends less than this far from its press, in x and in y, sends the gnome to a walk
        /// hotspot.
        double walkTapPixels = 10;
        /// One that ends less than this far from it is a tap for `onTap`.
        double tapPixels = 20;
    };

    TapRule() = default;
    explicit TapRule(const Settings& settings) : mSettings(settings) {}

    void press(const TouchEvent& event, const Touch& touch);

    /// Whether a hotspot with this cursor is a walk hotspot here.
    [[nodiscard]] bool walks(Cursor cursor) const { return mSettings.walkCursors.contains(cursor); }
    /// False once a second finger has come down: that touch never walks.
    [[nodiscard]] bool canDetectWalkChange() const { return mSingle; }
    [[nodiscard]] bool isWalkTap(const Touch& ended) const {
        return isWithin(ended, mSettings.walkTapPixels);
    }
    [[nodiscard]] bool isTap(const Touch& ended) const { return isWithin(ended, mSettings.tapPixels); }
    /// Less than that many stage pixels from the press, in x and in y.
    [[nodiscard]] bool isWithin(const Touch& touch, double pixels) const;

private:
    Settings mSettings;
    Point mPressedAt;
    bool mSingle = true;
};

} // namespace q3
