/*
 * Turns text into polygons that fit a box. `letter` wraps the words and shrinks the size until
 * every line fits, then has `Font` trace the outlines line by line. `Font` uses Cairo only to
 * measure and to outline, and nothing is painted on its picture.
 */
#include "art/Lettering.h"

#include "art/Cairo.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace q3::art {
namespace {

// This and the baseline are shares of the letter size.
constexpr double kLineHeight = 1.25;
constexpr double kBaseline = 0.98;
/// Letters are measured at this size and scaled, so that hinting never changes a layout.
constexpr double kMasterSize = 100;

class Font {
public:
    explicit Font(Setting setting) : mContext(mPicture.context()) {
        cairo_select_font_face(mContext, setting == Setting::Title ? "DejaVu Serif" : "DejaVu Sans",
                               CAIRO_FONT_SLANT_NORMAL,
                               setting == Setting::Prose ? CAIRO_FONT_WEIGHT_NORMAL : CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(mContext, kMasterSize);
    }

    /// For letters of size 1.
    [[nodiscard]] double width(const std::string& line) const {
        cairo_text_extents_t extents;
        cairo_text_extents(mContext, line.c_str(), &extents);
        // The advance includes the space around the letters, so it is not the exact width of the
        // ink.
        return extents.x_advance / kMasterSize;
    }

    void trace(const std::string& line, Point origin, double size, std::vector<Contour>& contours) const {
        // Drops the outlines of the line before, which would otherwise be traced again.
        cairo_new_path(mContext);
        // Keeps curves within 0.1 of their true shape after scaling. At size 20 the tolerance is
        // 0.5, and the scale of 0.2 brings it back to 0.1.
        cairo_set_tolerance(mContext, 0.1 * kMasterSize / size);
        cairo_text_path(mContext, line.c_str());
        const std::unique_ptr<cairo_path_t, void (*)(cairo_path_t*)> path(cairo_copy_path_flat(mContext),
                                                                          cairo_path_destroy);
        // An element is a header followed by its points, and its length counts both, so the first
        // point is at `i + 1`. A flat path has no curves, so one point is enough.
        for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
            const cairo_path_data_type_t type = path->data[i].header.type;
            if (type == CAIRO_PATH_MOVE_TO) {
                contours.emplace_back();
            }
            if (type != CAIRO_PATH_CLOSE_PATH) {
                const auto [x, y] = path->data[i + 1].point;
                contours.back().push_back(origin + Point{x, y} * (size / kMasterSize));
            }
        }
    }

private:
    /// Cairo leaves out letters that lie far beyond the picture, so it must be as long as any line.
    Cairo mPicture{30000, 1};
    // Belongs to `mPicture`, which is declared first so that it exists when this is set.
    cairo_t* mContext;
};

// `width` is meant for letters of size 1: a box 300 wide at size 20 is passed as 15.
std::vector<std::string> wrap(const Font& font, std::string_view text, double width) {
    std::vector<std::string> lines;
    std::istringstream paragraphs{std::string(text)};
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        // Every paragraph starts a line, so an empty one leaves a blank line.
        lines.emplace_back();
        std::istringstream words(paragraph);
        for (std::string word; words >> word;) {
            if (lines.back().empty()) {
                // The first word is taken however wide it is; `letter` then notices the line and
                // shrinks the text.
                lines.back() = word;
            } else if (font.width(lines.back() + ' ' + word) <= width) {
                lines.back() += ' ' + word;
            } else {
                lines.push_back(word);
            }
        }
    }
    return lines;
}

} // namespace

std::vector<Contour> letter(std::string_view words, const Rect& box, double size, Setting setting) {
    if (words.empty() || box.empty()) {
        return {};
    }
    const Font font(setting);
    std::vector<std::string> lines;
    const auto height = [&] { return static_cast<double>(lines.size()) * kLineHeight * size; };
    const auto tooWide = [&](const std::string& line) { return font.width(line) * size > box.width; };
    // Starts no larger than one line allows, so a box 50 high caps the size at 40, then tries 38,
    // 36.1 and so on. The text is wrapped anew each time, since smaller letters fit more words on
    // a line.
    for (size = std::min(size, box.height / kLineHeight);; size *= 0.95) {
        lines = wrap(font, words, box.width / size);
        if (height() <= box.height && std::ranges::none_of(lines, tooWide)) {
            break;
        }
    }

    // Prose starts at the top left; the other settings are centred both ways.
    const double centring = setting == Setting::Prose ? 0 : 0.5;
    double y = box.y + (box.height - height()) * centring + kBaseline * size;
    std::vector<Contour> contours;
    for (const std::string& line : lines) {
        font.trace(line, {box.x + (box.width - font.width(line) * size) * centring, y}, size, contours);
        y += kLineHeight * size;
    }
    // Fewer than three points enclose nothing. Cairo leaves such a piece behind when it starts a
    // new subpath after closing one.
    std::erase_if(contours, [](const Contour& contour) { return contour.size() < 3; });
    return contours;
}

// Measures the words as one line, without wrapping.
double labelWidth(std::string_view words, double size) {
    return Font(Setting::Label).width(std::string(words)) * size;
}

} // namespace q3::art
