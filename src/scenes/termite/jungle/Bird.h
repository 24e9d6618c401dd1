#pragma once

#include "engine/core/Ref.h"
#include "scenes/kit/Feature.h"

namespace q3 {
class Container;
class TimelineMovie;
} // namespace q3

namespace q3::jungle {

/// The little bird of the middle floor, which flits from perch to perch and flees from the gnome. Its
/// flight clip stops at each perch, where it places the perched bird.
class Bird final : public Feature {
public:
    /// Before the flight clip is built, so that it hears of the first perch.
    explicit Bird(ScriptedScene& scene);
    ~Bird() override;

    /// Once the hotspots are there.
    void start(Container& near);

private:
    void perched(TimelineMovie& bird);
    void pip();
    void flyOn();
    void placeHotspot();

    Ref<TimelineMovie> mFlight;
    Ref<TimelineMovie> mPerched;
    bool mFirstPerch = true;
    bool mStarted = false;
};

} // namespace q3::jungle
