#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"
#include "state/records/HomeRecords.h"

namespace q3::domek {

/// The two hints that teach the flute. They end once the gnome has listened, here or anywhere.
class Tutorial final : public Feature {
public:
    /// The values of the record's `tutorial`.
    enum Step {
        NotBegun = 0,
        FirstHintShown = 2,
        SecondHintShown = 3,
        Finished = StatesDomek::kTutorialOver
    };

    Tutorial(ScriptedScene& scene, Container& meadow);

    /// The hint that is due, unless one is still playing.
    void showTutorial();

private:
    void showFirstHint();
    void showSecondHint();
    void showHint(std::string_view clip, Point position);

    Container& mMeadow;
    Ref<ClipSlot> mHint = make<ClipSlot>();
};

} // namespace q3::domek
