/*
 * Brings the thanking spirit when the flute is played, or with a landing among the souls, and
 * clears up after it. The flute spot calls play and summon; from then on the spirit's own clip
 * leads, its label DuchMizi calling fade() and DuchEnd calling gone(). With the souls present the
 * spirit shows in their slot, otherwise alone on the layer through mAlone. What play hushes or
 * shuts off is given back in fade(), before the spirit has quite gone.
 */
#include "scenes/spout/mesic/ThankingSpirit.h"

#include "engine/time/Tween.h"
#include "game/core/camera/Camera.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/mesic/Layout.h"
#include "scenes/spout/mesic/Souls.h"
#include "scenes/spout/mesic/Vessel.h"

namespace q3::mesic {

namespace {

constexpr std::string_view kSpirit = "DuchDekuju";
constexpr std::string_view kTune = "Mesic/SpZemesicFletnaVyvol";
constexpr SpiritLook kAloneLook{
    .spirit = {{120, 140}}, .trail = {{773.7, 28}, 0.5}, .upScale = 2, .glow = Glow::Add};
constexpr Afterglow::Weights kAloneWeights{0.36596F, 0.98F};
constexpr int kPlayMs = 13000;
constexpr double kDuckSeconds = 3.5;
constexpr double kBackSeconds = 3;
constexpr double kHushedBreath = 0.5;
constexpr double kTrailFadeSeconds = 1;
constexpr Point kBadgeFrom{869, 475};
constexpr Point kBadgeTo{869, 150};

Shot soulsShot(const Camera& camera) {
    return {0, soulsHeight(camera.fit.stageWidth / camera.fit.stageHeight), 0};
}

} // namespace

// mSpot is built from mAlwaysHeard and row(), so mAlwaysHeard must stay declared before it in the
// class. The callbacks name mSpot itself, which is fine as they run only later.
ThankingSpirit::ThankingSpirit(ScriptedScene& scene, Container& layer, Souls& souls, Vessel& vessel)
    : Feature(scene), mLayer(layer), mSouls(souls), mVessel(vessel),
      mSpot(scene, layer, mAlwaysHeard, row(),
            {.play =
                 [this] {
                     mSouls.hold();
                     mSpot.removeMarker();
                     mVessel.dechVolume = kHushedBreath;
                     // He must not board during the tune; fade() turns the sensor on again.
                     sensors().disableSensor("Prasivka");
                 },
             .summon = [this] { summon(); }}),
      mAlone(scene) {
    onDrop(Items::fletna, {"P0", "P1"}, [this] { return mSpot.use(); });
    // Elsewhere he first runs to the spot, and the flute goes back to the bar meanwhile.
    onAction("PlayFluete", [this](int waypoint) {
        // This also ends the round: the walk below raises "PlayFluete" again at the stand, where
        // nothing more is to be done here.
        if (waypoint == kFluteStand)
            return;
        camera().focusTo(soulsShot(camera()));
        gnome().walkToAndDo(kFluteStand, "PlayFluete");
        inventory().releaseFletna();
    });
    onEnter({"P0", "P1"}, [this] { mSpot.addMarker(); });
    onLabel("FletnaStart2", [this] { chFletna = sounds().playSound(kTune); });
    // A landing shows the spirit without play or summon having run, yet fade() and gone() still
    // follow from its labels. Both must therefore work when nothing was held or hushed.
    onLabel("UfoPristalo", [this] {
        if (mSouls.present())
            mSouls.spiritSlot().show(kSpirit);
    });
    onLabel("DuchMizi", [this] { fade(); });
    onLabel("DuchEnd", [this] { gone(); });
}

// Music sinks to 0.1 and the atmosphere to 0.5 over 3.5 seconds; fade() has to bring both back to
// 1.
FluteRow ThankingSpirit::row() const {
    return {.marker = kRipple,
            .at = kRippleAt,
            .alpha = kRippleAlpha,
            .hotspots = {"P0", "P1"},
            .stands = {{kFluteStand, kLeft}},
            .playing = {.direction = Directions::DIRECTION_DOWN,
                        .ms = kPlayMs,
                        .ducking = {.music = 0.1,
                                    .musicSeconds = kDuckSeconds,
                                    .atmosphere = 0.5,
                                    .atmosphereSeconds = kDuckSeconds}},
            .shot = soulsShot(camera()),
            .atmosphere = kAtmosphere,
            .inUse = FluteRow::InUse::Open};
}

void ThankingSpirit::summon() {
    if (mSouls.present()) {
        mSouls.spiritSlot().show(kSpirit);
    } else {
        mAlone.show(*mLayer, kSpirit, kAloneLook);
        mAlone.trail().changeWeights(kAloneWeights);
    }
    gnome().noIdle = true;
}

/// The spirit fades: the sounds come back, and among the souls the badge flies up.
void ThankingSpirit::fade() {
    chFletna = nullptr;
    gnome().setEnabled(true);
    // During a landing the gnome is not yet seated, and the vessel waits for that.
    if (mVessel.down())
        sensors().enableSensor("Prasivka");
    camera().setZoomEnabled(true);
    music().volumeMusic(1, kBackSeconds);
    atmoLoops().volumeAtmoLoop(kAtmosphere, 1, kBackSeconds);
    mVessel.dechVolume = 1;
    if (mSouls.present()) {
        mSouls.release();
        global().addAchievement("Dusici", *mLayer, kBadgeFrom, kBadgeTo);
    } else if (mAlone.shown()) {
        // Alone, the spirit's trail is faded out here, and gone() removes what is left.
        animate(mAlone.trail(), kTrailFadeSeconds).alpha(0).ease(Ease::Out);
    }
}

void ThankingSpirit::gone() {
    if (mSouls.present()) {
        mSouls.spiritSlot().clear();
        // fade() has let the souls go already; a second call only sets off those resting beyond
        // three.
        mSouls.release();
        gnome().smich();
    } else {
        mAlone.remove();
    }
    // P0 is shut while he is aboard. Without this test a spirit that goes after he has boarded, or
    // during a landing, would put back the ripple that board() removed.
    if (hotspot("P0").enabled())
        mSpot.addMarker();
    mSpot.finish();
}

} // namespace q3::mesic
