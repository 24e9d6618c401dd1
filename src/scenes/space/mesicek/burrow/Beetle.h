#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/kit/SpiritTrail.h"
#include "scenes/space/mesicek/burrow/BeetlePart.h"

namespace q3::mesicek {

/// The beetle's (brouk) waking: it flaps its wing cases (krovky), breathes out a cloud and falls into a
/// trance, in which it rubs its antennae.
class Beetle final : public Feature {
public:
    Beetle(ScriptedScene& scene, Container& layer);

    /// The tune is complete.
    void broukProbuzeni();

private:
    void onFlapped(TimelineMovie& wingCase);
    void broukOblak();
    void startPsycho();
    void onCloudGone();
    void rubAntennae();

    Container& mLayer;
    SpiritTrail mCloud;
    BeetlePart mWingCases[2];
    BeetlePart mTranceAntennae[2];
};

} // namespace q3::mesicek
