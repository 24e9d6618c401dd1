#pragma once

#include "scenes/kit/Feature.h"

namespace q3::spodek1 {

/// The cave's atmosphere, and the liana music that starts once the gnome has reached the last liana and
/// then plays on and on.
class Soundtrack final : public Feature {
public:
    explicit Soundtrack(ScriptedScene& scene);

    /// The short tune of his coming out of the pipe, unless some music plays.
    static void playArrival();

private:
    static void onMusicEnded(std::string_view name);
};

} // namespace q3::spodek1
