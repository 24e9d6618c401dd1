/*
 * Drives the monk's clip as a small state machine: a label at the end of a pose calls a handler
 * here, which jumps to the frame of the next pose. Other features don't break into a running pose.
 * They set a flag, which onBreath() or onLookEnded() reads at the next label, and a change of clip
 * speed shortens the wait. The whistle and the volume of his sound group follow the gnome's
 * distance.
 */
#include "scenes/space/hlidac/Monk.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/hlidac/Layout.h"
#include "scenes/space/hlidac/Story.h"
#include "scenes/space/hlidac/Vessel.h"
#include "state/States.h"

#include <algorithm>
#include <cmath>

namespace q3::hlidac {

namespace {

constexpr int kVariations = 4;
constexpr double kWhistleX = 1010; ///< in his clip; also how far the whistle carries
constexpr double kMonkX = 1195;

} // namespace

Monk::Monk(ScriptedScene& scene) : Feature(scene) {
    onPlaced("Hlidac", [this](TimelineMovie& clip) {
        mClip = clip;
        if (states().Hlidac.dalSem)
            show(Resting);
    });

    onLeave({"P6", "P8"}, [this](int next) {
        if (next != kBeforeMonk)
            return;
        mKoukat = mKoukatFirst = true;
        // Frames below TurningToLook are the sitting ones, the poses that end in a breath and have
        // yet to notice the gnome.
        if (mClip->currentFrame() < TurningToLook)
            hurry(3);
    });
    onEnter("P7", [] { gnome().requirePoseDirection = kLeft; });
    onLeave("P7", [this] { onGnomeLeft(); });
    onAnyEnter([this](std::string_view) { mixHisSounds(); });

    onLabel("HDech", [this] { onBreath(); });
    onLabel("HKouka", [this] { onLookEnded(); });
    onLabel("HDomluvil", [this] { show(DoneTelling); });
    onLabel("HTruhla", [this] { rest(); });
    onLabel("sndPisk", [this] { whistle(); });
    onRelease("Mnich2", [] { gnome().nevi(); });
}

Monk::~Monk() = default;

void Monk::show(Pose pose) {
    mClip->jumpToFrame(pose);
}

void Monk::enableHotspot() {
    sensors().enableSensor(states().Hlidac.dalSem ? "Mnich2" : "Mnich");
}

void Monk::noticeGnome() {
    mKoukat = mKoukatFirst = true;
    show(TurningToLook);
}

void Monk::askForStory() {
    // A gnome who left and turned back on the way has come unnoticed, and would wait for ever.
    mVypravet = mKoukat = true;
    innerClip(*mClip).speedUp(25, 3, 60);
}

void Monk::rest() {
    sounds().stopChannel(std::exchange(mWhistle, {}), 0.6);
    showOneOf(Resting);
}

void Monk::onBreath() {
    // The seed goes before a look, so a wish to look waits while he is being given it.
    if (mDavaSem)
        return scene().onWPAction(kBeforeMonk, "DavaSem");
    if (!mKoukat)
        return showOneOf(Sitting);
    show(TurningToLook);
    // The flag is used up here, so the sound comes once for an approach, while later breaths turn
    // him silently.
    if (std::exchange(mKoukatFirst, false))
        sounds().playSoundVariation("Hlidac/MnichKuk01v", 1);
}

void Monk::onLookEnded() {
    // Clearing the wish as it is read keeps the next look from beginning the story again.
    if (std::exchange(mVypravet, false))
        feature<Story>().begin();
    else
        show(mKoukat ? Looking : LookingAway);
}

void Monk::onGnomeLeft() {
    feature<Story>().loseListener();
    mKoukat = mKoukatFirst = false;
    if (mClip->currentFrame() == Looking)
        hurry(3);
    else if (mClip->currentFrame() == Telling)
        hurry(6);
}

/// His pose runs faster, and slows to its own pace again in that time.
void Monk::hurry(double seconds) {
    innerClip(*mClip).speedUp(60, seconds, 25);
}

void Monk::whistle() {
    sounds().stopChannel(std::exchange(mWhistle, {}), 0.2);
    const double distance = std::abs(gnome().getPosition(*mClip).x - kWhistleX);
    // At full dechVolume a gnome right at kWhistleX hears 1, one 505 away hears (1010 - 505) /
    // 1010 = 0.5, and from 1010 on the result is zero or negative and no whistle starts.
    const double volume = feature<Vessel>().dechVolume * (kWhistleX - distance) / kWhistleX;
    if (volume > 0)
        mWhistle = sounds().playSoundVariation("Hlidac/MnichPiska01v", 5, volume);
}

void Monk::mixHisSounds() {
    const double x = gnome().instance()->x();
    // The test of x guards the division. At x = 1195 the volume is 1, at 2390 it is 1 - 1195 /
    // 2390 = 0.5, and at 597.5 it would be 0, so the floor of 0.1 holds.
    if (mClip->currentFrame() < TakingSeed && gnome().parent() == scene().animSkretLayer() && x > 0)
        assets().setSoundGroupVolume("H", std::max(0.1, 1 - std::abs((kMonkX - x) / x)));
}

void Monk::showOneOf(Pose first) {
    // The variations must lie on consecutive frames: from Resting this picks 13 to 16.
    mClip->jumpToFrame(first + rng().below(kVariations));
}

} // namespace q3::hlidac
