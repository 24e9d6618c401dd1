/*
 * Turns plucks on the beetle's four antennae into two tunes, one that wakes it and one in the
 * trance that starts the finale. mTykadlaTon counts the right notes so far and serves both tunes;
 * pluck picks the tune by the saved trance flag. Each pluck swaps the clip in the antenna's
 * holder, and labels at the end of those clips come back to the handlers set in the constructor.
 * mChveni is the single timer for both modes: it starts the waking tune over, or brings the trance
 * ambience back.
 */
#include "scenes/yellow/psychobrouk/Antennae.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/Melody.h"
#include "scenes/yellow/psychobrouk/Beetle.h"
#include "scenes/yellow/psychobrouk/Finale.h"
#include "scenes/yellow/psychobrouk/Layout.h"
#include "state/States.h"

#include <fmt/format.h>

namespace q3::psychobrouk {

namespace {

using yellow::kNormalMelody;
using yellow::kPsychoMelody;

/// One right step of the tune that wakes the beetle: its sound and the burst that goes with it.
struct NormalStep {
    // The peak and fps go to burst, which speeds up the beetle's antennae; both rise with each
    // step.
    std::string_view sound;
    double peak;
    double fps;
};

// Indexed by mTykadlaTon, so kNormalMelody must not have more notes than the six rows here.
constexpr NormalStep kNormalSteps[] = {
    {"Psychobrouk/VelkyBroukTykadla0", 80, 70},   {"Psychobrouk/VelkyBroukTykadla1", 90, 80},
    {"Psychobrouk/VelkyBroukTykadla1", 100, 90},  {"Psychobrouk/VelkyBroukTykadla3", 110, 100},
    {"Psychobrouk/VelkyBroukTykadla4", 120, 110}, {"Psychobrouk/VelkyBroukTykadla5", 130, 120},
};

/// The glow that a right pluck leaves on each antenna in the trance: red on the first two, blue on the
/// others.
struct Glow {
    std::string_view clip;
    Point at;
};

// Indexed by antenna minus 1; the positions are inside the antenna's holder.
constexpr Glow kGlows[] = {
    {"GlowCerveny", {54, 0}}, {"GlowCerveny", {8, 21}}, {"GlowModry", {69, 28}}, {"GlowModry", {119, 67}}};

constexpr double kBurstSeconds = 1;
constexpr double kResetMs = 7000;
constexpr double kAmbienceBackMs = 3000;
constexpr double kFirstNoteMusic = 0.6;
constexpr double kFirstNoteSeconds = 3;
constexpr double kCloseZoom = 0.46;
constexpr double kPluckSpring = 6;
// The count starts at 0, so 7 means that seven right notes came before this one.
constexpr int kFifthOfAntenna1 = 7;
constexpr int kAntennae = 4;

bool trance() {
    return states().Psychobrouk.isPsychoMode;
}

bool finalePlays() {
    return music().currentMusicName() == kFinale;
}

std::string antennaName(int antenna) {
    return fmt::format("Tykadlo{}", antenna);
}

} // namespace

Antennae::Antennae(ScriptedScene& scene, Beetle& beetle) : Feature(scene), mBeetle(beetle) {
    for (int antenna = 1; antenna <= kAntennae; ++antenna)
        onPress(antennaName(antenna), [this, antenna] { pluck(antenna); });
    onLabel("BrnkEnd", [this](DisplayObject& clip) {
        // A clip that has already been taken out of its holder has no parent, and its label is
        // ignored.
        if (Container* holder = clip.parent())
            onNormalBrnk(*holder, "Brnk0");
    });
    onLabel("Brnk1End", [this](DisplayObject& clip) {
        if (Container* holder = clip.parent())
            onPsychoBrnk(*holder, "Normal");
    });
    for (int antenna = 2; antenna <= kAntennae; ++antenna)
        onLabel(fmt::format("Brnk{}End", antenna),
                [this, antenna](DisplayObject& clip) { clipEnded(clip, antenna); });
    onDispose([this] { mChveni.cancel(); });
}

void Antennae::setHotspotsEnabled(bool enabled) const {
    for (int antenna = 1; antenna <= kAntennae; ++antenna)
        sensors().setSensorEnabled(antennaName(antenna), enabled);
}

void Antennae::burst(double peak, double seconds, double fps) const {
    mBeetle.antennae().speedUp(peak, seconds, fps);
}

void Antennae::pluck(int antenna) {
    // A pluck ends the running wait, and the branch that handles it sets a new one where needed.
    // Otherwise the tune could start over 7 seconds after an earlier note, in the middle of
    // playing.
    mChveni.cancel();
    if (trance())
        pluckInTrance(antenna);
    else
        pluckAsleep(antenna);
}

void Antennae::pluckAsleep(int antenna) {
    if (!kNormalMelody.isRight(mTykadlaTon, antenna)) {
        // The sounds count from 0: antenna 3 plays the one that ends in 2.
        sounds().playSound(fmt::format("Psychobrouk/VelkyBroukTykadloKratke{}", antenna - 1));
        tykadlaStop();
        return chveniStop();
    }
    const int step = mTykadlaTon;
    // The music sinks to 0.6 under the first note and comes back to full in chveniStop.
    if (step == 0)
        music().volumeMusic(kFirstNoteMusic, kFirstNoteSeconds);
    const NormalStep& row = kNormalSteps[step];
    // Kept so that a wrong note can fade out the notes still sounding.
    mChannels[step] = sounds().playSound(row.sound);
    mTykadlaTon = step + 1;
    burst(row.peak, kBurstSeconds, row.fps);
    if (!kNormalMelody.isLast(step)) {
        // The next note has 7 seconds to come before the tune starts over.
        onNormalBrnk(mBeetle.holder(antenna), "Brnk1");
        mChveni.replace(afterMs(kResetMs, [this] { chveniStop(); }));
        return;
    }
    for (int each = 1; each <= kAntennae; ++each)
        onNormalBrnk(mBeetle.holder(each), "Brnk3");
    wakeBeetle();
}

void Antennae::pluckInTrance(int antenna) {
    Container& holder = mBeetle.holder(antenna);
    if (!kPsychoMelody.isRight(mTykadlaTon, antenna)) {
        // Any kind but "NeonChveni" sets the count back to 0, so this also restarts the tune.
        onPsychoBrnk(holder, "NeonBrnk", true);
        sounds().playSound("Psychobrouk/PsyBrnkBad");
        return;
    }
    if (antenna == 2) {
        onPsychoBrnk(holder, "NeonChveni", true);
        // onPsychoBrnk has already counted this note, so the count equals the length right after
        // the last one. The check sits in the branch for antenna 2, so the tune has to end on that
        // antenna.
        if (mTykadlaTon == kPsychoMelody.length())
            return feature<Finale>().start();
        sounds().playSound("Psychobrouk/VelkyBroukPsychomodTykadlo2");
        return;
    }
    // Worked out before onPsychoBrnk raises the count; afterwards 7 would already be 8.
    const bool fifthOfOne = antenna == 1 && mTykadlaTon == kFifthOfAntenna1;
    sounds().playSound(fifthOfOne ? "Psychobrouk/VelkyBroukPsychomodPatyBrnkTykadlo1"
                                  : fmt::format("Psychobrouk/VelkyBroukPsychomodTykadlo{}", antenna));
    onPsychoBrnk(holder, "NeonChveni", true);
}

void Antennae::switchClip(Container& holder, std::string_view kind) const {
    // Holder "3" with kind "Brnk1" gives "BroukTykadlo03Brnk1".
    const std::string name = fmt::format("BroukTykadlo0{}{}", holder.name(), kind);
    // The same clip again is rewound instead of built anew.
    if (holder.numChildren() > 0 && holder.childAt(0)->name() == name) {
        if (auto* clip = dynamic_cast<TimelineMovie*>(holder.childAt(0).get()))
            clip->gotoAndPlay(1);
        return;
    }
    // The clip is child 0 and a glow goes in at 1, so replacing the clip leaves the glow in place.
    if (holder.numChildren() > 0)
        holder.removeChildAt(0)->dispose();
    auto clip = assets().getTimelineObject(name);
    clip->setName(name);
    holder.addChildAt(clip, 0);
    // The scene must receive the new clip's labels, or the end handlers would not run.
    if (auto* movie = dynamic_cast<TimelineMovie*>(clip.get()))
        sendLabelsToScene(*movie);
}

void Antennae::onNormalBrnk(Container& holder, std::string_view kind) const {
    switchClip(holder, kind);
    zoomIn();
}

/// The camera comes closer to the antennae as they are plucked.
void Antennae::zoomIn() const {
    // A camera that is already closer stays where it is; the spring is set either way.
    if (camera().spring.focusZoom < kCloseZoom)
        camera().focusTo(kBeetleClose, Motion::Animated, Zoom::Enable);
    camera().spring.focusAC = kPluckSpring;
    camera().spring.focusACScale = kPluckSpring;
}

void Antennae::onPsychoBrnk(Container& holder, std::string_view kind, bool zoom) {
    switchClip(holder, kind);
    if (kind == "NeonChveni") {
        // During the finale the ambience volume is left alone, here and in the timer below.
        if (!finalePlays())
            atmoLoops().volumeAtmoLoop(kPsychoAmbience, 0.5, 1.5);
        ++mTykadlaTon;
        burst(90, kBurstSeconds, 25);
        const Glow& glow = kGlows[mBeetle.antennaOf(holder) - 1];
        auto light = assets().getTimelineObject(glow.clip);
        light->setPosition(glow.at);
        light->setBlendMode(BlendMode::Screen);
        holder.addChildAt(light, 1);
    } else {
        mTykadlaTon = 0;
    }
    mChveni.cancel();
    if (!finalePlays())
        mChveni.replace(afterMs(kAmbienceBackMs, [this] { onAtmoVolumeBack(); }));
    if (zoom)
        zoomIn();
}

void Antennae::setAllTrance(std::string_view kind) {
    for (int antenna = 1; antenna <= kAntennae; ++antenna)
        onPsychoBrnk(mBeetle.holder(antenna), kind);
}

void Antennae::onAtmoVolumeBack(double seconds) const {
    atmoLoops().volumeAtmoLoop(kPsychoAmbience, 1, seconds);
}

/// A wrong note: what sounds of the tune so far dies away.
void Antennae::tykadlaStop() {
    for (auto& channel : mChannels)
        if (channel)
            sounds().stopChannel(std::exchange(channel, nullptr), 0.5);
}

/// The tune starts over.
void Antennae::chveniStop() {
    // Reached by a wrong note and by the 7 second wait; in the second case the notes still
    // sounding are left to ring out.
    mTykadlaTon = 0;
    burst(100, kBurstSeconds, 60);
    for (int antenna = 1; antenna <= kAntennae; ++antenna)
        onNormalBrnk(mBeetle.holder(antenna), "Brnk2");
    music().volumeMusic(1, 2);
}

void Antennae::wakeBeetle() {
    // The hotspots go off first, so no pluck can disturb the waking.
    setHotspotsEnabled(false);
    sensors().disableSensor("Brouk");
    mBeetle.wake();
    camera().focusTo(kBeetleWide);
    camera().setFocusAC2(0.5, 1);
}

void Antennae::clipEnded(DisplayObject& clip, int antenna) const {
    if (auto* movie = dynamic_cast<TimelineMovie*>(&clip))
        movie->stop();
    // The holder is itself a timeline and goes back to its first frame, after which the antenna
    // can be plucked again.
    if (auto* holder = dynamic_cast<TimelineMovie*>(clip.parent()))
        holder->gotoAndStop(1);
    mBeetle.restoreHotspot(antenna);
}

} // namespace q3::psychobrouk
