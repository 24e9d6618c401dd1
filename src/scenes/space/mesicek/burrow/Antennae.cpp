/*
 * Plays a six-tone puzzle on two antennae. A pluck is compared with the next entry of kTune: the
 * right one sounds its tone and starts the time limit for the next, a wrong one silences
 * everything, and a late one finds the tune forgotten. mTonesPlayed is both the progress and the
 * index of the next tone. The sixth tone wakes the beetle, which reads tuneComplete() and later
 * calls forgetTune().
 */
#include "scenes/space/mesicek/burrow/Antennae.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/mesicek/burrow/Beetle.h"

namespace q3::mesicek {

namespace {

struct Tone {
    int antenna;
    int frame;
    double quiverSeconds;
    double quiverFps;
    double msForNext;
};

// The number of tones must match the size of mTones. The last msForNext is not used, since the
// complete tune starts no time limit.
constexpr Tone kTune[] = {
    {1, 2, 1, 30, 7000}, {2, 2, 1, 30, 8000}, {2, 3, 1, 30, 9000},
    {1, 3, 1, 40, 7000}, {1, 4, 2, 30, 7000}, {2, 4, 2, 50, 0},
};

constexpr int kTwanging = 5;
constexpr double kPeakFps = 60;
constexpr double kMusicReturnSeconds = 5;

} // namespace

Antennae::Antennae(ScriptedScene& scene) : Feature(scene) {
    for (const int antenna : {1, 2}) {
        const std::string name = fmt::format("Tykadlo{}", antenna);
        onPlaced(name, [this, antenna](TimelineMovie& clip) {
            clip.stop();
            part(antenna).take(clip);
        });
        onPress(name, [this, antenna] { pluck(antenna); });
    }
    onLabel("Brnk1Konec", [this] { show(1, kStill); });
    onLabel("Brnk2Konec", [this] { show(2, kStill); });
}

Antennae::~Antennae() = default;

bool Antennae::tuneComplete() const {
    return mTonesPlayed == std::ssize(kTune);
}

void Antennae::forgetTune() {
    mTimeout.cancel();
    mTonesPlayed = 0;
}

void Antennae::showBoth(int frame) {
    show(1, frame);
    show(2, frame);
}

void Antennae::pluck(int antenna) {
    mTimeout.cancel();
    // Completeness is tested first, because with six tones played the index would lie past the end
    // of kTune. After two tones the third entry wants antenna 2, so plucking 1 is wrong.
    if (!tuneComplete() && kTune[mTonesPlayed].antenna == antenna)
        playNextTone();
    else
        tykadlaStop(antenna);
}

void Antennae::playNextTone() {
    // The index is the count before this tone and the sound's name uses the count after it: the
    // first tone has index 0 and plays TykadloDlouhe1.
    const auto index = static_cast<std::size_t>(mTonesPlayed++);
    const Tone& tone = kTune[index];
    if (index == 0)
        music().volumeMusic(0, 3);
    show(tone.antenna, tone.frame);
    quiver(tone.antenna, kPeakFps, tone.quiverSeconds, tone.quiverFps);
    mTones[index] = sounds().playSound(fmt::format("Mesicek/TykadloDlouhe{}", mTonesPlayed));
    if (tuneComplete())
        feature<Beetle>().broukProbuzeni();
    else
        mTimeout = afterMs(tone.msForNext, [this] { chveniStop(); });
}

/// A wrong note: a short twang silences the tune.
void Antennae::tykadlaStop(int wrongAntenna) {
    sounds().playSoundVariation("Mesicek/TykadloKratke", 4);
    for (auto& tone : mTones)
        sounds().stopChannel(std::exchange(tone, nullptr), 0.5);
    // The wrong pluck doesn't count as a new beginning, even on antenna 1, which must be plucked
    // again to start.
    forgetTune();
    for (const int antenna : {1, 2}) {
        show(antenna, antenna == wrongAntenna ? kTwanging : kStill);
        quiver(antenna, 40, 1, 25);
    }
    music().volumeMusic(1, kMusicReturnSeconds);
}

/// Too long a pause: the quivering (chveni) ends, but the tones ring on.
void Antennae::chveniStop() {
    // mTones is left as it is, so the sounds fade by themselves; a new tune overwrites the entries
    // one by one.
    forgetTune();
    for (const int antenna : {1, 2})
        quiver(antenna, 25, 1);
    showBoth(kStill);
    music().volumeMusic(1, kMusicReturnSeconds);
}

void Antennae::show(int antenna, int frame) {
    if (TimelineMovie* clip = part(antenna).clip())
        clip->gotoAndStop(frame);
}

void Antennae::quiver(int antenna, double peakFps, double seconds, double fps) {
    // The antenna's own clip stands on a chosen frame, so the movement comes from the clip around
    // it. It has a parent here, as clip() gives null without one.
    if (const TimelineMovie* clip = part(antenna).clip())
        Ref(clip->parent()).cast<TimelineMovie>()->speedUp(peakFps, seconds, fps);
}

} // namespace q3::mesicek
