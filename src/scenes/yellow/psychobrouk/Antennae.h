#pragma once

#include "scenes/kit/Feature.h"

#include <array>

namespace q3 {
class SoundChannel;
}

namespace q3::psychobrouk {

class Beetle;

/// The beetle's four antennae, plucked from the antenna platform. Asleep it wakes to one tune; in the
/// trance a longer one starts the finale.
class Antennae final : public Feature {
public:
    /// While the finale and its carousel last.
    static constexpr int kFinaleCount = 20;

    Antennae(ScriptedScene& scene, Beetle& beetle);

    /// The right plucks so far.
    [[nodiscard]] int count() const { return mTykadlaTon; }
    void setCount(int count) { mTykadlaTon = count; }
    void setHotspotsEnabled(bool enabled) const;
    /// All four show the trance clip of that kind; any but a right pluck's starts the tune over.
    void setAllTrance(std::string_view kind);
    /// A burst of speed for the antennae's clip: its rate, and an extra that fades away.
    void burst(double peak, double seconds, double fps) const;
    /// Ends the wait that brings the trance ambience back.
    void chveniCancel() { mChveni.cancel(); }

private:
    void pluck(int antenna);
    void pluckAsleep(int antenna);
    void pluckInTrance(int antenna);
    void onNormalBrnk(Container& holder, std::string_view kind) const;
    void onPsychoBrnk(Container& holder, std::string_view kind, bool zoom = false);
    void switchClip(Container& holder, std::string_view kind) const;
    void zoomIn() const;
    void tykadlaStop();
    void chveniStop();
    void wakeBeetle();
    void onAtmoVolumeBack(double seconds = 4) const;
    void clipEnded(DisplayObject& clip, int antenna) const;

    Beetle& mBeetle;
    int mTykadlaTon = 0;
    std::array<Ref<SoundChannel>, 6> mChannels;
    TaskHandle mChveni;
};

} // namespace q3::psychobrouk
