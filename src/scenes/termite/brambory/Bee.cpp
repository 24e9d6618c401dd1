/*
 * Flies the bee from perch to perch as a chain of clips, each named by where it starts and ends.
 * replaceCmelakAnim picks the next clip and holds it on its first frame; a timer or a tap lets it
 * go through onCmelakLet, and the clip's landing label leads back to the choice. The saved record
 * runs ahead of the picture: it holds the flight's goal, while currentCmelPos holds its start.
 */
#include "scenes/termite/brambory/Bee.h"

#include "game/core/camera/Camera.h"
#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/brambory/Soundtrack.h"
#include "scenes/termite/brambory/Tubers.h"
#include "state/States.h"

#include <fmt/format.h>

namespace q3::brambory {

namespace {

constexpr int kPerches = 4;
/// The way out, at tuber H.
constexpr int kWayOut = 5;
/// Crawling out, or gone.
constexpr int kFree = 6;

constexpr std::string_view kBuzz = "Brambory/CmelLoop";
constexpr double kBuzzFadeSeconds = 1;
constexpr double kLandedFadeSeconds = 0.5;
constexpr double kBuzzToWayOut = 0.6;
constexpr double kBuzzGoneSeconds = 4.2;

// It sits still for 6 to 16 s, and flies at 30 to 50 frames a second.
constexpr double kLeastRest = 6;
constexpr double kRestSpread = 10;
constexpr double kLeastFps = 30;
constexpr double kFpsSpread = 20;

/// The camera looks up at the way out while the bee goes.
constexpr Shot kWayOutShot{0.3164988695374301, 0.5830530153605092, 0.5};
constexpr double kEscapePanSlowness = 5;
constexpr double kEscapeZoomSlowness = 7;
constexpr double kZoomSlownessAfter = 6;

constexpr std::string_view kPerchHotspots[] = {"Cm1", "Cm2", "Cm3", "Cm4"};

std::string perchHotspot(int perch) {
    return fmt::format("Cm{}", perch);
}

bool hAtTop() {
    return states().Brambory.H == 1;
}

} // namespace

Bee::Bee(ScriptedScene& scene, ClipSlot& holder) : Feature(scene), sprCmelak(holder) {
    for (const std::string_view perch : kPerchHotspots)
        onPress(perch, [this, perch] {
            sensors().disableSensor(perch);
            onCmelakLet();
        });
    onLabel({"NaP1", "NaP2", "NaP3", "NaP4", "NaP5"}, [this] { land(); });
    onLabel("CmelakVyliza", [this] { crawlingOut(); });
    onLabel("CmelakVenku", [this] { out(); });
}

void Bee::start() {
    if (states().Brambory.cmelak >= kFree)
        return;
    atmoLoops().playAtmoLoop(kBuzz, 0);
    replaceCmelakAnim();
}

void Bee::replaceCmelakAnim() {
    StatesBrambory& record = states().Brambory;
    // With the record at 2, tuber H down and 3 drawn, the clip is CmelakP2P3, the record becomes
    // 3, and Cm2 is the perch that can be tapped. The draw does not leave out the perch it starts
    // from.
    const int from = record.cmelak;
    int to = 0;
    // Once it is at the way out it goes on out, whether or not H still stands up.
    if (from == kWayOut)
        to = kFree;
    else if (hAtTop())
        to = kWayOut;
    else
        to = 1 + rng().below(kPerches);
    currentCmelPos = from;
    // Saved before the flight, so a scene left midway opens again with the bee at its goal.
    record.cmelak = to;
    if (to == kFree)
        // The chute plays its closing tune next time, even if he leaves before the bee is quite out.
        states().Skluzavka.hudba = true;

    TimelineMovie& clip = sprCmelak.show(fmt::format("CmelakP{}P{}", from, to));
    // Only flights to a perch wait at their start; those to the way out and beyond are not held
    // back.
    if (to <= kPerches) {
        clip.gotoAndStop(1);
        dcCmelak.replace(after(kLeastRest + kRestSpread * rng().next(), [this] { onCmelakLet(); }));
        sensors().enableSensor(perchHotspot(from));
    } else {
        atmoLoops().volumeAtmoLoop(kBuzz, kBuzzToWayOut, kBuzzFadeSeconds);
    }
}

void Bee::onCmelakLet() {
    sensors().disableSensor(perchHotspot(currentCmelPos));
    // A tap may come before the timer, which must then not let the bee go a second time.
    dcCmelak.cancel();
    if (sprCmelak.empty())
        return;
    atmoLoops().volumeAtmoLoop(kBuzz, 1, kBuzzFadeSeconds);
    TimelineMovie& clip = sprCmelak.clip();
    clip.setFps(kLeastFps + kFpsSpread * rng().next());
    clip.play();
}

void Bee::land() {
    // With H up the bee flies on at once, so its buzz is not silenced.
    if (!hAtTop())
        atmoLoops().volumeAtmoLoop(kBuzz, 0, kLandedFadeSeconds);
    replaceCmelakAnim();
}

void Bee::crawlingOut() {
    atmoLoops().stopAtmoLoop(kBuzz, kBuzzGoneSeconds);
    feature<Tubers>().lowerH();
}

void Bee::out() {
    sprCmelak.clear();
    gnome().radost();
    feature<Soundtrack>().celebrate();
    states().Skluzavka.hudba = true;
    camera().setZoomEnabled(true);
    bVyliza = false;
    // While the player drags the camera, its zoom target is left alone.
    if (!camera().dragging())
        camera().spring.focusZoom = 0;
    camera().spring.focusACScale = kZoomSlownessAfter;
}

void Bee::escape() {
    for (const std::string_view perch : kPerchHotspots)
        sensors().disableSensor(perch);
    gnome().radost();
    StatesBrambory& record = states().Brambory;
    if (record.cmelak == kFree)
        return;
    camera().setZoomEnabled(false);
    bVyliza = true;
    camera().focusTo(kWayOutShot);
    camera().setFocusAC2(kEscapePanSlowness, kEscapeZoomSlowness);
    // A perched bee's record already names its next goal, so it is put back before choosing anew:
    // sitting on 2 with 3 recorded, it gets CmelakP2P5. H must already be recorded as up, or
    // another perch is drawn. A bee in flight is left to land, and turns to the way out from
    // there.
    if (!sprCmelak.empty() && !sprCmelak.clip().isPlaying()) {
        dcCmelak.cancel();
        record.cmelak = currentCmelPos;
        replaceCmelakAnim();
    }
}

} // namespace q3::brambory
