/*
 * Turns the bytes of a clip file into a `File` and back. The `fields` templates name each record's
 * members in stored order; a `Reader` or `Writer` passed in as `io` takes those members one by one
 * and comes back to `fields` for nested records. Reading checks the magic, fills the whole tree,
 * insists that no byte is left and only then validates. Writing validates first, so the narrowing
 * casts below it meet frame numbers that fit.
 */
#include "engine/clips/ClipFile.h"

#include "engine/core/ByteReader.h"
#include "engine/core/ByteWriter.h"
#include "engine/core/Error.h"

namespace q3::clip {

namespace {

// Stored little-endian, so the low byte 0x43, the letter C, comes first in the file.
constexpr std::uint32_t kMagic = 0x31504C43; // "CLP1"

/// A record as `Io` sees it: the reader changes it, the writer only looks.
template <class Io, class Record>
using As = typename Io::template Access<Record>;

// The layout of every record, stated once for both directions.
// clang-format off
template <class Io> void fields(Io& io, As<Io, Point> p)     { io(p.x, p.y); }
template <class Io> void fields(Io& io, As<Io, Rect> r)      { io(r.x, r.y, r.width, r.height); }
template <class Io> void fields(Io& io, As<Io, Matrix> m)    { io(m.a, m.b, m.c, m.d, m.tx, m.ty); }
// The order of these arguments is the file's order, not the struct's: the colour is stored before
// the contours. Changing it changes reading and writing together, so a round trip would still work
// while existing files would not.
template <class Io> void fields(Io& io, As<Io, Fill> f)      { io(f.color, f.contours); }
template <class Io> void fields(Io& io, As<Io, Shape> s)     { io(s.fills); }
template <class Io> void fields(Io& io, As<Io, TextField> t) { io(t.box, t.size, t.color, t.text); }
template <class Io> void fields(Io& io, As<Io, Pose> p)      { io(p.matrix, p.alpha); }
template <class Io> void fields(Io& io, As<Io, Child> c)     { io(c.name, c.symbol, c.firstFrame, c.lastFrame, c.poses); }
template <class Io> void fields(Io& io, As<Io, Label> l)     { io(l.frame, l.name); }
template <class Io> void fields(Io& io, As<Io, Cue> c)       { io(c.sound, c.firstFrame, c.lastFrame, c.repeat); }
template <class Io> void fields(Io& io, As<Io, Movie> m)     { io(m.name, m.frameCount, m.children, m.labels, m.cues); }
template <class Io> void fields(Io& io, As<Io, File> f)      { io(f.symbols, f.sounds); }
// clang-format on

class Reader {
public:
    template <class Record>
    using Access = Record&;

    explicit Reader(ByteReader& in) : mIn(in) {}

    // The comma fold runs from left to right, which keeps the reads in the order that `fields`
    // gives.
    void operator()(auto&... values) { (read(values), ...); }

private:
    void read(double& number) { number = mIn.f32(); }
    void read(int& frame) { frame = mIn.u16(); }
    void read(std::uint32_t& number) { number = mIn.u32(); }
    // Takes any byte; `validate` refuses the values that `Repeat` does not name.
    void read(Repeat& repeat) { repeat = Repeat{mIn.u8()}; }
    void read(std::string& text) { text = mIn.text(); }

    void read(Bytes& bytes) {
        const ByteView stored = mIn.bytes(mIn.u32());
        bytes.assign(stored.begin(), stored.end());
    }

    // The kind byte is the index of the type in `Symbol`, so reordering that variant would change
    // the format.
    void read(Symbol& symbol) {
        switch (const std::uint8_t kind = mIn.u8()) {
        case 0: return read(symbol.emplace<0>());
        case 1: return read(symbol.emplace<1>());
        case 2: return read(symbol.emplace<2>());
        default: fail("Invalid clip file: a symbol has the unknown kind {}", kind);
        }
    }

    /// Grows with what is really there, never by the stored count.
    template <class Item>
    void read(std::vector<Item>& items) {
        // Needed because a new `Child` already holds one default pose, which would otherwise stay
        // in front of the stored ones.
        items.clear();
        for (std::uint32_t left = mIn.u32(); left > 0; --left)
            read(items.emplace_back());
    }

    // Catches the records that no overload above takes. Inside `fields`, `Io` is deduced from the
    // first argument alone, and the type of the record then picks the layout.
    void read(auto& record) { fields(*this, record); }

    ByteReader& mIn;
};

class Writer {
public:
    template <class Record>
    using Access = const Record&;

    explicit Writer(ByteWriter& out) : mOut(out) {}

    void operator()(const auto&... values) { (write(values), ...); }

private:
    // Numbers lose precision here: 0.1 comes back as the nearest float, not as the same double.
    void write(double number) { mOut.f32(static_cast<float>(number)); }
    void write(int frame) { mOut.u16(static_cast<std::uint16_t>(frame)); }
    void write(std::uint32_t number) { mOut.u32(number); }
    void write(Repeat repeat) { mOut.u8(static_cast<std::uint8_t>(repeat)); }
    void write(const std::string& text) { mOut.text(text); }
    void write(const Bytes& bytes) { mOut.u32(static_cast<std::uint32_t>(bytes.size())).bytes(bytes); }

    void write(const Symbol& symbol) {
        mOut.u8(static_cast<std::uint8_t>(symbol.index()));
        // Visiting calls the public operator with the type now held, which leads to its `fields`.
        std::visit(*this, symbol);
    }

    template <class Item>
    void write(const std::vector<Item>& items) {
        mOut.u32(static_cast<std::uint32_t>(items.size()));
        for (const Item& item : items)
            write(item);
    }

    void write(const auto& record) { fields(*this, record); }

    ByteWriter& mOut;
};

} // namespace

File readFile(ByteView bytes) {
    ByteReader in(bytes);
    // The length is asked first so that a file of under four bytes gets this message and not the
    // reader's.
    if (in.remaining() < sizeof kMagic || in.u32() != kMagic)
        fail("Invalid clip file: it does not begin with \"CLP1\"");
    File file;
    Reader{in}(file);
    if (!in.atEnd())
        fail("Invalid clip file: bytes follow its end");
    validate(file);
    return file;
}

Bytes writeFile(const File& file) {
    validate(file);
    ByteWriter out;
    out.u32(kMagic);
    Writer{out}(file);
    return out.take();
}

} // namespace q3::clip
