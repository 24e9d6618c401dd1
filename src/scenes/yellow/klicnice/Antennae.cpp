/*
 * Turns touches on the beetles' four antennae into notes of a tune and answers them with clips,
 * sounds, wing speed and camera moves. The constructor hooks up the clips as they are placed and
 * the labels that end them. A touch goes through pluckAll and pluck to the tune, whose verdict
 * leads to playNormal or playPsycho, and from there to a finale or to a reset. The countdown
 * mReset is shared by both modes: a pluck cancels it, and if it runs out the tune starts over.
 */
#include "scenes/yellow/klicnice/Antennae.h"

#include "engine/input/TouchEvent.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/klicnice/Chamber.h"
#include "scenes/yellow/klicnice/JingJang.h"
#include "scenes/yellow/klicnice/ModeSwitch.h"
#include "scenes/yellow/klicnice/Pedestal.h"
#include "state/States.h"

namespace q3::klicnice {

namespace {

// The table below has one row for each antenna, found by its number less 1.
struct HotspotPlace {
    Rect area;
    double rotation;
};

/// In the holder's own space.
constexpr HotspotPlace kHotspots[] = {
    {{211, -43, 86, 119}, 1.1910322185106876},
    {{211, -51, 82, 140}, 0.5977142824190952},
    {{40, -51, 82, 140}, 0.5977142824190952},
    {{50, -56, 82, 140}, 0.5977142824190952},
};

struct Glow {
    std::string_view clip;
    Point at;
};

constexpr Glow kGlows[] = {
    {"GlowCerveny", {188, 7}},
    {"GlowCerveny", {217, 8}},
    {"GlowModry", {42, 36}},
    {"GlowModry", {53, 32}},
};

/// A speed-up of an antenna pair: an extra of 1 / `peakFps` s a frame for `seconds`, then `fps`.
struct Burst {
    double peakFps;
    double seconds;
    double fps;
};

// The pairs must agree with kNormalTune in Melody.h: its antennae 1, 3, 3, 2, 4, 1 lie in pairs 1,
// 2, 2, 1, 2, 1.
struct NormalStep {
    int pair;
    Burst burst;
};

/// The normal tune's six notes, by the position before each.
constexpr NormalStep kNormalSteps[] = {
    {1, {80, 1, 70}},   {2, {90, 1, 80}},   {2, {100, 1, 90}},
    {1, {110, 1, 100}}, {2, {120, 1, 110}}, {1, {130, 1, 120}},
};

// These bursts all settle at 25, while the steps of the normal tune leave their pair at 70 to 120.
// A reset is thus what brings a pair back down.
constexpr Burst kRightPsychoBurst{90, 1, 25};
constexpr Burst kPsychoFinaleBurst{180, 10, 25};
constexpr Burst kNormalResetBurst{100, 1, 25};
constexpr Burst kPsychoResetBurst{60, 1, 25};

constexpr double kNormalPause = 7;
/// The psycho reset comes after this, plus as much again at random.
constexpr double kPsychoPause = 3;
constexpr double kFadeOnWrongNote = 0.5;
constexpr double kMusicUnderTune = 0.6;
constexpr double kMusicUnderTuneFade = 3;
constexpr double kMusicBackFade = 2;

/// The frame of the slowest rubbing; the first is for still wings.
constexpr int kSlowestWings = 2;

constexpr SpiritLook kNormalSmoke{.spirit = {{0, 620}}, .trail = {{560, 100}}};
constexpr SpiritLook kPsychoSmoke{.spirit = {{0, 0}}, .trail = {{750, 510}, 0.5}};

// The number of the Twang is part of the clip's name, so the order of that enum must match the
// art: antenna 3 with Shake in psycho mode gives Tykadlo3Brnk2P.
std::string clipName(int antenna, Twang twang, bool psycho) {
    return fmt::format("Tykadlo{}Brnk{}{}", antenna, static_cast<int>(twang), psycho ? "P" : "");
}

bool psychoMode() {
    return states().Klicnice.isPsychoMode;
}

} // namespace

Antennae::Antennae(ScriptedScene& scene) : Feature(scene), mSmoke(scene) {
    for (int number = 1; number <= kAntennae; ++number) {
        const std::string name = fmt::format("Tykadlo{}", number);
        onPlaced(name, [this, number](Container& holder) { take(number, holder); });
        onTouch(name, [this](TouchEvent& event) { pluckAll(event); });
        // A clip that has played out gives way to the idle one, which keeps the antenna from
        // staying on its last twang.
        onLabel(fmt::format("Brnk{}End", number), [this, number] { onNormalBrnk(number, Twang::Idle); });
        // The same for psycho art, and here the hotspot that a wrong psycho note switched off
        // comes back on.
        onLabel(fmt::format("Brnk{}PEnd", number), [this, number] {
            onPsychoBrnk(number, Twang::Idle);
            antenna(number).hotspot->setEnabled(true);
        });
    }
    for (const int pair : {1, 2}) {
        onPlaced(fmt::format("Tykadla{}", pair), [this, pair](TimelineMovie& clip) {
            clip.setTouchable(true);
            mPairs[static_cast<std::size_t>(pair - 1)] = clip;
        });
        onPlaced(fmt::format("Krovky{}", pair),
                 [this, pair](TimelineMovie& clip) { mWings[static_cast<std::size_t>(pair - 1)] = clip; });
        onLabel(fmt::format("Krov{}", pair), [this, pair] { rubWings(pair); });
    }
    onLabel("SmokeEnd", [this] { mSmoke.remove(); });
    // The hotspots are removed by name through the scene, since one that takeHotspotsOut has
    // detached would not be found under any holder.
    onDispose([this] {
        for (const Antenna& each : mAntennae)
            if (each.hotspot)
                this->scene().removeQuadSensor(each.hotspot->name());
    });
}

void Antennae::setHotspotsEnabled(bool enabled) {
    for (const Antenna& each : mAntennae)
        if (each.hotspot)
            each.hotspot->setEnabled(enabled);
}

// The references in mAntennae stay, so take can put the same sensors into the next holders, with
// their enabled state unchanged.
void Antennae::takeHotspotsOut() {
    for (const Antenna& each : mAntennae)
        if (each.hotspot)
            each.hotspot->removeFromParent();
}

void Antennae::showAllNormal(Twang twang) {
    for (int number = 1; number <= kAntennae; ++number)
        onNormalBrnk(number, twang);
}

void Antennae::showAllPsycho(Twang twang) {
    for (int number = 1; number <= kAntennae; ++number)
        onPsychoBrnk(number, twang);
}

void Antennae::settleWings() {
    for (const Ref<TimelineMovie>& clip : mWings)
        if (clip)
            clip->gotoAndStop(kSlowestWings);
}

/// The newest holder of an antenna is the one shown. The first one gets the hotspot, and each later one
/// takes it over.
void Antennae::take(int number, Container& holder) {
    Antenna& taken = antenna(number);
    holder.setTouchable(true);
    taken.holder = holder;
    if (taken.hotspot) {
        holder.addChild(taken.hotspot);
        return;
    }
    const HotspotPlace& place = kHotspots[number - 1];
    // The hotspot bears the same name as the holder, the one that the constructor listens to for
    // touches.
    const std::string name = fmt::format("Tykadlo{}", number);
    const Hotspot row{name, place.area, Cursor::Button, Enabled, place.rotation};
    taken.hotspot = Ref<SensorQuad>(&scene().addHotspot(holder, row));
}

/// Plucked as the finger goes down, with no tap rule. When one event brings several fingers down on
/// antennae, the first antenna that hears of it plays them all, the last-listed finger first.
void Antennae::pluckAll(const TouchEvent& event) {
    // Several antennae may hear the same event, so the fingers already played are remembered for
    // the length of a frame. With finger 5 on antenna 1 and finger 9 on antenna 3, listed in that
    // order, the first call plays 3 and then 1, and a second call in that frame plays nothing.
    if (engine().frame() != mPluckFrame) {
        mPluckFrame = engine().frame();
        mPlucked.clear();
    }
    const std::span<const Touch> touches = event.touches();
    for (auto touch = touches.rbegin(); touch != touches.rend(); ++touch) {
        if (touch->phase != TouchPhase::Began || std::ranges::count(mPlucked, touch->id) > 0)
            continue;
        // A finger on no enabled antenna gives 0 and is not remembered.
        if (const int number = antennaUnder(*touch)) {
            mPlucked.push_back(touch->id);
            pluck(number);
        }
    }
}

int Antennae::antennaUnder(const Touch& touch) const {
    // Where two hotspots overlap, the lower number wins.
    for (int number = 1; number <= kAntennae; ++number) {
        const Ref<SensorQuad>& hotspot = mAntennae[static_cast<std::size_t>(number - 1)].hotspot;
        if (hotspot && hotspot->enabled() && touch.isTouching(*hotspot))
            return number;
    }
    return 0;
}

void Antennae::pluck(int number) {
    // The pause ends with any pluck. The branches below start it again where the tune goes on.
    mReset.cancel();
    // The mode is read once, before the note can change it, so a note is judged and played in the
    // same mode.
    const bool psycho = psychoMode();
    // The camera only ever moves closer here; a view already as close as kBeetlesClose is left
    // alone.
    if (psycho && camera().spring.focusZoom < kBeetlesClose.zoom) {
        camera().setFocusAC2(10, 12);
        camera().focusTo(kBeetlesClose, Motion::Animated, Zoom::Enable);
    }
    const Note note = mTune.pluck(psycho, number, feature<Pedestal>().holeShown());
    if (psycho)
        playPsycho(number, note);
    else
        playNormal(number, note);
}

void Antennae::playNormal(int number, Note note) {
    // No clip is shown for the single antenna, because the reset makes all four shake.
    if (note == Note::Wrong) {
        sounds().playSound(fmt::format("Klicnice/KlBrTykNormX{}", number));
        tykadlaStop();
        return;
    }
    // The tune has already moved on by a right note, so its position less 1 is the step just
    // played: the first note gives step 0, the first row and sound number 1.
    const int step = mTune.position() - 1;
    const NormalStep& row = kNormalSteps[step];
    // The channel is kept so that a later wrong note can fade it out.
    mNotes[static_cast<std::size_t>(step)] =
        sounds().playSound(fmt::format("Klicnice/KlBrTykNorm{}", step + 1));
    speedUpPair(row.pair, row.burst.peakFps, row.burst.seconds, row.burst.fps);
    // The finale returns before the pause is started, so no countdown from this note can reset the
    // tune while the beetles wake.
    if (note == Note::Finale) {
        showAllNormal(Twang::Finale);
        normalFinale();
        return;
    }
    onNormalBrnk(number, Twang::Right);
    // Only the first note lowers the music; chveniStop brings it back to 1.
    if (step == 0)
        music().volumeMusic(kMusicUnderTune, kMusicUnderTuneFade);
    mReset.start(scope(), kNormalPause);
}

void Antennae::playPsycho(int number, Note note) {
    if (note == Note::Wrong) {
        onPsychoBrnk(number, Twang::Shake);
        sounds().playSound("Klicnice/KlBrTykPsychX1");
        tykadlaStop();
        // A wrong antenna takes no touch until its clip reaches the end label, which enables it
        // again.
        antenna(number).hotspot->setEnabled(false);
        return;
    }
    // Psycho sounds go by the antenna, whereas the normal ones go by the position in the tune.
    sounds().playSound(fmt::format("Klicnice/KlBrTykPsych{}", number));
    onPsychoBrnk(number, Twang::Right, true);
    if (note == Note::Finale)
        psychoFinale();
}

/// The sleeping beetles wake: a puff of smoke, and the chamber turns psycho.
void Antennae::normalFinale() {
    // No pluck may come in while the mode changes.
    setHotspotsEnabled(false);
    mSmoke.show(feature<Chamber>().layer(), "Smoke", kNormalSmoke);
    camera().setFocusAC2(1, 1.5);
    camera().focusTo(kWholeScene);
    feature<ModeSwitch>().changeMode();
}

/// The pedestal with the key is on its way up.
void Antennae::psychoFinale() {
    setHotspotsEnabled(false);
    // This replaces the clip that the last right note has just put on its antenna.
    showAllPsycho(Twang::Finale);
    speedUpPairs(kPsychoFinaleBurst.peakFps, kPsychoFinaleBurst.seconds, kPsychoFinaleBurst.fps);
    mSmoke.show(feature<Chamber>().layer(), "Smoke2", kPsychoSmoke);
    camera().setZoomEnabled(false);
    camera().setFocusAC2(0.5, 0.7);
    camera().focusTo(kPsychoFinale);
    hotspot(kExit).setEnabled(false);
    feature<JingJang>().fadeAway();
}

void Antennae::tykadlaStop() {
    // The exchange empties each slot as it is read, so a later stop does not reach for the same
    // channel again.
    for (Ref<SoundChannel>& note : mNotes)
        sounds().stopChannel(std::exchange(note, nullptr), kFadeOnWrongNote);
    chveniStop();
}

/// By the timer the notes ring on; only a wrong note fades them.
void Antennae::chveniStop() {
    mTune.reset();
    if (psychoMode()) {
        speedUpPairs(kPsychoResetBurst.peakFps, kPsychoResetBurst.seconds, kPsychoResetBurst.fps);
        showAllPsycho(Twang::Shake);
        sounds().playSoundVariation("Klicnice/Tyk/TykTrLv", 1);
        sounds().playSoundVariation("Klicnice/Tyk/TykTrRv", 1);
    } else {
        speedUpPairs(kNormalResetBurst.peakFps, kNormalResetBurst.seconds, kNormalResetBurst.fps);
        showAllNormal(Twang::Shake);
    }
    music().volumeMusic(1, kMusicBackFade);
}

void Antennae::onNormalBrnk(int number, Twang twang) {
    showClip(number, clipName(number, twang, false));
}

/// Whatever it shows, the psycho beetles trill again 3 to 6 s after the last change.
void Antennae::onPsychoBrnk(int number, Twang twang, bool right) {
    showClip(number, clipName(number, twang, true));
    if (right) {
        speedUpPairs(kRightPsychoBurst.peakFps, kRightPsychoBurst.seconds, kRightPsychoBurst.fps);
        addGlow(number);
    }
    // The idle clip at the end of a twang also passes here, so the pause counts from that change
    // and not from the pluck. A draw of 0.5 gives 3 * 1.5 = 4.5 s.
    mReset.start(scope(), kPsychoPause * (1 + rng().next()));
}

/// The holder's first child is the antenna's clip.
void Antennae::showClip(int number, const std::string& name) {
    const Ref<Container>& holder = antenna(number).holder;
    if (!holder)
        return;
    // Child 0 is removed without a check of what it is, so the clip must stay first and hotspot
    // and glow behind it.
    if (holder->numChildren() > 0)
        holder->childAt(0)->removeAndDispose();
    const auto clip = assets().getTimelineObject(name);
    clip->setName(name);
    holder->addChildAt(clip, 0);
    // Without this the end labels would not reach the handlers set in the constructor, and the
    // antenna would not return to idle.
    if (const auto movie = clip.as<TimelineMovie>())
        sendLabelsToScene(*movie);
}

/// The glow stays; its own clip decides how long it shows.
void Antennae::addGlow(int number) {
    const Ref<Container>& holder = antenna(number).holder;
    if (!holder)
        return;
    const Glow& glow = kGlows[number - 1];
    const auto clip = assets().getTimelineObject(glow.clip);
    clip->setPosition(glow.at);
    clip->setBlendMode(BlendMode::Screen);
    // Index 1 puts the glow just above the clip, which keeps child 0 for showClip. In an empty
    // holder the index falls to 0 to stay in range.
    holder->addChildAt(clip, std::min(1, holder->numChildren()));
}

void Antennae::speedUpPair(int pair, double peakFps, double seconds, double fps) {
    // A pair whose clip has not been placed yet is skipped.
    if (const Ref<TimelineMovie>& clip = mPairs[static_cast<std::size_t>(pair - 1)])
        clip->speedUp(peakFps, seconds, fps);
}

void Antennae::speedUpPairs(double peakFps, double seconds, double fps) {
    for (const int pair : {1, 2})
        speedUpPair(pair, peakFps, seconds, fps);
}

/// The faster the tune has come, the faster they rub; at the third speed both sound like the second beetle.
void Antennae::rubWings(int beetle) {
    const WingPace pace = wingPace(mTune.position());
    if (const Ref<TimelineMovie>& clip = mWings[static_cast<std::size_t>(beetle - 1)])
        clip->jumpToFrame(pace.frame);
    // At speed 0 the wings still take their frame but make no sound.
    if (pace.speed == 0)
        return;
    // At speed 3 beetle 1 plays TreniBug2Speed3; below that each beetle has its own sound. The
    // random factor lies between 0.6 and 1, as 0.8 for a draw of 0.5.
    const int voice = pace.speed == 3 ? 2 : beetle;
    sounds().playSound(fmt::format("Klicnice/Tyk/TreniBug{}Speed{}", voice, pace.speed),
                       0.6 + 0.4 * rng().next());
}

} // namespace q3::klicnice
