/*
 * Shows a close-up of the vessel and counts the pump's strokes into it. The constructor hooks up
 * the view's pieces by name and sets them from the saved state, and since a piece is held only
 * once it has been placed, later code checks it for null. A stroke runs from stroke() through
 * fillVessel(), which saves the new unit count and raises the water, to onWaterRisen(), which
 * marks the vessel as full and lifts its parts. On a return to the scene, settleWater() has to
 * correct the saved state before resume() reads it.
 */
#include "scenes/yellow/spodek2/Periscope.h"

#include "effects/Textures.h"
#include "effects/emitters/Smoke3.h"
#include "game/core/Screen.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/spodek2/Layout.h"
#include "state/States.h"

namespace q3::spodek2 {

namespace {

constexpr Point kViewPivot{373.5, 339};
constexpr double kViewX = 479;
constexpr double kOpenX = 279;
/// Below the top of what the stage shows.
constexpr double kViewDrop = 850;
constexpr Point kClosedScale{0.023, 0.038};
constexpr double kSplashX = 52;

struct SteamRow {
    Plume plume;
    double rate;
    double alpha;
};

// Row 0 is used in Para1 while the nozzle is off, row 1 in Para2 once it is on.
const SteamRow kSteam[] = {
    {{13, 15, 50, 60, 0.15, 0.4, 0.02, 0.01}, 50, 0.5},
    {{15, 35, 52, 60, 1, 1.4, 0.015, 0.01}, 25, 0.22},
};

// Where the vessel stands once it holds water.
constexpr double kFullVesselY = 226.5;
// These heights are shared by resume(), which sets them at once, and onWaterRisen(), which moves
// the pieces there, so a later visit shows what the animation ended on.
constexpr double kFullSpoutY = -173;
constexpr double kFullSplashesY = -74;

auto& vessel() {
    return states().Nadoba;
}

auto& record() {
    return states().Spodek2;
}

VesselShape shape() {
    const auto& site = vessel();
    return {{site.strep1, site.strep2, site.strep3, site.strep4, site.strep5, site.strep6},
            site.nasazenySosak,
            site.nadobaSlozena,
            site.voda};
}

// Shards count from 1 in the clip names but from 0 in the array, so Strep1 reads element 0.
bool shardFixed(int shard) {
    return shape().shards.at(shard - 1);
}

} // namespace

Periscope::Periscope(ScriptedScene& scene) : Feature(scene) {
    // Each shard has two pictures, and exactly one is visible: on the vessel if fixed, on the
    // ground if not.
    for (int shard = 1; shard <= 6; ++shard) {
        onPlaced(fmt::format("Strep{}", shard),
                 [shard](DisplayObject& piece) { piece.setVisible(shardFixed(shard)); });
        onPlaced(fmt::format("StrepZem{}", shard),
                 [shard](DisplayObject& piece) { piece.setVisible(!shardFixed(shard)); });
    }
    onPlaced("Splouchy", [this](Container& holder) { mSplashes = holder; });
    onPlaced("Nadoba", [this](DisplayObject& piece) { mVessel = piece; });
    onPlaced("Sosak", [this](DisplayObject& piece) { mSpout = piece; });
    onPlaced("NadobaPopredi", [this](DisplayObject& piece) { mVesselFront = piece; });
    onPlaced("SprchaNasazena", [](DisplayObject& nozzle) { nozzle.setVisible(vessel().nasazenySosak); });
    onPlaced("SprchaVysi", [](DisplayObject& spout) { spout.setVisible(!vessel().nasazenySosak); });
    // The height is set even while the water is transparent, so the first stroke that reveals it
    // starts from the saved level.
    onPlaced("PeriskopHladina", [this](DisplayObject& water) {
        mWater = water;
        if (!vessel().nadobaSlozena)
            water.setAlpha(0);
        water.setY(waterHeight(record().cakanceNadoba));
    });
    onPlaced("Para1", [this](Container& holder) {
        if (vessel().nasazenySosak)
            holder.setVisible(false);
        else
            addSteam(holder, 0);
    });
    onPlaced("Para2", [this](Container& holder) {
        if (vessel().nasazenySosak)
            addSteam(holder, 1);
        else
            holder.setVisible(false);
    });

    // The view starts in the state close() ends in: tiny, transparent and invisible.
    mView = assets().getTimelineObject("PeriskopDetail", Touchable::Yes);
    mView->setName("PeriskopDetail");
    mView->setPivot(kViewPivot);
    mView->setScaleX(kClosedScale.x);
    mView->setScaleY(kClosedScale.y);
    mView->setAlpha(0);
    mView->setVisible(false);
    place();
    onResized([this] { place(); });

    // Away from the lever, the release only sends the gnome there; the action of the same name
    // opens the view when he arrives.
    onRelease("Periskop", [this] {
        if (gnome().positionId() == kLeverPlace)
            toggle();
        else
            gnome().walkToAndDo(kLeverPlace, "Periskop");
    });
    onAction("Periskop", [this] { arriveAtPeriscope(); });
    onDispose([this] {
        for (const Ref<DisplayObject>& piece : {mWater, mVessel, mVesselFront, mSpout})
            if (piece)
                piece->removeTweens();
        if (mSplashes)
            mSplashes->disposeChildren();
        if (mSteam)
            mSteam->dispose();
        mView->removeTweens();
    });
}

Periscope::~Periscope() = default;

// fillVessel() saves the last unit at once, but voda follows only when the water's one-second rise
// ends. Leaving the scene in that second would otherwise keep a full count with no water.
void Periscope::settleWater() {
    if (record().cakanceNadoba == kFullVessel && vessel().nadobaSlozena)
        vessel().voda = true;
}

// Runs again on every resize, so an open view must get its open x back. With stageCenterY 300 and
// minScale 0.5, y is 850 - 600 = 250.
void Periscope::place() {
    mView->setPosition({kViewX, kViewDrop - camera().fit.stageCenterY / camera().fit.minScale});
    if (mOpen)
        mView->setX(kOpenX);
}

// Runs for just one of the two holders, as they test the same flag in opposite ways; mSteam
// therefore has a single owner. The steam stays off until open().
void Periscope::addSteam(Container& holder, int row) {
    const SteamRow& steam = kSteam[row];
    mSteam = holder.emplaceChild<Smoke3>(70, effectTexture("Spodek2/Spodek2Main/Smoke0"), steam.plume);
    mSteam->setRate(steam.rate);
    mSteam->setAlpha(steam.alpha);
    mSteam->setEnabled(false);
    mSteam->setVisible(false);
    mSteam->stop();
}

void Periscope::resume() {
    if (!vessel().voda)
        return;
    for (const Ref<DisplayObject>& piece : {mVessel, mVesselFront})
        if (piece)
            piece->setY(kFullVesselY);
    if (mSpout)
        mSpout->setY(kFullSpoutY);
    if (mSplashes)
        mSplashes->setY(kFullSplashesY);
}

void Periscope::open() {
    mOpen = true;
    // A close still under way would hide the view when it finished, so its tween has to go first.
    mView->removeTweens();
    // The view and the camera focus grow with the same value: at 0.5 the scale is 1.1 and the
    // focus zoom 0.388.
    const double scale = 1 + 0.2 * global().screen().scaleByDPIinPercent();
    animate(*mView, 0.7).scale(scale).x(kOpenX).alpha(1).ease(Ease::Out);
    mView->setVisible(true);
    camera().setZoomEnabled(false);
    camera().focusTo(
        {-0.267173877660779, -0.051953101065010054, 0.288 + 0.2 * global().screen().scaleByDPIinPercent()});
    camera().setFocusAC2(1, 1.5);
    gnome().requirePoseDirection = kLeft;
    gnome().iKoukaNahoruPrefered = Gaze::High;
    setSteamEnabled(!record().chobot);
}

void Periscope::close() {
    mOpen = false;
    // The view stays visible until it has shrunk, while mOpen is already false, so a touch in the
    // meantime opens it again.
    mView->removeTweens();
    animate(*mView, 0.4).scaleX(kClosedScale.x).scaleY(kClosedScale.y).x(kViewX).alpha(0).then([this] {
        mView->setVisible(false);
    });
    camera().setZoomEnabled(true);
    gnome().requirePoseDirection = 0;
    gnome().iKoukaNahoruPrefered = Gaze::Ahead;
    setSteamEnabled(false);
}

void Periscope::toggle() {
    if (mOpen) {
        close();
        gnome().requirePoseDirection = 0;
        return;
    }
    open();
    // Must follow open(), which turns the gnome left, the side he needs when the pump opens the
    // view.
    gnome().requirePoseDirection = kRight;
}

void Periscope::arriveAtPeriscope() {
    open();
    gnome().requirePoseDirection = kRight;
    gnome().startAnimation("nuda");
}

void Periscope::setSteamEnabled(bool enabled) const {
    if (mSteam)
        mSteam->setEnabled(enabled);
}

// The splash shows for a broken vessel too, but only an assembled one gathers units.
void Periscope::stroke() {
    const VesselShape vessel = shape();
    const Splash splash = splashFor(vessel);
    if (mSplashes) {
        const Ref<TimelineObject> clip = assets().getTimelineObject(splash.clip);
        clip->setPosition({kSplashX, splash.y});
        clip->setScaleY(splash.scaleY);
        mSplashes->addChild(clip);
    }
    if (vessel.assembled)
        fillVessel();
}

void Periscope::fillVessel() {
    // A reference into the record: the new count is saved before any animation runs.
    auto& units = record().cakanceNadoba;
    units = unitsAfterStroke(units, vessel().nasazenySosak);
    // Without the water piece there is no tween to wait for, so the check for a full vessel is
    // made directly.
    if (!mWater)
        return onWaterRisen();
    if (!std::exchange(mWaterShown, true))
        mWater->setAlpha(1);
    // Quick strokes replace each other's tween; the water goes on from where it is to the height
    // of the latest count.
    mWater->removeTweens();
    animate(*mWater, 1).y(waterHeight(units)).then([this] { onWaterRisen(); });
}

// Reached after a stroke's rise, but passes only once, since voda is set straight away. Leaving
// during the four-second lift loses nothing, as resume() then puts the pieces at their end
// positions.
void Periscope::onWaterRisen() {
    if (record().cakanceNadoba < kFullVessel || vessel().voda)
        return;
    vessel().voda = true;
    for (const Ref<DisplayObject>& piece : {mVessel, mVesselFront})
        if (piece)
            animate(*piece, 4).y(kFullVesselY).ease(Ease::InOut);
    if (mSpout)
        animate(*mSpout, 4).y(kFullSpoutY).ease(Ease::InOut);
    if (mSplashes)
        animate(*mSplashes, 4).y(kFullSplashesY).ease(Ease::InOut);
    sounds().playSound("Spodek2/NadobaZajezd01");
    after(1, [] { sounds().playSound("Univerzal/SkretWow01v1"); });
    after(4, [] { gnome().radost(); });
}

} // namespace q3::spodek2
