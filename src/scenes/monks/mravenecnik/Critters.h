#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class TimelineMovie;
}

namespace q3::mravenecnik {

/// The small animals that only live their own lives: the nuthatch (brhlik) on its trunk, two praying mantises
/// (kudlanky), the owl (sycek) that hides when touched, and a small bird (ptacek).
class Critters final : public Feature {
public:
    explicit Critters(ScriptedScene& scene);
    ~Critters() override;

private:
    void addNuthatch();
    void addOwl();

    Ref<TimelineMovie> mNuthatchBack;
    Ref<TimelineMovie> mNuthatchFront;
    Ref<TimelineMovie> mOwl;
    Ref<TimelineMovie> mBird;
};

} // namespace q3::mravenecnik
