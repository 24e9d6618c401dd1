#include "scenes/termite/pahyl/Hole.h"

#include "scenes/kit/Kit.h"
#include "scenes/termite/pahyl/Layout.h"
#include "state/States.h"

#include <algorithm>

namespace q3::pahyl {

namespace {

constexpr std::string_view kHotspot = "Dira";
constexpr int kListeningMs = 5000;
constexpr double kDuckSeconds = 1.5;
constexpr double kMusicWhileListening = 0.2;
constexpr double kAtmosphereWhileListening = 0.4;
/// The bumblebee is trapped below the hole until it has been freed in the tuber cave.
constexpr int kBumblebeeFree = 6;
/// He looks into the hole closer than this.
constexpr double kLeastZoom = 0.4;

/// Where the camera looks while he listens from the hole's right (at 2) and from its left (at 1).
constexpr Shot kFromTheRight{0.6777446191554284, -0.21354166666666666};
constexpr Shot kFromTheLeft{0.9110320284697508, -0.0828124713152647};

std::string_view heardBelow() {
    return states().Brambory.cmelak < kBumblebeeFree ? "Pahyl/CmelNaslouchPahyl03"
                                                     : "Pahyl/CmelNaslouchPahylEmpty03";
}

FluteRow row() {
    return {
        .marker = kHotspot,
        .at = {393, 583},
        .scale = 0.65,
        .hotspots = {kHotspot},
        // He bends over the hole from its right at 2, and from its left at 1.
        .stands = {{kAtHole, kLeft}, {kBesideHole, kRight}},
        .listening = {.direction = Directions::DIRECTION_DOWN,
                      .ms = kListeningMs,
                      .ducking = {.music = kMusicWhileListening,
                                  .musicSeconds = kDuckSeconds,
                                  .atmosphere = kAtmosphereWhileListening,
                                  .atmosphereSeconds = kDuckSeconds},
                      .after = {.music = 1,
                                .musicSeconds = kDuckSeconds,
                                .atmosphere = 1,
                                .atmosphereSeconds = kDuckSeconds},
                      .tune = {heardBelow(), 1, Tune::Route::Sound}},
        .atmosphere = kAtmosphere,
        .bar = FluteRow::Bar::Returns,
        .tuneStarts = FluteRow::TuneStarts::WhenListening,
    };
}

void setCursor(Cursor cursor) {
    hotspot(kHotspot).setCursor(cursor);
}

} // namespace

Hole::Hole(ScriptedScene& scene, Container& layer)
    : Feature(scene), mSpot(scene, layer, row(),
                            {.listen =
                                 [this] {
                                     aimCamera();
                                     atmoLoops().stopAtmoLoop(kMeadowLoop, kDuckSeconds);
                                     sensors().disableSensor("Pahyl");
                                 },
                             .listenComplete =
                                 [this] {
                                     camera().setZoomEnabled(true);
                                     sensors().enableSensor("Pahyl");
                                 }}) {
    onEnter("P1", [this] { offer(kRight); });
    onEnter("P2", [this] { offer(kLeft); });
    onLeave({"P1", "P2"}, [this] { withdraw(); });
    onRelease(kHotspot, [] {
        if (hotspot(kHotspot).cursor() == Cursor::Auto)
            gnome().onSensorPressed(kAtHole);
    });
    onDrop(Items::fletna, {kHotspot, "P1", "P2"}, [this] { return takeFlute(); });
}

void Hole::enable() const {
    sensors().enableSensor(kHotspot);
}

void Hole::offer(int facing) {
    mSpot.addMarker();
    setCursor(Cursor::Button);
    gnome().requirePoseDirection = facing;
}

void Hole::withdraw() {
    mSpot.removeMarker();
    setCursor(Cursor::Auto);
    gnome().requirePoseDirection = 0;
}

/// He listens where he stands beside the hole; from farther off he runs to it and the flute goes home
/// meanwhile.
bool Hole::takeFlute() const {
    if (!mSpot.use(kAtHole))
        inventory().releaseFletna();
    return true;
}

void Hole::aimCamera() {
    Shot shot = gnome().positionId() == kAtHole ? kFromTheRight : kFromTheLeft;
    shot.zoom = std::max(camera().spring.focusZoom, kLeastZoom);
    camera().focusTo(shot);
    camera().setZoomEnabled(false);
}

} // namespace q3::pahyl
