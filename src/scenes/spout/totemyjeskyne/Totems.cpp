#include "scenes/spout/totemyjeskyne/Totems.h"

#include "game/core/camera/Camera.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

#include <algorithm>

namespace q3::totemyjeskyne {

namespace {

constexpr Point kWheelAt{628.1, 577.4};
constexpr int kWheelUnsolved = 1;
constexpr int kWheelSolved = 2;
constexpr std::string_view kLaughingTune = "TotemyJeskyne/MikroSmejiciTotem";
/// The same tune again, after it has played once since the landing.
constexpr std::string_view kLaughingEcho = "TotemyJeskyne/MikroSmejiciEcho";
constexpr double kMusicFade = 3.5;

} // namespace

Totems::Totems(ScriptedScene& scene) : Feature(scene) {
    for (int pole = 0; pole < kPoles; ++pole)
        mPoles.at(static_cast<std::size_t>(pole)) = &scene.add<Pole>(pole, [this] { onTotemReleased(); });
    bLanovka = solved();
    onLabel("KoloEnd", [this] {
        setPoleHotspotsEnabled(true);
        animKolo->gotoAndStop(animKolo->currentFrame() == kWheelUnsolved ? kWheelSolved : kWheelUnsolved);
    });
}

void Totems::buildWheel(Container& layer) {
    animKolo = scene().addAnimation(layer, "Kolo", kWheelAt).cast<TimelineMovie>();
    animKolo->gotoAndStop(bLanovka ? kWheelSolved : kWheelUnsolved);
}

void Totems::buildPoles(Container& layer) {
    for (Pole* pole : mPoles)
        pole->build(layer);
}

bool Totems::solved() const {
    for (int pole = 0; pole < kPoles; ++pole)
        if (mPoles.at(static_cast<std::size_t>(pole))->notch() !=
            kSolvedNotches.at(static_cast<std::size_t>(pole)))
            return false;
    return true;
}

/// The check waits for the last finger to let go, and so does the player's camera. The heights are saved at
/// once, so that a game closed before the gnome next walks or idles finds the poles where they were left.
void Totems::onTotemReleased() {
    if (std::ranges::any_of(mPoles, [](const Pole* pole) { return pole->held(); }))
        return;
    camera().setZoomEnabled(true);
    const bool nowSolved = solved();
    if (nowSolved)
        celebrate();
    if (nowSolved != bLanovka) {
        bLanovka = nowSolved;
        turnWheel();
    }
    global().autosave(Autosave::Forced);
}

void Totems::celebrate() {
    gnome().radost();
    if (music().currentMusicName() != kLaughingTune)
        music().stopMusic(kMusicFade);
    StatesTotemy& record = states().Totemy;
    music().playMusic(record.microHudba ? kLaughingEcho : kLaughingTune);
    record.microHudba = true;
}

/// The poles stay locked until the turn is over.
void Totems::turnWheel() {
    innerClip(*animKolo).play();
    setPoleHotspotsEnabled(false);
}

void Totems::setPoleHotspotsEnabled(bool enabled) {
    for (const Pole* pole : mPoles)
        sensors().setSensorEnabled(pole->row().hotspot, enabled);
}

} // namespace q3::totemyjeskyne
