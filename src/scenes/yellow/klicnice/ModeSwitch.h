#pragma once

#include "scenes/kit/Feature.h"

namespace q3::klicnice {

class Antennae;
class Chamber;
class JingJang;

/// The chamber's two modes: plain, with the beetles asleep, and psycho, with other pictures, flickering
/// lights and other music. A change cross-fades the two sets of pictures in two stages.
class ModeSwitch final : public Feature {
public:
    ModeSwitch(ScriptedScene& scene, Chamber& chamber, Antennae& antennae, JingJang& jing);

    /// Sets up the saved mode at entry.
    void enter();
    /// To the other mode.
    void changeMode();

private:
    void enterPsycho();
    void enterNormal();
    void toNormal();
    void toPsycho();
    void onRemoveNormalComplete();
    void onRemovePsychoComplete();
    void setHoleAlpha(bool psychoHole, double alpha);

    Chamber& mChamber;
    Antennae& mAntennae;
    JingJang& mJing;
};

} // namespace q3::klicnice
