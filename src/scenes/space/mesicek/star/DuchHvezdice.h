#pragma once

#include "engine/time/Ease.h"
#include "scenes/space/mesicek/star/Arms.h"

namespace q3 {
class SoundChannel;
} // namespace q3

namespace q3::mesicek {

/// The star spirit (duch hvezdice): it spins in, eats and spits at its centre (stred), and spins away.
/// It switches its two hotspots itself, and tells the scene "HvezdicePryc" once it is gone.
class DuchHvezdice final : public Container {
public:
    DuchHvezdice();
    ~DuchHvezdice() override;

    /// The arm that faces the mouth.
    int aktivniRameno = 0;

    [[nodiscard]] Arms& ramena() const { return *mArms; }
    [[nodiscard]] bool solved() const { return mArms->rules().solved(); }
    [[nodiscard]] bool departing() const { return mPhase == Phase::Departing; }

    /// Bobs up and down.
    void startPohupovani();
    void onStredPressed();
    void onRotationStart();
    void onRotationStop();
    /// Takes no more touches, and departs unless it is still arriving.
    void remove();
    void dispose() override;

private:
    enum class Phase { Playing, Dismissed, Departing };

    Ref<TimelineMovie> addClip(Container& parent, std::string_view name);
    Ref<TimelineMovie> addCentre(std::string_view name);
    [[nodiscard]] TimelineMovie& swallowOf(Cell cell) const;
    void spinTo(double alpha, double seconds, Ease ease);
    void eat();
    void onLabel(TimelineMovie& clip, std::string_view label);
    void onSwallowed(TimelineMovie& swallow);
    void onSpatOut(TimelineMovie& swallow);
    void takeTouches() const;

    Phase mPhase = Phase::Playing;
    Ref<TimelineMovie> mArrivalAndDeparture;
    Ref<Container> mBody;
    Ref<TimelineMovie> mIdleCentre;
    Ref<TimelineMovie> mWhiteSwallow;
    Ref<TimelineMovie> mDarkSwallow;
    Ref<Arms> mArms;
    Ref<SoundChannel> mWail;
};

} // namespace q3::mesicek
