/*
 * Balances the two atmosphere loops, the ambient music and the sounds of woodpecker and rabbits as
 * the gnome moves between meadow and house. Both loops start silent and keep running, so that
 * going in or out is only a change of volume. AmbientMusic calls back when the music plays or
 * pauses, and the loops are mixed anew each time. Whether he is outdoors is asked of House, so the
 * house must be in its right state before startMusic().
 */
#include "scenes/home/domek/Soundtrack.h"

#include "scenes/home/domek/House.h"
#include "scenes/kit/AmbientMusic.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::domek {

namespace {

constexpr std::string_view kHouseLoop = "Domek/01DomekAtmosferaVDomku";
constexpr std::string_view kAmbient = "Domek/01DomekHudbaAmbient";
constexpr double kFirstSilenceMs = 25000;
constexpr double kSilenceMs = 5000;
constexpr double kChangeSeconds = 1.5;

// The woodpecker is loudest at P8 and P27, whereas the rabbits below reach their peak at P2.
constexpr Loudness kWoodpecker[] = {
    {"P0", 0},        {"P1", 0},        {"P2", 0.025},  {"P3", 0.05},      {"P4", 0.15},
    {"P5", 0.4},      {"P6", 0.5},      {"P7", 0.7},    {"P8", 0.9},       {"P27", 0.9},
    {"P9", 0.7},      {"P10", 0.3},     {"P11", 0.1},   {"P13", 0.1},      {"P10", 0.6, 9},
    {"P10", 0.1, 11}, {"P11", 0.2, 10}, {"P13", 0, 22}, {"P14", 0.05, 13}, {"P22", 0.1, 13},
};

constexpr Loudness kRabbits[] = {
    {"P0", 0.7},    {"P1", 0.9},    {"P2", 1},      {"P3", 0.9},      {"P4", 0.7},
    {"P5", 0.5},    {"P6", 0.4},    {"P7", 0.3},    {"P8", 0.1},      {"P27", 0.1},
    {"P9", 0.05},   {"P10", 0},     {"P11", 0},     {"P13", 0.2},     {"P10", 0.02, 9},
    {"P10", 0, 11}, {"P11", 0, 10}, {"P13", 0, 22}, {"P14", 0.1, 13}, {"P22", 0.2, 13},
};

void mixLoops(double meadow, double house, double seconds) {
    atmoLoops().volumeAtmoLoop(Soundtrack::kMeadowLoop, meadow, seconds);
    atmoLoops().volumeAtmoLoop(kHouseLoop, house, seconds);
}

void stopLoops(double seconds) {
    atmoLoops().stopAtmoLoop(Soundtrack::kMeadowLoop, seconds);
    atmoLoops().stopAtmoLoop(kHouseLoop, seconds);
}

// The atmosphere steps back to 0.7 under music and is heard in full without it.
double atmosphereVolume() {
    return music().currentMusic() ? 0.7 : 1;
}

// Picks up the music where it was left. A silence with 1200 ms to go is waited out, and one that
// has run down ends in music at once. Without a silence, the music resumes from its stored
// position, or starts after 25 seconds if there is none.
void breakSilence() {
    const auto& positions = states().musicEndPositions;
    const std::optional<double> left = AmbientMusic::silenceLeftMs();
    if (left && *left > 0)
        music().delayMusic(*left);
    else if (left)
        music().playMusic(kAmbient);
    else if (const auto stopped = positions.find(kAmbient); stopped != positions.end())
        music().playMusic(kAmbient, 4, 1, stopped->second);
    else
        music().delayMusic(kFirstSilenceMs);
}

} // namespace

Soundtrack::Soundtrack(ScriptedScene& scene)
    : Feature(scene), mWoodpecker(scene, "Datel", kWoodpecker), mRabbits(scene, "Kralici", kRabbits) {
    // The loops begin at volume 0, and the later calls only raise or lower them.
    atmoLoops().playAtmoLoop(kMeadowLoop, 0);
    atmoLoops().playAtmoLoop(kHouseLoop, 0);
    scene.add<AmbientMusic>(AmbientScore{
        .music = kAmbient,
        .pauseMs = kSilenceMs,
        .fadeInSeconds = kChangeSeconds,
        .noPauseAfter = "Vesmir/MainTheme",
        .mayPlay = [this] { return outdoors() && !gnome().isListeningOnFlute(); },
        .onPlay = [] { mixLoops(1, 0, kChangeSeconds); },
        .onPause = [this] { fillPause(); },
    });
    // However the scene ends, the loops do not outlast it by more than this fade.
    onDispose([] { stopLoops(1); });
}

void Soundtrack::startMusic() {
    // Indoors the ambient music may not start, so its turn is put off without looking at what was
    // left.
    if (!outdoors())
        music().delayMusic(kFirstSilenceMs);
    else if (music().numPlayingMusics() == 0)
        breakSilence();
    else if (music().isStoppingSound(kAmbient))
        music().playMusic(kAmbient, 3);
}

void Soundtrack::setCreatureVolumes(double woodpecker, double rabbits) {
    mWoodpecker.setVolume(woodpecker);
    mRabbits.setVolume(rabbits);
}

void Soundtrack::goIndoors(double seconds) {
    // Both creatures fall silent here, and a caller who wants them faintly heard sets them
    // afterwards.
    setCreatureVolumes(0, 0);
    mixLoops(0, atmosphereVolume(), seconds);
    music().volumeMusic(kIndoorMusic, seconds);
}

void Soundtrack::goOutdoors(double seconds) {
    atmoLoops().volumeAtmoLoop(kHouseLoop, 0, seconds);
    restoreMeadow(seconds);
}

void Soundtrack::restoreMeadow(double seconds) {
    atmoLoops().volumeAtmoLoop(kMeadowLoop, atmosphereVolume(), seconds);
    music().volumeMusic(1, seconds);
}

void Soundtrack::leave() {
    stopLoops(2);
}

void Soundtrack::leaveForCave() {
    leave();
    // Other music plays on past the house, so it is raised again from the lower volume it may have
    // had indoors.
    if (music().currentMusicName() == kAmbient)
        music().stopMusic(1.4);
    else
        music().volumeMusic(1, kChangeSeconds);
}

bool Soundtrack::outdoors() const {
    // The house counts as shown only at full alpha, so this is still true during the fade.
    return !feature<House>().isShown();
}

void Soundtrack::fillPause() {
    // While he listens to the flute, the loops keep the volumes they have.
    if (gnome().isListeningOnFlute())
        return;
    if (outdoors())
        mixLoops(1, 0, kChangeSeconds);
    else
        mixLoops(0, 1, kChangeSeconds);
}

} // namespace q3::domek
