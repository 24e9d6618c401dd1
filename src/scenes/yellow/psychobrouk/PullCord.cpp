/*
 * Lets the player drag a cord that hangs from a lever, and turns the corridor valve when a pull
 * takes the lever down. Moves of the hold pose the cord and the lever; letting go sets rest
 * targets that a frame task eases toward. A delayed step then flips chodbaNahoru in the shared
 * state, and a later one shows a puff of air for the new direction. build must come before a touch
 * or a puff, since both use its containers.
 */
#include "scenes/yellow/psychobrouk/PullCord.h"

#include "scenes/kit/Kit.h"
#include "scenes/yellow/TwinFade.h"
#include "scenes/yellow/psychobrouk/CordGauge.h"
#include "scenes/yellow/psychobrouk/Layout.h"
#include "scenes/yellow/psychobrouk/Scenery.h"
#include "state/States.h"

namespace q3::psychobrouk {

namespace {

using Set = yellow::TwinFade::Set;

constexpr Point kLeverAt{274, 280};
constexpr Point kLeverPivot{218, 55};
constexpr Point kCordPivot{17, 2};
constexpr Hotspot kCordHotspot{"Tahlo", {-11, 66, 52, 58}, Cursor::Button, Disabled};
constexpr Shot kLeverView{-0.7804347826086957, 1, 0.28800000000000026};
constexpr double kLookSpring = 2;
constexpr double kBackSpring = 1;
constexpr double kReleaseMs = 800;
constexpr double kPuffMs = 1200;
constexpr double kSpringShare = 0.1;
constexpr double kPuffFps = 40;

auto& record() {
    return states().Psychobrouk;
}

/// Where the air comes out, by the way the valve now points.
struct Puff {
    std::string_view clip;
    Point at;
    std::string_view sound;
};

constexpr Puff kUpperPuff{"VyfukNahore", {1427.4, 9}, "Psychobrouk/TahloPruvanHorni05v"};
constexpr Puff kLowerPuff{"VyfukDole", {1311, 434}, "Psychobrouk/TahloPruvanDolni06v"};

} // namespace

PullCord::PullCord(ScriptedScene& scene, Scenery& scenery)
    : Feature(scene), mScenery(scenery), mHold(scene, "Tahlo",
                                               {.grab = [this] { grab(); },
                                                .move = [this](const Touch& touch) { move(touch); },
                                                .letGo = [this] { onReleaseTahlo(); }}) {
    // Gives back the zoom and the gnome that onReleaseTahlo locks after a lever-down pull.
    onLabel("ZpetNaTahlo", [this] {
        camera().setZoomEnabled(true);
        gnome().setEnabled(true);
        camera().focusTo(kCordView);
        camera().setFocusAC(kBackSpring);
    });
    onDispose([this] {
        mSpring.cancel();
        mReleaseTimer.cancel();
        mPuffTimer.cancel();
        mPuff->clear();
        discard(mLever);
    });
}

PullCord::~PullCord() = default;

void PullCord::build(Container& layer) {
    mLayer = layer;
    mLever = layer.emplaceChild<Container>();
    mLever->setPivot(kLeverPivot);
    mLever->setPosition(kLeverAt);
    mCord = mLever->emplaceChild<Container>();
    mCord->setPivot(kCordPivot);
    mCord->setPosition(CordGauge::kTop);
    // Joining Scenery's twin sets makes the cord and the lever take part in the trance fade.
    auto& twins = mScenery.twins();
    twins.members(Set::Normal).push_back(addImage(*mCord, "Psychobrouk/PsychobroukStred/Splachovac"));
    twins.members(Set::Psycho).push_back(addImage(*mCord, "Psychobrouk/PsychobroukStred/PsychoSplachovac"));
    scene().addHotspot(*mCord, kCordHotspot);
    twins.members(Set::Normal).push_back(addImage(*mLever, "Psychobrouk/PsychobroukStred/Paka"));
    twins.members(Set::Psycho).push_back(addImage(*mLever, "Psychobrouk/PsychobroukStred/PsychoPaka"));
}

void PullCord::grab() {
    camera().disableZoomImmediate();
    mSpring.cancel();
}

void PullCord::move(const Touch& touch) {
    const CordReading reading = CordGauge::read(touch.locationIn(*mLever));
    // mPakaDole keeps the sound to once a pull and tells onReleaseTahlo that the pull counts; it
    // is cleared there.
    if (reading.leverDown && !mPakaDole) {
        sounds().playSound(record().chodbaNahoru ? "Psychobrouk/TahloNahoru01" : "Psychobrouk/TahloDolu01");
        mPakaDole = true;
    }
    if (reading.leverRotation) {
        mPakaRotation = *reading.leverRotation;
        // The lever only goes further down while the cord is pulled.
        if (mPakaRotation < mLever->rotation())
            mLever->setRotation(mPakaRotation);
    }
    // Letting go resets the rest targets, so the method has to return here; going on would
    // overwrite them with this reading.
    if (reading.slips)
        return mHold.release(); // which lets go of it
    mTahloScale = reading.scaleY;
    mTahloRotation = reading.rotation;
    mCord->setScaleY(mTahloScale);
    mCord->setRotation(mTahloRotation);
}

void PullCord::onReleaseTahlo() {
    // These are the targets of springBack, which would otherwise hold the last pulled pose.
    mTahloRotation = 0;
    mTahloScale = 1;
    mPakaRotation = 0;
    mSpring.replace(onFrame([this] { springBack(); }));
    if (mPakaDole) {
        mReleaseTimer.replace(afterMs(kReleaseMs, [this] { onTahloReleased(true); }));
        gnome().setEnabled(false);
        camera().setZoomEnabled(false);
        camera().focusTo(kLeverView);
        camera().setFocusAC(kLookSpring);
        mPakaDole = false;
    } else if (!mReleaseTimer.active()) {
        // A light pull soon after a lever-down one leaves the pending timer alone; replacing it
        // would lose the turn of the valve.
        mReleaseTimer.replace(afterMs(kReleaseMs, [this] { onTahloReleased(false); }));
    }
}

void PullCord::onTahloReleased(bool leverDown) {
    mReleaseTimer.cancel();
    if (leverDown) {
        // The sound goes by the old direction, so the flip comes after it; the puff, 1.2 seconds
        // later, reads the new one.
        sounds().playSound(record().chodbaNahoru ? "Psychobrouk/TahloSun05" : "Psychobrouk/TahloSun06");
        mPuffTimer.replace(afterMs(kPuffMs, [this] { onVyfukAnim(); }));
        record().chodbaNahoru = !record().chodbaNahoru;
    }
    mSpring.cancel();
}

void PullCord::onVyfukAnim() {
    const Puff& puff = record().chodbaNahoru ? kUpperPuff : kLowerPuff;
    mLayer->addChild(mPuff);
    mPuff->show(puff.clip, {puff.at}).setFps(kPuffFps);
    sounds().playSoundVariation(puff.sound, 1);
}

// Closes a tenth of the gap on each call: a cord scale of 2 goes to 1.9, then to 1.81. At 60
// frames a second, the 800 ms until onTahloReleased stops it leave about 0.6 percent of the gap.
void PullCord::springBack() {
    const auto toward = [](double value, double target) { return value + (target - value) * kSpringShare; };
    mCord->setRotation(toward(mCord->rotation(), mTahloRotation));
    mCord->setScaleY(toward(mCord->scaleY(), mTahloScale));
    mLever->setRotation(toward(mLever->rotation(), mPakaRotation));
}

} // namespace q3::psychobrouk
