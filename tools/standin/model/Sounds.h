#pragma once

#include "art/Synth.h"
#include "manifest/Node.h"

namespace q3::standin {

inline constexpr Keys kSoundKeys = "kind seconds notes volume seed";

/// A sound that has yet to be synthesised.
struct SoundRecipe {
    std::string kind;
    art::SoundOptions options;
    Node source;

    [[nodiscard]] std::vector<float> samples() const;
};

/// Reads nothing, "kind", "kind seconds" or a map of `kSoundKeys`.
SoundRecipe readSound(const Node& node, const std::string& fullName);

} // namespace q3::standin
