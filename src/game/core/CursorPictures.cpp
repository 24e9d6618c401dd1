/*
 * Draws cursor pictures from strokes laid out around a hot spot at the origin. Each cursor picks a
 * figure, a pair of hot spots and perhaps an angle; addFrame() turns, scales and moves the figure
 * into a new bitmap.
 */
#include "game/core/CursorPictures.h"

#include "game/system/Brush.h"
#include "platform/Window.h"

#include <cmath>

namespace q3 {

namespace {

constexpr Color kPaper = 0xFFF8E7;
constexpr Color kInk = 0x2B2118;
constexpr int kWalkFrames = 12;
constexpr double kWalkFramesPerSecond = 30;

// Each size has its own spot, as scaling would not give it: the pointer's (8, 9) times 1.45 is
// (11.6, 13.05), not (14, 15).
struct HotSpots {
    Point small;
    Point large;
};

constexpr HotSpots kHandSpots{{8, 8}, {12, 11}};
constexpr HotSpots kPointerSpots{{8, 9}, {14, 15}};
constexpr HotSpots kFeetSpots{{14, 18}, {17, 17}};
constexpr HotSpots kArrowSpots{{11, 11}, {16, 16}};

// Figures are drawn around the hot spot, in the pixels of the small set.
constexpr Stroke kPointer[] = {{{0.5, 0.5}, {7, 10}, 0.5, 4.5}, {{7, 10}, {11, 16}, 1.5}};
constexpr Stroke kArrow[] = {{{-7, 0}, {7, 0}, 1.8}, {{1, -6}, {7, 0}, 1.8}, {{1, 6}, {7, 0}, 1.8}};

// A larger fingertip value shortens the first stroke from its tip: 0 leaves it 11 long, 3.5 leaves
// 7.5.
std::vector<Stroke> hand(double fingertip) {
    return {{{0, fingertip}, {0, 11}, 1.8},
            {{4, 6.5}, {4, 11}, 1.7},
            {{7.5, 7.5}, {7.5, 11}, 1.6},
            {{-4, 9}, {0, 14}, 1.6},
            {{2.5, 13}, {5, 13}, 4.2}};
}

/// Two footprints that pass each other.
std::vector<Stroke> feet(int frame) {
    // One full sine wave over the 12 frames, so the last leads smoothly into the first. At frame 3
    // the stride is 3 and the feet are offset by -3 and 3; at frame 9 they have swapped.
    const double stride = 3 * std::sin(2 * kPi * frame / kWalkFrames);
    std::vector<Stroke> strokes;
    for (const double side : {-1.0, 1.0}) {
        const Point place{4.5 * side, stride * side};
        strokes.push_back({place + Point{side * 0.5, -3}, place + Point{0, 1}, 2.8, 2});
        strokes.push_back({place + Point{0, 5.5}, place + Point{0, 5.5}, 1.7});
    }
    return strokes;
}

void addFrame(CursorImage& image, CursorSize size, const HotSpots& spots, std::span<const Stroke> figure,
              double angle = 0) {
    const bool small = size == CursorSize::Small;
    const Point spot = small ? spots.small : spots.large;
    const double scale = small ? 1 : 1.45;
    const int side = small ? 32 : 48;
    image.hotX = static_cast<int>(spot.x);
    image.hotY = static_cast<int>(spot.y);
    // Turning comes first, while the hot spot is still the origin, so it stays in place at every
    // angle. The arrow's tip at (7, 0), unturned, lands on (18, 11) in the small size and (26.15,
    // 16) in the large.
    const Brush brush(image.frames.emplace_back(side, side),
                      Matrix::rotation(angle).then({scale, 0, 0, scale, spot.x, spot.y}));
    // Ink goes down first, so that the paper colour covers its middle.
    brush.paint(figure, kInk, 1.2 * scale);
    brush.paint(figure, kPaper);
}

} // namespace

CursorImage cursorPicture(Cursor cursor, CursorSize size) {
    CursorImage image;
    switch (cursor) {
    case Cursor::Auto:
    case Cursor::Ignore: addFrame(image, size, kPointerSpots, kPointer); break;
    case Cursor::Button: addFrame(image, size, kHandSpots, hand(0)); break;
    case Cursor::ButtonDown: addFrame(image, size, kHandSpots, hand(3.5)); break;
    case Cursor::Right:
    case Cursor::WalkRight: addFrame(image, size, kArrowSpots, kArrow); break;
    case Cursor::Down:
    case Cursor::WalkDown: addFrame(image, size, kArrowSpots, kArrow, kPi / 2); break;
    case Cursor::Left:
    case Cursor::WalkLeft: addFrame(image, size, kArrowSpots, kArrow, kPi); break;
    case Cursor::Up:
    case Cursor::WalkUp: addFrame(image, size, kArrowSpots, kArrow, -kPi / 2); break;
    case Cursor::Walk:
        // Twelve frames at 30 per second make a loop of 0.4 seconds.
        for (int frame = 0; frame < kWalkFrames; ++frame)
            addFrame(image, size, kFeetSpots, feet(frame));
        image.framesPerSecond = kWalkFramesPerSecond;
        break;
    }
    return image;
}

} // namespace q3
