#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/yellow/nadoba/Hiss.h"

namespace q3 {
class Smoke3;
} // namespace q3

namespace q3::nadoba {

/// The steam (para) that leaks from the spout unless the pump cave has turned its trunk down: a strong plume,
/// or through the seated nozzle a weak one, and a hiss that grows as the gnome comes near.
class Steam final : public Feature {
public:
    explicit Steam(ScriptedScene& scene);
    ~Steam() override;

    /// Their places in the middle layer, while steam leaks.
    void addStrongPlume(Container& layer);
    void addWeakPlume(Container& layer);
    /// Once the plumes are in: the one that the nozzle leaves, and the hiss.
    void start();

    void nozzleRemoved();
    /// The steam stops leaking for the rest of the visit.
    void stop() { mLeaks = false; }
    /// How loud the hiss is where the gnome stands, or last stood in sight.
    [[nodiscard]] double para1Volume();

private:
    void nozzleSeated();
    void showPlume();
    void followGnome();

    bool mLeaks;
    bool mNozzle;
    Hiss mHiss;
    double mPrevVolume = -1;
    Ref<Smoke3> mStrong;
    Ref<Smoke3> mWeak;
};

} // namespace q3::nadoba
