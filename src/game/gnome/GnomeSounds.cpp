/*
 * Plays what is heard of the gnome: a loop of steps, his panting and single cues. The loop takes
 * its name from his foot sounds, which follow the ground, while the labels of his sheets set off
 * the panting and the cues. Steps and panting each hold one channel, and a held channel keeps a
 * second start from doing anything. The panting has two parts, the second started by the end of
 * the first. While its channel is held, cues marked `WithoutBreath` stay silent.
 */
#include "game/gnome/GnomeSounds.h"

#include "assets/Assets.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "game/core/Global.h"
#include "game/core/sound/Music.h"
#include "game/core/sound/Sounds.h"
#include "game/gnome/GnomeParts.h"

#include <algorithm>

namespace q3 {
namespace {

enum class When { Always, WithoutMusic, WithoutBreath };

// For a family `sound` is only the beginning of the names; with both counts at 0 it is the whole
// name. `variants` is tested first, so `evenly` matters only where that is 0.
struct Cue {
    std::string_view label;
    std::string_view sound;
    int variants = 0; ///< the last member of a family, for `playSoundVariation`
    int evenly = 0;   ///< or the size of a family whose members are equally likely
    When when = When::Always;
    double chance = 1;
};

constexpr Cue kCues[] = {
    {"sndProtahovani", "Univerzal/SkretProtahovani05"},
    {"sndDrep", "Univerzal/SkretDrepy02"},
    {"sndMnutiOci", "Univerzal/SkretMnutiOci07v", 3},
    {"sndMuml", "Univerzal/SkretMuml04v", 2},
    {"sndSmich", "Univerzal/SkretSmich02v", 3},
    {"sndBambule", "Univerzal/SkretBambuleMalo01"},
    {"sndBambuleVic", "Univerzal/SkretBambuleVic01"},
    {"sndBambulePink", "Univerzal/SkretPinkBambule08v", 5, 0, When::WithoutMusic, 0.3},
    {"sndDrbani3", "Univerzal/SkretDrbani03"},
    {"sndDrbani4", "Univerzal/SkretDrbani04"},
    {"sndDrbani5", "Univerzal/SkretDrbani05"},
    {"sndPcik1", "Univerzal/SkretPcik01"},
    {"sndPcik2", "Univerzal/SkretPcik02"},
    {"sndNoha4", "Univerzal/SkretNoha04"},
    {"sndNaklon", "Univerzal/SkretNaklaneni01v", 7},
    {"sndHop1", "Univerzal/SkretHop03v", 4, 0, When::WithoutBreath, 0.5},
    {.label = "sndRadost1", .sound = "Univerzal/SkretRadost01v", .evenly = 2},
    {.label = "sndRadost2", .sound = "Univerzal/SkretRadost02v", .evenly = 3},
    {.label = "sndRadost3", .sound = "Univerzal/SkretRadost03v", .evenly = 3},
    {"sndTlesk1", "Univerzal/SkretTlesk01"},
    {"sndTlesk2", "Univerzal/SkretTlesk02"},
    {"sndTlesk3", "Univerzal/SkretTlesk03"},
    {"sndTlesk4", "Univerzal/SkretTlesk04"},
    {"sndSkokDopad1", "Univerzal/SkritekSkokDopad01"},
    {"sndSkokDopad2", "Univerzal/SkritekSkokDopad02"},
    {"sndJo", "Univerzal/SkretJo01v", 3},
    {"sndNe", "Univerzal/SkretNe01v", 8},
    {"sndNevim3", "Univerzal/SkretNevim03v", 4},
    {"sndNevim2", "Univerzal/SkretNevim02v", 5},
    {"sndOpras", "Univerzal/SkretOpras01"},
};

Ref<SoundChannel> play(std::string_view name, int loops = 0) {
    return assets().getSoundByName(name)->play(0, loops);
}

} // namespace

// The braces fill `FootSounds` by position, so the six names must keep the order of its fields.
// Earth is what remains after the two tests.
FootSounds GnomeSounds::soundsOf(Ground ground) {
    if (ground == Ground::Drevo)
        return {"Univerzal/SkritekKrokDrevo01",   "Univerzal/SkritekKrokyDrevo02",
                "Univerzal/SkritekBehDrevo06",    "Univerzal/SkritekSkokDrevo02",
                "Univerzal/SkritekPoskokDrevo01", "Univerzal/SkritekZebrikDrevo01"};
    if (ground == Ground::Kov)
        return {"Univerzal/SkritekKrokPlech",  "Univerzal/SkritekKrokyPlech07",
                "Univerzal/SkritekBehPlech01", "Univerzal/SkritekSkokPlech01",
                "Univerzal/SkritekPoskok01",   "Univerzal/SkritekKovzebrik13"};
    return {"Univerzal/SkritekKrok01", "Univerzal/SkritekKroky04",  "Univerzal/SkritekBeh07",
            "Univerzal/SkritekSkok",   "Univerzal/SkritekPoskok01", "Univerzal/SkritekKovzebrik13"};
}

// The steps must stop first: `changeGround` would otherwise find them playing and start a new
// loop.
void GnomeSounds::release() {
    stopSteps();
    stopBreath(0);
    changeGround(Ground::Earth);
}

// Only the foot sounds among the gnome's settings are overwritten, together with any name that a
// scene has put there. New names do not reach a loop that is already playing, so it is started
// anew.
void GnomeSounds::changeGround(Ground ground) {
    FootSounds& feet = mGnome.self;
    feet = soundsOf(ground);
    if (stepping())
        restartSteps(mGnome.state.speed == Speed::Walk ? feet.sndKroky : feet.sndBeh);
}

void GnomeSounds::keepSteps(std::string_view name) {
    if (!stepping())
        mSteps = play(name, Sound::kForever);
}

// `keepSteps` does nothing while a loop is held, so the old one has to be let go first.
void GnomeSounds::restartSteps(std::string_view name) {
    stopSteps();
    keepSteps(name);
}

// The channel is moved out before it fades, so `stepping` is false at once and a new loop can
// start while the old one dies away.
void GnomeSounds::stopSteps(double fadeTime) {
    if (const Ref<SoundChannel> steps = std::move(mSteps))
        steps->fadeOutAndStop(fadeTime);
}

void GnomeSounds::playOnce(std::string_view name) {
    play(name);
}

void GnomeSounds::startBreath() {
    if (mBreath)
        return;
    mBreath = play("Univerzal/SkretBehDech05fadein");
    // If no channel came back, `mBreath` stays empty and the next call tries again.
    if (mBreath)
        mBreathEnd = mBreath->onComplete.connect(mGnome.self.scope(), [this] { onBreathStarted(); });
}

// The first part is over. If he is idle by now, the panting ends and the channel is given up.
// Otherwise the second part follows, and since nothing here clears its channel when it ends,
// `startBreath` stays blocked until `stopBreath`.
void GnomeSounds::onBreathStarted() {
    mBreath = mGnome.state.walkType == WalkType::Idle ? nullptr : play("Univerzal/SkretBehDech05", 2);
}

void GnomeSounds::stopBreath(double fadeTime) {
    // The handler goes first, or the end of the first part could still start the second one after
    // the stop.
    mBreathEnd.cancel();
    if (const Ref<SoundChannel> breath = std::move(mBreath))
        breath->fadeOutAndStop(fadeTime);
}

// A cue that is drowned out or loses its draw still returns true, so that `SheetLabels` looks no
// further for a meaning of the label. For example, sndBambulePink is heard about 3 times in 10
// without music and not at all with it.
bool GnomeSounds::playCue(std::string_view label) {
    const Cue* cue = std::ranges::find(kCues, label, &Cue::label);
    if (cue == std::end(kCues))
        return false;
    const bool drownedOut = (cue->when == When::WithoutMusic && global().music().numPlayingMusics() > 0) ||
                            (cue->when == When::WithoutBreath && mBreath);
    if (drownedOut || !rng().chance(cue->chance))
        return true;

    Sounds& sounds = global().sounds();
    // The numbers of an `evenly` family start at 0: sndRadost2, with 3 members, plays the name
    // ending in 02v0, 02v1 or 02v2.
    if (cue->variants > 0)
        sounds.playSoundVariation(cue->sound, cue->variants);
    else if (cue->evenly > 0)
        sounds.playSound(fmt::format("{}{}", cue->sound, rng().below(cue->evenly)));
    else
        sounds.playSound(cue->sound);
    return true;
}

} // namespace q3
