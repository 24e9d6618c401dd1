/*
 * Cuts the input into timeline blocks, builds a level file around them and plays timeline 0 while
 * label and naming hooks interfere.
 */
#include "fuzz/AssetsRun.h"
#include "fuzz/FuzzTarget.h"

#include <algorithm>

using namespace q3;

/// The input is up to four timeline blocks with the ids 0 to 3, parted by the byte 254.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::uint8_t kSeparator = 254;
    LevelFileBuilder file("Pack");
    file.atf("Atlas", solidAtf(2, 0))
        .image("Atlas", 0, "Image", {0, 0, 4, 4})
        .strings({"Label", "Dispose", "Seek"});
    file.mesh(std::vector<float>(6), {0, 0, 0}).shape(0, 0, 1);
    ByteView rest(data, size);
    for (int id = 0; id < 4 && rest.size() > 1; ++id) {
        // The search skips two bytes, so a block may begin with 254; the loop's condition ensures
        // they exist. From 254, 1, 7, 254, 9 the first block takes three bytes and the lone 9 is
        // dropped.
        const auto length = std::size_t(std::find(rest.begin() + 2, rest.end(), kSeparator) - rest.begin());
        file.timeline(id, "Timeline", rest.first(length));
        rest = rest.subspan(std::min(length + 1, rest.size()));
    }

    AssetsRun run;
    Scope scope;
    // Handlers meddle as scenes do, though not for ever.
    const auto meddle = [left = 50](DisplayObject* target, std::string_view text) mutable {
        // A child without a parent passes null, which the cast keeps null.
        auto* movie = dynamic_cast<TimelineMovie*>(target);
        if (!movie || --left < 0)
            return;
        if (text == "Dispose")
            movie->dispose();
        else if (text == "Seek")
            movie->gotoAndPlay(2);
    };
    run.assets.hooks.onGlobalAnimLabel.set(
        scope,
        [meddle = meddle](DisplayObject& movie, std::string_view label) mutable { meddle(&movie, label); });
    run.assets.hooks.onAddNamedObject.set(
        scope, [meddle = meddle](DisplayObject& child) mutable { meddle(child.parent(), child.name()); });
    if (loadPack(run.headless, "Pack", {file.file()})) {
        run.exercise(0);
        run.play(12);
    }
    return 0;
}
