/*
 * Flies the controller's panel between a small, transparent state on the stool and full size
 * before the camera. Whether the panel can be touched doubles as the open flag: showOvladac sets
 * it, and hideOvladac and fitStage do nothing without it. Opening and closing share one flight
 * task, so turning back midway replaces the running motion. Camera zoom and the sensor "Ovladac"
 * are switched along with it.
 */
#include "scenes/home/mustek/CloseUp.h"

#include "scenes/home/mustek/Layout.h"
#include "scenes/home/mustek/Lever.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::mustek {

namespace {

constexpr double kPanelTurn = degrees(-72.6);
constexpr double kFlightSeconds = 1;
/// Where in the middle layer the panel comes from, and its scale there.
constexpr Point kOnStool{624, 445};
constexpr double kSmall = 0.12;
// The open panel stands further to the right the more these exceed the stage's aspect ratio.
constexpr double kOpeningShift = 2.42777777777778;
constexpr double kResizedShift = 2.50777777777778;

constexpr Shot kWideView{0.4691712032885921, 0.5063784323124497, 0.7495208019409818};
constexpr Shot kNarrowView{kWideView.x, kWideView.y, 0.355};
constexpr double kNarrowBelow = 1.7;

/// The panel's body (krytka) keeps touches from the hotspot that closes it.
constexpr Hotspot kHotspots[] = {
    {"DetailQuit", {-384, -44, 1298, 1231}, Cursor::Auto, Enabled, degrees(-17)},
    {"DetailKrytka", {28, 38, 462, 379}, Cursor::Auto},
    {"StartButton", {92, 151, 88, 85}},
};

// The rotation is in radians, about 72.6 degrees, and so all but cancels the panel's own turn of
// -72.6 degrees.
constexpr Placement shadowAt(Point place) {
    return {.at = place, .scale = 0.9999847412109375, .rotation = 1.2678974391569906};
}

constexpr LeverModel kColumnLever{
    .gate = kColumnGate,
    .notch = &StatesMustek::hPaka,
    .click = "Mustek/OvladadloPakaLevaCvak040",
    .pivot = {281.95, 225.8},
    .handleOffset = 2.2,
    .arm = {"Mustek/MustekMain/DetailOvladacPaka1", {{-211, -280}}},
    .handle = {"Paka1", {-249, -312, 138, 132}},
    .shadow = {"Mustek/MustekMain/DetailOvladacPaka1Stin", shadowAt({298.8, 4.75})},
    .shadowSlide = 144.3,
};

constexpr LeverModel kHeightLever{
    .gate = kHeightGate,
    .notch = &StatesMustek::vPaka,
    .click = "Mustek/OvladadloPakaPravaCvak050",
    .pivot = {294, 359},
    .handleOffset = 1.9,
    .arm = {"Mustek/MustekMain/DetailOvladacPaka2", {{-138, -342}}},
    .handle = {"Paka2", {-175, -378, 138, 132}},
    .shadow = {"Mustek/MustekMain/DetailOvladacPaka2Stin", shadowAt({332.45, 117})},
    .shadowSlide = 166.25,
};

} // namespace

CloseUp::CloseUp(ScriptedScene& scene, Ref<Container> middle)
    : Feature(scene), mMiddle(std::move(middle)), mPanel(make<Container>()) {
    buildPanel();
    onRelease("DetailQuit", [this] { hideOvladac(); });
    onEnter({"P1", "P3"}, [this] { hideOvladac(); });
    onResized([this] { fitStage(); });
    // Until it is first opened the scene does not hold it.
    onDispose([this] { mPanel->removeAndDispose(); });
}

// The order of the additions is the order of depth: the first cover goes over the column lever,
// the switch over that cover, and the second cover over both levers.
void CloseUp::buildPanel() {
    mPanel->setRotation(kPanelTurn);
    mPanel->setTouchable(false);
    addImage(*mPanel, "Mustek/MustekMain/DetailOvladacSpodek", {{-59, 49}});
    scene().addHotspots(*mPanel, kHotspots);
    scene().add<Lever>(*mPanel, kColumnLever);
    addImage(*mPanel, "Mustek/MustekMain/DetailOvladacKrytka1", {{92, 116}});
    mRaisedSwitch = addImage(*mPanel, "Mustek/MustekMain/DetailOvladacSpinacOff", {{79, 157}});
    const Lever& heightLever = scene().add<Lever>(*mPanel, kHeightLever);
    // For this lever alone, arm and shadow trade places in depth.
    mPanel->swapChildren(heightLever.arm(), heightLever.shadow());
    addImage(*mPanel, "Mustek/MustekMain/DetailOvladacKrytka2", {{124.5, 263.4}});
}

void CloseUp::showOvladac() {
    camera().setZoomEnabled(false);
    aimCamera(Motion::Animated);
    camera().setFocusAC2(1, 1.5);
    sensors().disableSensor("Ovladac");
    // Only the first opening starts from the stool's placement. Afterwards the panel stays in the
    // scene, so reopening it during the closing flight continues from where it is.
    if (!mPanel->parent()) {
        scene().addChild(mPanel);
        Placement{.at = stoolPlace(), .scale = kSmall, .rotation = kPanelTurn, .alpha = 0}.applyTo(*mPanel);
    }
    mPanel->setTouchable(true);
    mFlight.replace(animate(*mPanel, kFlightSeconds)
                        .position(openPlace(kOpeningShift))
                        .scale(1)
                        .alpha(1)
                        .ease(Ease::Out));
}

void CloseUp::hideOvladac() {
    if (!isOpen())
        return;
    // This marks it closed at once, before the flight back has ended.
    mPanel->setTouchable(false);
    mFlight.replace(
        animate(*mPanel, kFlightSeconds).position(stoolPlace()).scale(kSmall).alpha(0).ease(Ease::Out));
    // When the gnome has already left the controller, the sensor must stay off.
    if (gnome().positionId() == kAtController)
        sensors().enableSensor("Ovladac");
    camera().setZoomEnabled(true);
}

void CloseUp::fitStage() {
    if (!isOpen())
        return;
    // A flight still under way would go on towards the place worked out for the old stage size.
    mFlight.cancel();
    Placement{.at = openPlace(kResizedShift), .rotation = kPanelTurn}.applyTo(*mPanel);
    aimCamera(Motion::AtOnce);
}

Point CloseUp::stoolPlace() const {
    // Converted at each call, so the place holds even when the middle layer has moved against the
    // scene.
    return mMiddle->localTo(scene(), kOnStool);
}

Point CloseUp::openPlace(double shift) const {
    const CameraFit& fit = camera().fit;
    // With a shift of 2.42778, an aspect ratio of 1.77778 leaves a factor of 0.65 and one of 1.5
    // leaves 0.92778, so a narrower stage puts the panel further right.
    return Point{(shift - fit.stageAspectRatio) * fit.stageCenterX / fit.minScale - 480, 700} - kGameCenter;
}

void CloseUp::aimCamera(Motion motion) const {
    // A ratio of 1.6 takes the narrow view; 1.7 itself already takes the wide one.
    camera().focusTo(camera().fit.stageAspectRatio < kNarrowBelow ? kNarrowView : kWideView, motion);
}

} // namespace q3::mustek
