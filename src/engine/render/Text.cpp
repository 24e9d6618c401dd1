/*
 * Writes text into a bitmap through a Cairo context that works directly on the bitmap's memory.
 * `drawText` cuts the text at spaces and line feeds and hands over the pieces in order; the
 * typesetter keeps a pen position between them and wraps when a word's ink would cross the right
 * edge.
 */
#include "engine/render/Text.h"

#include <cairo.h>

#include <memory>
#include <string>

namespace q3 {
namespace {

/// Sets words one after another, line by line.
class Typesetter {
public:
    // The surface borrows the pixels, so the bitmap must outlive the typesetter.
    Typesetter(Bitmap& bitmap, const TextStyle& style) : mWidth(bitmap.width()) {
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(bitmap.pixels().data()), CAIRO_FORMAT_ARGB32, bitmap.width(),
            bitmap.height(), bitmap.width() * int(sizeof(std::uint32_t)));
        mCairo.reset(cairo_create(surface));
        // The context holds its own reference to the surface, which therefore lives until the
        // context goes.
        cairo_surface_destroy(surface);

        const auto channel = [&](int shift) { return (style.color >> shift & 0xFF) / 255.0; };
        cairo_set_source_rgb(mCairo.get(), channel(16), channel(8), channel(0));
        cairo_select_font_face(mCairo.get(), "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(mCairo.get(), style.size);
        // The extents depend on the face and size, so they are read after both are set.
        cairo_font_extents(mCairo.get(), &mFont);
    }

    void addWord(std::string_view word) {
        // The space widens the advance but not the measured ink, so it cannot cause a wrap. An
        // empty word, from two spaces in a row, still moves the pen by one space.
        const std::string text = drawable(word) + ' ';
        cairo_text_extents_t extents{};
        cairo_text_extents(mCairo.get(), text.c_str(), &extents);
        // At the start of a line a word is set however wide it is, since breaking would only leave
        // an empty line.
        if (mX > 0 && mX + extents.x_bearing + extents.width > mWidth)
            breakLine();
        cairo_move_to(mCairo.get(), mX, mY + mFont.ascent);
        cairo_show_text(mCairo.get(), text.c_str());
        mX += extents.x_advance;
    }

    void breakLine() {
        mX = 0;
        mY += mFont.height;
    }

private:
    /// Cairo gives up for good at bytes that are not UTF-8, and an error message may quote any bytes.
    static std::string drawable(std::string_view word) {
        std::string text(word);
        // Replacement goes byte by byte, so a stray two-byte character becomes two question marks,
        // while ASCII stays.
        if (!isUtf8(text))
            for (char& byte : text)
                byte = static_cast<unsigned char>(byte) < 0x80 ? byte : '?';
        return text;
    }

    /// Asks Cairo itself, which checks a font name as it checks text and keeps no error from it.
    static bool isUtf8(const std::string& text) {
        cairo_font_face_t* face =
            cairo_toy_font_face_create(text.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        const bool accepted = cairo_font_face_status(face) == CAIRO_STATUS_SUCCESS;
        cairo_font_face_destroy(face);
        return accepted;
    }

    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> mCairo{nullptr, cairo_destroy};
    cairo_font_extents_t mFont{};
    double mWidth;
    double mX = 0;
    double mY = 0;
};

} // namespace

void drawText(Bitmap& bitmap, std::string_view text, const TextStyle& style) {
    Typesetter typesetter(bitmap, style);
    while (true) {
        // Without a separator the rest is the last word. "a b\nc" sets a and b, breaks the line,
        // then sets c.
        const std::size_t end = text.find_first_of(" \n");
        typesetter.addWord(text.substr(0, end));
        if (end == std::string_view::npos)
            return;
        if (text[end] == '\n')
            typesetter.breakLine();
        text.remove_prefix(end + 1);
    }
}

} // namespace q3
