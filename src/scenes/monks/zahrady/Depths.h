#pragma once

#include "scenes/kit/Feature.h"

#include <array>

namespace q3::zahrady {

/// The gnome's place in the drawing order of the main layer, which the beds, the tea bushes (caj) and the
/// mouse's hole give: he walks behind one bush and in front of the next. A place is counted from one of the
/// marks of the layer, with him taken out.
class Depths final : public Feature {
public:
    /// The marks that the layer's timeline places, by name.
    enum class Mark { Caj1, Caj5, Caj11, Caj13, Caj14, Salat5, Dyne, Mys };

    explicit Depths(ScriptedScene& scene);

    /// Puts `object` into the main layer, `steps` places above the mark (below it when negative).
    void put(const Ref<DisplayObject>& object, Mark mark, int steps) const;
    void putGnome(Mark mark, int steps) const;
    /// The main layer, which holds the marks.
    [[nodiscard]] Container& layer() const;
    /// Where he stands when he walks on to `target`, on entry.
    void putGnomeFor(int target, int storedTarget) const;

private:
    [[nodiscard]] DisplayObject& mark(Mark which) const;
    void addRules();

    std::array<Ref<DisplayObject>, 8> mMarks;
};

} // namespace q3::zahrady
