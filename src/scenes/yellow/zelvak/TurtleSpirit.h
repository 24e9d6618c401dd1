#pragma once

#include "scenes/kit/FluteSpot.h"
#include "scenes/kit/SpiritTrail.h"

namespace q3::zelvak {

class Turtle;

/// The turtle's spirit (duch), heard and called with the flute at the turtle's head. It flies out of the
/// sleeping turtle and shows the shell's code; an awake turtle eats (zere) it instead.
class TurtleSpirit final : public Feature {
public:
    TurtleSpirit(ScriptedScene& scene, Container& layer, Turtle& turtle);

    /// The head takes the flute, and the ripple shows there.
    void offer();

private:
    void withdraw();
    void followGnome();
    void addSpiritLabels();
    void aim() const;
    void summon();
    void showCode(TimelineMovie& spirit);
    void leave();
    void end();

    Container& mLayer;
    Turtle& mTurtle;
    FluteSpot mSpot;
    SpiritTrail mTrail;
    /// Counts the spirit's code cues, four to a round.
    int mKodCykl = 0;
};

} // namespace q3::zelvak
