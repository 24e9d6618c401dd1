/*
 * Plays the grey parrot's clip from label to label: when an idle, an imitation or a sound ends,
 * RepeatGame may name the next frame, and without one the parrot goes on idling or waiting. Taps
 * and the sounds passed to heard() feed the same game. A single timer sets mBored, which lets the
 * parrot turn loud by itself and make its waiting sounds.
 */
#include "scenes/termite/jungle/GreyParrot.h"

#include "assets/Assets.h"
#include "assets/timeline/TimelineMovie.h"
#include "game/core/camera/Camera.h"
#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/jungle/Layout.h"
#include "state/States.h"

namespace q3::jungle {

namespace {

// Its idle frames, quiet and loud, three of each.
constexpr int kQuiet = 1;
// Quiet idles are frames 1 to 3 and loud ones 4 to 6, so tapped() can tell a quiet one by a frame
// below 4.
constexpr int kLoud = 4;
constexpr int kIdles = 3;
constexpr double kLoudChance = 0.3;
/// The woodpecker's frame while it is there to be imitated.
constexpr int kWoodpeckerPresent = 3;

constexpr double kFirstBoredom = 3;
constexpr double kBoredAfterPresenting = 6;
constexpr double kBoredAfterSound = 5;
constexpr double kBoredAfterWaiting = 3;

// A wrong sound makes it shake its head: faster at first, then its usual pace.
constexpr double kShakeFps = 50;
constexpr double kShakeSeconds = 3;

/// The camera looks at the animals as the presentation begins.
constexpr Shot kAnimalsView{-0.927536231884058, 1, 0.4};
constexpr Point kBadgeFrom{1431, 404};
constexpr Point kBadgeTo{1431, 283};

} // namespace

GreyParrot::GreyParrot(ScriptedScene& scene, Container& near)
    : Feature(scene), mClip(near.childByName("Papouch2").cast<TimelineMovie>()),
      mWoodpecker(near.childByName("Datlik").cast<TimelineMovie>()), mGame(states().Jungle.pap2akci, rng()) {
    mBoredom = after(kFirstBoredom, [this] { mBored = true; });
    onLabel("Pap2", [this] { idleEnded(); });
    onLabel("Pap2Akce", [this] {
        if (const std::optional<int> next = mGame.imitationEnded()) {
            show(*next);
            return;
        }
        show(kQuiet);
        boredIn(kBoredAfterPresenting);
    });
    onLabel("ZvukEnd", [this] {
        if (const std::optional<int> won = mGame.soundEnded())
            show(*won);
        else
            boredIn(kBoredAfterWaiting);
    });
    onLabel("Pap2Ach", [this] {
        global().addAchievement("MluviciPapouch", *mClip->parent(), kBadgeFrom, kBadgeTo);
        mGame.startOver();
    });
    onLabel("sndPap6", [this] { loudIfBored("Jungle/Opak/PapouchSedyCeka06v", 3); });
    onLabel("sndPap4", [this] { loudIfBored("Jungle/Opak/PapouchSedyCeka04v", 5); });
    onRelease("Papouch2", [this] { tapped(); });
}

GreyParrot::~GreyParrot() = default;

void GreyParrot::show(int frame) {
    mClip->jumpToFrame(frame);
}

// The game's frame goes before chance. Otherwise a bored parrot turns loud three times in ten,
// with frame 4 plus 0, 1 or 2; the rest of the time it stays in frames 1 to 3.
void GreyParrot::idleEnded() {
    if (const std::optional<int> next = mGame.idleEnded())
        show(*next);
    else if (mBored && rng().chance(kLoudChance))
        show(kLoud + rng().below(kIdles));
    else
        show(kQuiet + rng().below(kIdles));
}

void GreyParrot::tapped() {
    const bool mayPresent =
        mWoodpecker->currentFrame() == kWoodpeckerPresent && mClip->currentFrame() < RepeatGame::kWon;
    // A tap that the game leaves unanswered only turns a quiet idle into a loud one, bored or not;
    // in a later frame it changes nothing.
    if (const std::optional<int> next = mGame.tapped(mayPresent)) {
        show(*next);
        if (*next != RepeatGame::kRefusal)
            camera().weekFocusTo(kAnimalsView);
    } else if (mClip->currentFrame() < kLoud) {
        show(kLoud + rng().below(kIdles));
    }
}

void GreyParrot::heard(int sound) {
    boredIn(kBoredAfterSound);
    // The game is asked first, so it hears the sound even while the refusal is showing; the second
    // test only keeps that refusal from being answered with another.
    if (!mGame.heard(sound) || mClip->currentFrame() == RepeatGame::kRefusal)
        return;
    innerClip(*mClip).speedUp(kShakeFps, kShakeSeconds, TimelineMovie::kDefaultFps);
    mGame.refuse();
}

/// It grows bored again after that while, in place of the wait pending.
void GreyParrot::boredIn(double seconds) {
    // mBoredom holds the one wait pending. Were it not replaced, an older timer could set mBored
    // before these seconds are up.
    mBored = false;
    mBoredom.replace(after(seconds, [this] { mBored = true; }));
}

void GreyParrot::loudIfBored(std::string_view family, int variants) const {
    if (mBored)
        sounds().playSoundVariation(family, variants, assets().getSoundGroupVolumeByName(kAnimalGroup));
}

} // namespace q3::jungle
