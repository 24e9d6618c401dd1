/*
 * Lays the error text over a background quad of the full size, inset by a margin, with the type
 * size fitted to the height.
 */
#include "engine/display/FatalErrorScreen.h"

#include "engine/display/TextBox.h"

#include <algorithm>

namespace q3 {
namespace {

constexpr Color kBackground = 0x401010;
constexpr double kLinesPerScreen = 36;
constexpr double kSmallestText = 12;

} // namespace

FatalErrorScreen::FatalErrorScreen(std::string_view message, PixelSize size) : mMessage(message) {
    emplaceChild<Quad>(size.width, size.height, kBackground);
    const int margin = std::min(size.width, size.height) / 16;
    // A height of 1080 gives size 30; below 432 the lower limit of 12 holds.
    const TextStyle style{.size = std::max(size.height / kLinesPerScreen, kSmallestText)};
    const auto text = emplaceChild<TextBox>(size.width - 2 * margin, size.height - 2 * margin, style);
    text->setPosition(margin, margin);
    text->setText(message);
}

} // namespace q3
