#pragma once

#include "game/gnome/GnomeFigure.h"

namespace q3 {

/// Boredom: asks for an idle animation, and is the pose during any of them.
inline constexpr std::string_view kIdlePose = "nuda";

/// Starts the gnome's animations, each with the walk type, rates and sounds that go with it.
class Poses {
public:
    explicit Poses(GnomeParts& gnome) : mGnome(gnome) {}

    /// `sheet` counts only for an animation that has no sheet of its own.
    void start(std::string_view id, std::string_view sheet = gnome_sheet::kMain);
    /// Ends whatever he was doing: he goes on with his path, turns as required, acts, or idles.
    void settle();

private:
    struct Row;

    [[nodiscard]] Row rowFor(std::string_view id) const;
    void applySideEffects(std::string_view id);
    void playSounds(const Row& row);

    GnomeParts& mGnome;
};

} // namespace q3
