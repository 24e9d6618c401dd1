/*
 * Keeps the picker busy on his stump in a loop: a cleaning clip plays, its end label puts the
 * mushroom away, and with free hands he chooses what comes next. Others cut a cleaning short
 * through ukonciCisteni(), and their wishes are met only once his hands are free.
 */
#include "scenes/home/houbar/Cleaning.h"

#include "scenes/home/houbar/Knife.h"
#include "scenes/home/houbar/Layout.h"
#include "scenes/home/houbar/Picker.h"
#include "scenes/home/houbar/Stump.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::houbar {

namespace {

constexpr int kCleanings = 3;

} // namespace

Cleaning::Cleaning(ScriptedScene& scene) : Feature(scene) {
    onLabel("MuzeVracet", [this] { mMuzeVracet = true; });
    for (int cleaning = 1; cleaning <= kCleanings; ++cleaning)
        onLabel(fmt::format("Ocistil{}", cleaning), [this, cleaning] { putAway(cleaning); });
    onLabel("MuzeCistit", [this] { onHandsFree(); });
    onLabel("KartyVyndany", [this] {
        if (gnome().isStandingAt(kStumpPlace))
            sensors().enableSensor("ParezKarty");
        feature<Stump>().cards->setVisible(true);
        record().kartyNaParezu = true;
        takeNextMushroom();
    });
}

void Cleaning::takeNextMushroom() {
    // Gives 1 to 3, since 0 is kept for empty hands.
    mCisti = 1 + rng().below(kCleanings);
    feature<Picker>().showOnStump(fmt::format("HoubarCisti{}", mCisti));
}

void Cleaning::ukonciCisteni() {
    if (!mMuzeVracet || mCisti == 0)
        return;
    // Without cards on the stump, an interruption means he brings them out next.
    if (!record().kartyNaParezu)
        mUkazKarty = true;
    putAway(mCisti);
}

void Cleaning::putAway(int cleaning) {
    feature<Picker>().replaceHoubarAnim(fmt::format("HoubarVraci{}", cleaning));
}

void Cleaning::onHandsFree() {
    mCisti = 0;
    // Taking the flag also clears it, so the cards come out once; they go before the green card.
    if (std::exchange(mUkazKarty, false))
        feature<Picker>().replaceHoubarAnim("HoubarVytahujeKarty");
    else if (feature<Stump>().greenCard->visible())
        feature<Knife>().acceptGreenCard();
    else
        takeNextMushroom();
}

} // namespace q3::houbar
