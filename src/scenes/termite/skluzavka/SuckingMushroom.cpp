/*
 * Runs the mushroom's sucking cycle from labels that clips send. SaniStart begins a suck, SaciB
 * catches a gnome on the platform, SaciC repeats the suck or ends it, and SaciD puts the mushroom
 * back to idle. bSaje says that a suck is under way, and animNasaty is set while the double hangs
 * there; together they decide whether the suck may end. A touch on the hotspot pulls him through,
 * and later labels fade to the Jungle scene and clear the double.
 */
#include "scenes/termite/skluzavka/SuckingMushroom.h"

#include "engine/core/Log.h"
#include "engine/input/TouchEvent.h"
#include "game/core/camera/Camera.h"
#include "scenes/kit/GnomeDouble.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Placement.h"

namespace q3::skluzavka {

namespace {

// The first three are frames of the mushroom's clip, the last two frames of the double's clip, so
// equal numbers here mean different pictures.
constexpr int kIdle = 1;
constexpr int kSucking = 2;
constexpr int kStopping = 3;
constexpr int kHanging = 2;
constexpr int kPulledThrough = 3;

constexpr Point kCaughtAt{1160.4, 441.05};
constexpr std::string_view kHotspot = "Saci";
constexpr std::string_view kPump = "Skluzavka/HoubasaciNasos13";
constexpr std::string_view kPumpLoop = "Skluzavka/HoubasaciNasosLoop02";
constexpr std::string_view kGasp = "Skluzavka/SkretLekBig01v";
constexpr int kGaspVariants = 4;
constexpr double kGaspChance = 0.2;
constexpr double kPumpFade = 2;
constexpr double kPumpStop = 0.4;
constexpr double kLeaveSeconds = 1.5;

constexpr Shot kWideSuckShot{-0.927536231884058, -0.24045170134810578, 0.04};
constexpr Shot kSuckShot{-0.9130434782608695, -0.14, 0.30666666666666664};
constexpr Shot kCaughtShot{-0.3561347449803651, -0.9999997152476824, 0.4999999999999991};
constexpr Shot kPullShot{-0.927536231884058, 1, 0};
constexpr double kSuckSlowness = 3;
constexpr double kStartPeak = 50;
constexpr double kStartSeconds = 1.5;
constexpr double kStartFps = 30;

} // namespace

SuckingMushroom::SuckingMushroom(ScriptedScene& scene, Clips& clips, GnomeDouble& gnomeDouble)
    : Feature(scene), mClips(clips), mDouble(gnomeDouble) {
    onLabel("SaniStart", [this] { start(); });
    // The sender goes back to its first frame until start() sets bSaje, so it gets past this label
    // only during a suck.
    onLabel("SaciA", [this](DisplayObject& sender) {
        if (auto* movie = asMovie(&sender); movie && !bSaje)
            movie->gotoAndPlay(1);
    });
    onLabel("SaciB", [this] { suckAtPlatform(); });
    onLabel("SaciC", [this](DisplayObject& sender) { stopSucking(sender); });
    onLabel("SaciD", [this] {
        if (TimelineMovie* mushroom = placed(mClips.suckingMushroom, "HoubaSaci"))
            mushroom->gotoAndStop(kIdle);
    });
    onLabel("sndNasos", [this] { chNasos = sounds().playSound(kPump); });
    // The label can come again while the loop runs, and then nothing is restarted. The first time,
    // the starting sound fades out over the same 2 seconds that the loop is given to come in.
    onLabel("sndSaciLoop", [this] {
        if (atmoLoops().isAtmoLoop(kPumpLoop))
            return;
        sounds().stopChannel(chNasos, kPumpFade);
        chNasos = nullptr;
        atmoLoops().playAtmoLoop(kPumpLoop, 1, kPumpFade);
    });
    onLabel("Nasaty", [this] {
        sensors().enableSensor(kHotspot);
        if (animNasaty)
            animNasaty->gotoAndStop(kHanging);
    });
    onLabel("SkretVysi", [] {
        if (rng().next() < kGaspChance)
            sounds().playSoundVariation(kGasp, kGaspVariants, 0.7 + 0.3 * rng().next());
    });
    onLabel("Mizi", [] {
        atmoLoops().stopAtmoLoop(kAtmosphere, kLeaveSeconds);
        global().zatmeni(Fade::ToBlack, kLeaveSeconds, "Jungle", "Skluzavka");
    });
    // Clearing animNasaty together with the double lets catchGnome() work again and lets
    // stopSucking() end the suck.
    onLabel("Odsaty", [this] {
        mDouble.clear();
        animNasaty = nullptr;
    });
    onRelease(kHotspot, [this] { pullThrough(); });
    onDispose([this] {
        sounds().stopChannel(chNasos);
        chNasos = nullptr;
    });
}

// Reads the clip's frame and not bSaje, which start() sets earlier: between SaniStart and SaciB a
// suck is under way while this can still be false.
bool SuckingMushroom::sucking() const {
    return mClips.suckingMushroom && mClips.suckingMushroom->currentFrame() == kSucking;
}

void SuckingMushroom::catchArriving() {
    catchGnome(kCaughtShot);
}

void SuckingMushroom::start() {
    const bool wide = camera().fit.isWide;
    camera().focusTo(wide ? kWideSuckShot : kSuckShot);
    camera().setFocusAC(kSuckSlowness);
    bSaje = true;
    if (TimelineMovie* mushroom = placed(mClips.suckingMushroom, "HoubaSaci");
        mushroom && mushroom->currentFrame() == kIdle)
        if (TimelineMovie* idle = firstMovie(mushroom, "HoubaSaci"))
            idle->speedUp(kStartPeak, kStartSeconds, kStartFps);
}

/// At the height of its breath it catches him on the platform.
void SuckingMushroom::suckAtPlatform() {
    if (gnome().positionId() == kPlatform)
        catchGnome(camera().fit.isWide ? kWideSuckShot : kCaughtShot);
    if (TimelineMovie* mushroom = placed(mClips.suckingMushroom, "HoubaSaci"))
        mushroom->gotoAndStop(kSucking);
}

/// It sucks on while he hangs in it, and otherwise calms down.
void SuckingMushroom::stopSucking(DisplayObject& sender) {
    // With nobody hanging the suck ends here. Otherwise bSaje stays set, the sender is replayed
    // from frame 1 and the pump loop is left running.
    if (!animNasaty)
        bSaje = false;
    if (bSaje) {
        if (auto* movie = asMovie(&sender))
            movie->gotoAndPlay(1);
        return;
    }
    if (TimelineMovie* mushroom = placed(mClips.suckingMushroom, "HoubaSaci"))
        mushroom->gotoAndStop(kStopping);
    stopPump(kPumpStop);
}

void SuckingMushroom::catchGnome(const Shot& shot) {
    // A second catch while he hangs would ask for another double and move the camera, so it is
    // ignored.
    if (animNasaty)
        return;
    animNasaty = &mDouble.standIn("Q3Nasaty", {.at = kCaughtAt});
    camera().setZoomEnabled(false);
    camera().focusTo(shot);
}

void SuckingMushroom::pullThrough() {
    if (!camera().fit.isWide)
        camera().focusTo(kPullShot);
    if (animNasaty)
        animNasaty->gotoAndStop(kPulledThrough);
    sensors().disableSensor(kHotspot);
    if (TimelineMovie* mushroom = placed(mClips.suckingMushroom, "HoubaSaci"))
        mushroom->gotoAndStop(kStopping);
    stopPump(kPumpStop);
    // The starting sound may still be playing if the loop has not taken over yet, so it is stopped
    // as well.
    sounds().stopChannel(chNasos, kPumpStop);
    chNasos = nullptr;
}

void SuckingMushroom::stopPump(double seconds) {
    atmoLoops().stopAtmoLoop(kPumpLoop, seconds);
}

} // namespace q3::skluzavka
