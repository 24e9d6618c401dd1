#pragma once

#include "game/core/sound/OwnedChannel.h"
#include "scenes/kit/Feature.h"
#include "scenes/yellow/spodek2/ReservoirLevel.h"

namespace q3 {
class SoundChannel;
class TimelineMovie;
} // namespace q3

namespace q3::spodek2 {

/// The reservoir (nadrz) under the platform: the pump draws from it, the drain at place 2 fills it through a
/// stream (curek), and when it is full the water runs over (vesmir) and away.
class Reservoir final : public Feature {
public:
    explicit Reservoir(ScriptedScene& scene);
    ~Reservoir() override;

    [[nodiscard]] ReservoirLevel& level() { return mLevel; }
    /// The elbow has come to the drain: the stream runs and the filling sound picks up where the water is.
    void startFilling();
    /// The elbow has left the drain: the stream stops at once and the water stays where it is.
    void stopFillingHere();
    /// Stops the inflow (voda do nadrze zastavit): stream and overflow fade away.
    void stopInflow();

private:
    void onSurface(DisplayObject& surface);
    void onStream(TimelineMovie& stream);
    void onOverflowClip(TimelineMovie& overflow);
    void step(double seconds);
    void startOverflow();
    void endOverflow();

    ReservoirLevel mLevel;
    Ref<DisplayObject> mSurface;
    Ref<TimelineMovie> mStream;
    Ref<TimelineMovie> mOverflow;
    /// The filling sound (napousteni), and its length in milliseconds.
    Ref<SoundChannel> mFilling;
    double mFillingLength = 0;
    OwnedChannel mOverflowLoop;
};

} // namespace q3::spodek2
