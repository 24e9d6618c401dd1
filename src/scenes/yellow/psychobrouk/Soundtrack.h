#pragma once

#include "scenes/kit/Feature.h"

namespace q3::psychobrouk {

/// The music of the trunk while the gnome is up on a platform: the scene's intro, then its main piece
/// twice, and again. On the floor and in the trance no new piece starts.
class Soundtrack final : public Feature {
public:
    explicit Soundtrack(ScriptedScene& scene);

    /// In normal mode, when nothing plays: the intro at once.
    void startIntroIfQuiet();

private:
    void onEnded(std::string_view name);
    void play(std::string_view piece) const;

    /// How many times the main piece has followed the intro.
    int mNormalHudbaCount = 0;
};

} // namespace q3::psychobrouk
