/*
 * Runs a virtual X server and a window manager as child processes, and drives them with
 * command-line tools whose printed output is parsed. The constructor starts the server, waits for
 * its display number, then starts the window manager and waits for that too, so a finished
 * `Desktop` can be used at once. Pictures come from the frame buffer file that the server keeps in
 * the temporary folder.
 */
#include "desktop/Desktop.h"

#include "engine/core/ByteReader.h"
#include "engine/core/Error.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace q3 {

using namespace std::chrono_literals;

namespace {

// Gives 0 when the label is missing; `stod` skips the blanks before the number and stops after it.
double numberAfter(const std::string& text, std::string_view label) {
    const std::size_t at = text.find(label);
    return at == std::string::npos ? 0 : std::stod(text.substr(at + label.size()));
}

} // namespace

// `-displayfd 1` lets the server pick a free display and print its number, which goes to a file in
// the folder; `-fbdir` puts the frame buffer there too.
Desktop::Desktop(PixelSize screen)
    : mServer(fmt::format("Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 {0}x{1}x24 -fbdir '{2}' "
                          ">'{2}/display' 2>/dev/null",
                          screen.width, screen.height, mFolder.path())) {
    // The read fails while the file is missing or empty, which keeps the wait going.
    waitInRealTime("the X server is up",
                   [&] { return bool(std::ifstream(mFolder.path() + "/display") >> mDisplay); });
    // `environment()` needs the display number, so this cannot start earlier.
    mWindowManager.emplace(environment() + "openbox >/dev/null 2>&1");
    waitInRealTime("the window manager is up", [&] {
        return run("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos;
    });
}

Rect Desktop::window(std::string_view title) const {
    const std::string facts = run(fmt::format("xwininfo -name '{}'", title));
    // A window that exists but is not shown yet counts as none.
    if (facts.find("IsViewable") == std::string::npos)
        return {};
    return {numberAfter(facts, "Absolute upper-left X:"), numberAfter(facts, "Absolute upper-left Y:"),
            numberAfter(facts, "Width:"), numberAfter(facts, "Height:")};
}

void Desktop::resize(std::string_view title, PixelSize size) const {
    run(fmt::format("xdotool search --name '^{}$' windowsize {} {} windowmove 60 40", title, size.width,
                    size.height));
}

void Desktop::click(Point onScreen) const {
    run(fmt::format("xdotool mousemove {:.0f} {:.0f} sleep 0.1 click 1", onScreen.x, onScreen.y));
}

void Desktop::key(std::string_view name) const {
    run(fmt::format("xdotool key {}", name));
}

/// The server's frame buffer is a header of big-endian words, a colour table, and then the pixels as a
/// `Bitmap` has them.
Bitmap Desktop::screenshot() const {
    enum Word { HeaderSize = 0, Width = 4, Height = 5, Colours = 19 };
    constexpr int kColourSize = 12;
    const std::string dump = outputOf(fmt::format("cat '{}/Xvfb_screen0'", mFolder.path()));
    ByteReader reader({reinterpret_cast<const std::uint8_t*>(dump.data()), dump.size()});
    // The reader takes little-endian words, so the header's are swapped. Width is word 4, at byte
    // 16.
    const auto word = [&](Word index) {
        reader.seek(4 * index);
        return static_cast<int>(__builtin_bswap32(reader.u32()));
    };
    Bitmap picture(word(Width), word(Height));
    reader.seek(word(HeaderSize) + word(Colours) * kColourSize);
    // The screen is 24 bits deep, so the top byte carries no alpha and is set to opaque.
    for (std::uint32_t& pixel : picture.pixels())
        pixel = reader.u32() | 0xFF000000;
    return picture;
}

void waitInRealTime(std::string_view what, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 150s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            fail("Waited in vain until {}", what);
        std::this_thread::sleep_for(100ms);
    }
}

} // namespace q3
