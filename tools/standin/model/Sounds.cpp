/*
 * Turns a node into a checked recipe, and synthesises it only when samples() is called; the recipe
 * keeps its node so that later errors can still be tied to it.
 */
#include "model/Sounds.h"

namespace q3::standin {
namespace {

constexpr double kLongestSeconds = 1200;

} // namespace

std::vector<float> SoundRecipe::samples() const {
    return source.blame([this] { return art::synthesise(kind, options); });
}

SoundRecipe readSound(const Node& node, const std::string& fullName) {
    // An empty node keeps the kind "tone", and the full name is the seed unless the map gives
    // another.
    SoundRecipe sound{"tone", {.seed = fullName}, node};
    if (node.isText()) {
        const auto words = node.words();
        if (words.size() > 2)
            node.fail("expected a kind and seconds, not '{}'", node.text());
        sound.kind = words.front();
        // A kind without seconds gets 0, the same default as in a map.
        sound.options.seconds = words.size() > 1 ? node.withText(words[1]).number() : 0;
    } else {
        sound.kind = node.text("kind", sound.kind);
        sound.options = {node.text("seed", fullName), node.number("seconds", 0), node.text("notes", ""),
                         node.number("volume", 1)};
    }
    if (sound.options.seconds < 0 || sound.options.seconds > kLongestSeconds)
        node.fail("a sound lasts from 0 to {} seconds", kLongestSeconds);
    return sound;
}

} // namespace q3::standin
