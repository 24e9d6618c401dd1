/*
 * Takes the spirits through one visit, from their appearance to the tidying up. come() shows them
 * and offers the heads if the gnome is at his place, dance() starts the song, and the label
 * TanecEnd leads to onDanceEnd(), which counts the dance and starts the growth. If the gnome
 * leaves P10 while they are shown, they fade out instead. Both ways end in remove(), which gives
 * the gnome, the zoom and the inventory back.
 */
#include "scenes/home/houbar/Spirits.h"

#include "scenes/home/houbar/Growth.h"
#include "scenes/home/houbar/Heads.h"
#include "scenes/home/houbar/Layout.h"
#include "scenes/home/houbar/PullingHint.h"
#include "scenes/home/houbar/Search.h"
#include "scenes/home/houbar/SpiritSpot.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::houbar {

namespace {

constexpr SpiritLook kLook{
    .spirit = {{150, 450}}, .trail = {.at = {822, -95}, .scale = 2.0 / 3, .alpha = 0.9}, .upScale = 1.5};
constexpr int kSongs = 3;
constexpr int kDancesForAchievement = 3;

} // namespace

Spirits::Spirits(ScriptedScene& scene, Container& layer) : Feature(scene), mLayer(layer), mSpirit(scene) {
    onLabel("TanecFade", [this] {
        animate(mSpirit.trail(), 1).alpha(0);
        gnome().iKoukaNahoruPrefered = Gaze::Ahead;
    });
    onLabel("TanecEnd", [this] { onDanceEnd(); });
    onLeave("P10", [this] { onGnomeLeaves(); });
    onDispose([this] { sounds().stopChannel(mChannelZpev, 1.5); });
}

void Spirits::come() {
    gnome().noIdle = true;
    gnome().iKoukaNahoruPrefered = Gaze::Up;
    mSpirit.show(mLayer, "Podhoubi", kLook);
    sounds().playSound("Houbar/HoubaVykrik10");
    if (gnome().positionId() == kSpiritPlace)
        feature<Heads>().offer();
    else
        fadeOut();
    feature<PullingHint>().showAfter(4);
}

void Spirits::dance() {
    gnome().setEnabled(false);
    gnome().iKoukaNahoruPrefered = Gaze::Ahead;
    gnome().noIdle = false;
    music().stopMusic();
    // The count rises only when a dance ends, so 0, 1 and 2 finished dances give songs 1, 2 and 3,
    // and the fourth dance starts again at song 1.
    mChannelZpev = sounds().playSound(
        fmt::format("Houbar/05HoubickyAnimace{}", 1 + record().pocetVyvolaniDuchu % kSongs));
}

void Spirits::onDanceEnd() {
    if (music().currentMusicName() != kMusic)
        music().playMusic(kMusic);
    else
        music().volumeMusic(1, 66);

    SpiritSpot& spot = feature<SpiritSpot>();
    // Allowed before grow() and asked again after it, so a growth that forbids the call also keeps
    // the flute from glowing.
    spot.isDuchPossible = true;
    ++record().pocetVyvolaniDuchu;
    feature<Growth>().grow();
    if (spot.isDuchPossible && gnome().WPCurrentId() == kSpiritPlace) {
        fletna().setGlow();
        spot.markIfReached();
    }

    // The count is already raised here and the test is for equality, so the third dance earns the
    // achievement and a fourth brings just the gnome's joy.
    if (record().pocetVyvolaniDuchu == kDancesForAchievement)
        global().addAchievement("Houby", mLayer, {1105, 255}, {1105, 121});
    else
        gnome().radost();
    remove();
}

void Spirits::onGnomeLeaves() {
    gnome().noIdle = false;
    if (!shown())
        return;
    sounds().playSound("Houbar/HoubyPredcasnyOdchod");
    fadeOut();
    feature<Heads>().withdraw();
}

void Spirits::fadeOut() {
    feature<Search>().carryOn();
    camera().setZoomEnabled(true);
    // remove() waits for this fade, so the place is not reopened while the trail is still fading.
    mFade.replace(animate(mSpirit.trail(), 1.5).alpha(0).ease(Ease::Out).then([this] { remove(); }));
    sounds().volumeChannel(mChannelZpev, 0, 2);
    feature<PullingHint>().cancel();
}

void Spirits::remove() {
    feature<PullingHint>().cancel();
    feature<Heads>().forget();
    mSpirit.remove();
    feature<SpiritSpot>().reopen();
    // Also after a dance that began just as he set off, and so never reaches its end.
    gnome().setEnabled(true);
    gnome().noIdle = false;
    gnome().iKoukaNahoruPrefered = Gaze::Ahead;
    camera().setZoomEnabled(true);
    inventory().show(Motion::Animated, Showing::Forced);
}

} // namespace q3::houbar
