#pragma once

#include "scenes/home/konstrukter/Parts.h"
#include "scenes/kit/Feature.h"

namespace q3 {
class GnomeDouble;
}

namespace q3::konstrukter {

class Inventor;

/// The gnome carries (nese) a part up to the inventor, who takes it (bere) into the cave. After the fourth he
/// pulls the cockpit out.
class Deliveries final : public Feature {
public:
    Deliveries(ScriptedScene& scene, GnomeDouble& gnomeDouble, Inventor& inventor);

    /// A game with the cockpit under way has every part delivered.
    static void completeRecords();
    /// Starts the cut-scene that the records call for. False when there is none.
    bool resume();
    /// The hidden gnome's double sets off with the part.
    void carry(PartIndex part);

private:
    void addLabels(PartIndex part);
    void addCockpit();
    void arriveWith(PartIndex part);
    void glideToInventor(double rampStart);
    void handOver(PartIndex part);
    void deliver(PartIndex part);
    void stow(PartIndex part);
    void pullCockpit();

    Inventor& mInventor;
    GnomeDouble& mDouble;
};

} // namespace q3::konstrukter
