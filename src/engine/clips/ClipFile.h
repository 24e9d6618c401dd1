#pragma once

#include "engine/core/Geometry.h"
#include "platform/Bytes.h"

#include <string>
#include <variant>

/// The contents of a clip file as plain values; docs/clip-format.md has the bytes. Frames count from 1.
namespace q3::clip {

/// 0xAARRGGBB, alpha not multiplied in.
using Argb = std::uint32_t;

/// Closed polygons of one colour, filled together by the non-zero winding rule.
struct Fill {
    std::vector<std::vector<Point>> contours;
    Argb color = 0;
};

/// A still picture: fills painted first to last.
struct Shape {
    std::vector<Fill> fills;
};

/// One line of text that the game can change, centred in its box and cut off at its edges.
struct TextField {
    Rect box;
    std::string text;
    double size = 0;
    Argb color = 0;
};

struct Pose {
    Matrix matrix;
    double alpha = 1;
};

/// A symbol that is on show from `firstFrame` to `lastFrame`. A movie with a name stays on the frame that the
/// game gives it; one without runs along with its parent, from its own frame 1 and round and round.
struct Child {
    std::string name;
    /// An index into `File::symbols`, below that of the movie which holds the child.
    std::uint32_t symbol = 0;
    int firstFrame = 1;
    int lastFrame = 1;
    /// One per frame from `firstFrame`; the last one holds from there on. At least one.
    std::vector<Pose> poses{Pose{}};
};

struct Label {
    int frame = 1;
    std::string name;
};

enum class Repeat : std::uint8_t { Once, Forever };

/// A sound that starts when the movie comes into these frames. An endless one stops when it leaves them.
struct Cue {
    /// An index into `File::sounds`.
    std::uint32_t sound = 0;
    int firstFrame = 1;
    int lastFrame = 1;
    Repeat repeat = Repeat::Once;
};

struct Movie {
    /// Only the clips that the game asks for have a name.
    std::string name;
    int frameCount = 1;
    /// Bottom first.
    std::vector<Child> children;
    /// By rising frame, at most one on each.
    std::vector<Label> labels;
    std::vector<Cue> cues;
};

using Symbol = std::variant<Shape, TextField, Movie>;

struct File {
    std::vector<Symbol> symbols;
    /// MP3 data.
    std::vector<Bytes> sounds;
};

/// Throws an `Error` for bytes that are not a valid clip file. Safe on any thread.
File readFile(ByteView bytes);
/// Throws an `Error` for contents that `readFile` would refuse.
Bytes writeFile(const File& file);
/// Throws an `Error` that names the first rule or limit that the contents break.
void validate(const File& file);

} // namespace q3::clip
