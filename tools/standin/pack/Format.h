#pragma once

#include "engine/core/ByteWriter.h"
#include "model/Frames.h"

/// The codes of the level file. They are kept apart from the reader's, so that the two cannot share a
/// mistake.
namespace q3::standin {

enum class Command : std::uint8_t {
    End = 0,
    UseLevel = 1,
    TextureData = 2,
    DefineImage = 3,
    StartMovie = 4,
    EndMovie = 5,
    AddMovieTextureWithFrame = 7,
    LoadClips = 8,
    TimelineData = 10,
    TimelineObject = 11,
    TimelineShape = 13,
    DefineSound = 15,
    DefineRaw = 18,
    WalkData = 20,
    PathData = 25,
    ImageNames = 30,
    StringPool = 31,
    ShapeBuffers = 41,
    PackedAssets = 102,
};

enum class Record : std::uint8_t {
    End = 0,
    Place = 1,
    Move = 2,
    Remove = 3,
    Label = 4,
    Replace = 5,
    StartSound = 6,
    LabelCallback = 7,
    SoundVariant = 8,
    SoundLong = 9,
    PlaceNamed = 10,
    Fps = 30,
    FpsRange = 31,
    SlowFps = 32,
    Stop = 33,
    Release = 34,
    Touchable = 35,
    Hide = 36,
    Show = 37,
    ShowFrame = 128,
};

template <class Code>
ByteWriter& put(ByteWriter& out, Code code) {
    return out.u8(static_cast<std::uint8_t>(code));
}

/// A u32 size and the bytes.
inline void putSized(ByteWriter& out, ByteView data) {
    out.u32(data.size()).bytes(data);
}

/// A u16 count, then frame and text of each.
template <class Labels>
void putLabels(ByteWriter& out, const Labels& labels) {
    out.u16(labels.size());
    for (const auto& label : labels)
        out.u16(label.frame).text(label.name);
}

inline void putMatrix(ByteWriter& out, const Matrix& m) {
    out.f32(m.a).f32(m.b).f32(m.c).f32(m.d).f32(m.tx).f32(m.ty);
}

/// A pack's four files while they are written. The reader takes them in this order.
struct PackFiles {
    ByteWriter textures; ///< rgba/<pack>_A
    ByteWriter meshes;   ///< rgba/<pack>_B
    ByteWriter content;  ///< <pack>_A
    ByteWriter sounds;   ///< <pack>_B
};

} // namespace q3::standin
