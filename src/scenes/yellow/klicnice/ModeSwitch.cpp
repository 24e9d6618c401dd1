#include "scenes/yellow/klicnice/ModeSwitch.h"

#include "scenes/kit/Kit.h"
#include "scenes/yellow/klicnice/Antennae.h"
#include "scenes/yellow/klicnice/Chamber.h"
#include "scenes/yellow/klicnice/JingJang.h"
#include "scenes/yellow/klicnice/Layout.h"
#include "state/States.h"

namespace q3::klicnice {

namespace {

using Set = TwinFade::Set;

/// A beetle clip's first frame is the sleeping one; its second delivers the beetle's named parts.
constexpr int kAsleep = 1;
constexpr int kAwake = 2;
// The stages of each change, in seconds.
constexpr double kPsychoIn = 6.5;
constexpr double kNormalOut = 1;
constexpr double kNormalIn = 1.5;
constexpr double kPsychoOut = 4.5;

void wakeBeetles(Chamber& chamber, Set set) {
    for (const int beetle : {1, 2})
        chamber.beetle(set, beetle).gotoAndStop(kAwake);
}

void putBeetlesToSleep(Chamber& chamber, Set set) {
    for (const int beetle : {1, 2}) {
        TimelineMovie& clip = chamber.beetle(set, beetle);
        clip.stopAll();
        clip.gotoAndStop(kAsleep);
    }
}

void playTrills() {
    sounds().playSoundVariation("Klicnice/Tyk/TykTrLv", 1);
    sounds().playSoundVariation("Klicnice/Tyk/TykTrRv", 1);
}

bool psychoMode() {
    return states().Klicnice.isPsychoMode;
}

} // namespace

ModeSwitch::ModeSwitch(ScriptedScene& scene, Chamber& chamber, Antennae& antennae, JingJang& jing)
    : Feature(scene), mChamber(chamber), mAntennae(antennae), mJing(jing) {
    // Each mode's music comes again whenever it ends in that mode; the change back to normal starts none.
    onMusicEnd([](std::string_view name) {
        if (name == kNormalMusic && !psychoMode())
            music().playMusic(kNormalMusic);
        else if (name == kPsychoMusic && psychoMode())
            music().playMusic(kPsychoMusic);
    });
}

void ModeSwitch::enter() {
    if (psychoMode())
        enterPsycho();
    else
        enterNormal();
}

/// The psycho pictures lie over the plain ones, which stay opaque, all but the sleeping beetles.
void ModeSwitch::enterPsycho() {
    mChamber.lights().start();
    wakeBeetles(mChamber, Set::Psycho);
    for (const int beetle : {1, 2})
        mChamber.beetle(Set::Normal, beetle).setAlpha(0);
    mAntennae.showAllPsycho(Twang::Idle);
    if (music().currentMusicName() != kPsychoMusic)
        music().playMusic(kPsychoMusic);
    mJing.take();
}

void ModeSwitch::enterNormal() {
    wakeBeetles(mChamber, Set::Normal);
    for (const int beetle : {1, 2})
        mChamber.beetle(Set::Psycho, beetle).setAlpha(0);
    mChamber.psychoBackground().setAlpha(0);
}

void ModeSwitch::changeMode() {
    if (psychoMode())
        toNormal();
    else
        toPsycho();
}

/// 1.5 s for the plain pictures to come in, then 4.5 s for the psycho ones to go; no music starts.
void ModeSwitch::toNormal() {
    mAntennae.tune().setPosition(Tune::kSwitchingBack);
    const TwinFade::Stage in{kNormalIn, Ease::In, [this](double alpha) { setHoleAlpha(false, alpha); }};
    const TwinFade::Stage out{kPsychoOut, Ease::Out, [this](double alpha) {
                                  setHoleAlpha(true, alpha);
                                  if (mJing.touchable())
                                      mJing.setAlpha(alpha);
                              }};
    mChamber.fade().change(Set::Normal, in, out, [this] { onRemovePsychoComplete(); });
    states().Klicnice.isPsychoMode = false;
    music().stopMusic(3.5);
    mAntennae.takeHotspotsOut();
    mAntennae.showAllPsycho(Twang::Finale);
    wakeBeetles(mChamber, Set::Normal);
    mAntennae.showAllNormal(Twang::Finale);
    sounds().playSound("Klicnice/TykTrilkovaniMagic");
    mJing.setUntouchable();
    global().autosave(Autosave::Forced);
}

/// 6.5 s for the psycho pictures to come in, then 1 s for the plain ones to go, and the psycho music.
void ModeSwitch::toPsycho() {
    const TwinFade::Stage in{kPsychoIn, Ease::In, [this](double alpha) {
                                 setHoleAlpha(true, alpha);
                                 mJing.setAlpha(alpha);
                             }};
    const TwinFade::Stage out{kNormalOut, Ease::Out, [this](double) { setHoleAlpha(false, 0); }};
    mChamber.fade().change(Set::Psycho, in, out, [this] { onRemoveNormalComplete(); });
    states().Klicnice.isPsychoMode = true;
    mJing.giveForFade();
    if (!mChamber.normalHole().empty())
        mChamber.psychoHole().show("HolePsycho", {kHolePlace}).stop();
    mAntennae.takeHotspotsOut();
    wakeBeetles(mChamber, Set::Psycho);
    mAntennae.showAllPsycho(Twang::Finale);
    mChamber.lights().start();
    music().stopMusic(2);
    mChamber.fade().setAlpha(Set::Psycho, 0);
    setHoleAlpha(true, 0);
    mJing.setAlpha(0);
    global().autosave(Autosave::Forced);
}

void ModeSwitch::onRemoveNormalComplete() {
    mAntennae.showAllPsycho(Twang::Shake);
    playTrills();
    mAntennae.setHotspotsEnabled(true);
    mAntennae.tune().reset();
    mAntennae.settleWings();
    putBeetlesToSleep(mChamber, Set::Normal);
    mChamber.normalHole().clear();
    music().playMusic(kPsychoMusic);
}

void ModeSwitch::onRemovePsychoComplete() {
    mAntennae.showAllNormal(Twang::Shake);
    mAntennae.setHotspotsEnabled(true);
    mAntennae.tune().reset();
    mJing.removeJing();
    putBeetlesToSleep(mChamber, Set::Psycho);
    mChamber.lights().stop();
}

void ModeSwitch::setHoleAlpha(bool psychoHole, double alpha) {
    const ClipSlot& hole = psychoHole ? mChamber.psychoHole() : mChamber.normalHole();
    if (!hole.empty())
        hole.childAt(0)->setAlpha(alpha);
}

} // namespace q3::klicnice
