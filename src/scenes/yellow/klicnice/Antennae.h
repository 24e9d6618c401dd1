#pragma once

#include "engine/time/Countdown.h"
#include "scenes/kit/Feature.h"
#include "scenes/kit/SpiritTrail.h"
#include "scenes/yellow/klicnice/Layout.h"
#include "scenes/yellow/klicnice/Tune.h"

#include <array>
#include <cstdint>
#include <vector>

namespace q3 {
class SensorQuad;
class SoundChannel;
class Touch;
class TouchEvent;
class TimelineMovie;
} // namespace q3

namespace q3::klicnice {

class Chamber;

/// What an antenna's clip shows, in either mode.
enum class Twang { Idle, Right, Shake, Finale };

/// The beetles' four antennae (tykadla) and their wing cases (krovky). Each pluck is a note: six right
/// ones wake the sleeping beetles into psycho mode, fourteen in psycho mode raise the pedestal with the key.
/// A wrong note, or too long a pause, starts the tune over.
class Antennae final : public Feature {
public:
    explicit Antennae(ScriptedScene& scene);

    [[nodiscard]] Tune& tune() { return mTune; }
    void setHotspotsEnabled(bool enabled);
    /// Takes the hotspots out of their holders before a beetle clip delivers new ones, which take them over.
    void takeHotspotsOut();

    /// Every antenna shows that clip of the normal art.
    void showAllNormal(Twang twang);
    /// The same in psycho art, which also reschedules the reset.
    void showAllPsycho(Twang twang);
    /// Both wing cases stop on the frame of their slowest rubbing.
    void settleWings();

private:
    struct Antenna {
        Ref<Container> holder;
        Ref<SensorQuad> hotspot;
    };

    void take(int antenna, Container& holder);
    void pluckAll(const TouchEvent& event);
    /// The enabled antenna on which the touch began, or 0.
    [[nodiscard]] int antennaUnder(const Touch& touch) const;
    void pluck(int antenna);
    void playNormal(int antenna, Note note);
    void playPsycho(int antenna, Note note);
    void normalFinale();
    void psychoFinale();
    /// Stops the tune after a wrong note: the notes still sounding fade away.
    void tykadlaStop();
    /// The tune starts over (chveni: quivering).
    void chveniStop();
    void onNormalBrnk(int antenna, Twang twang);
    void onPsychoBrnk(int antenna, Twang twang, bool right = false);
    void showClip(int antenna, const std::string& name);
    void addGlow(int antenna);
    /// Pair 1 holds antennae 1 and 2, pair 2 antennae 3 and 4.
    void speedUpPair(int pair, double peakFps, double seconds, double fps);
    void speedUpPairs(double peakFps, double seconds, double fps);
    void rubWings(int beetle);
    [[nodiscard]] Antenna& antenna(int number) { return mAntennae[static_cast<std::size_t>(number - 1)]; }

    Tune mTune;
    std::array<Antenna, kAntennae> mAntennae;
    std::array<Ref<TimelineMovie>, 2> mPairs;
    std::array<Ref<TimelineMovie>, 2> mWings;
    std::array<Ref<SoundChannel>, 6> mNotes;
    Countdown mReset{[this] { chveniStop(); }};
    /// The fingers played in the present frame's touch event.
    std::vector<int> mPlucked;
    std::int64_t mPluckFrame = -1;
    SpiritTrail mSmoke;
};

} // namespace q3::klicnice
