/*
 * Shows the body at which the vessel is and turns touches into a landing or a change to the map.
 * The vessel clip decides when a landing may begin: a touch on the body lands at once if the clip
 * is ready, otherwise it is kept in `mWantsToLand` until the body's label comes by in a timeline.
 * Opening the map drops that wish. Landing and map both go through a fade, during which this view
 * still receives labels.
 */
#include "scenes/space/vesmir/CloseUp.h"

#include "game/gui/menu/Menu.h"
#include "game/saves/SaveSlots.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "scenes/space/vesmir/SpoutSmoke.h"
#include "scenes/space/vesmir/Theme.h"
#include "scenes/space/vesmir/Title.h"
#include "scenes/space/vesmir/Vesmir.h"
#include "scenes/space/vesmir/VesmirDomovska.h"
#include "scenes/space/vesmir/VesmirZluta.h"
#include "state/States.h"

namespace q3::vesmir {

namespace {

constexpr std::string_view kStars = "BG";

// A field without a value leaves the stars as they are, so a second sky needs to name only what
// differs from the first.
void change(Hvezdy& stars, const Sky& sky) {
    if (sky.centre)
        stars.center(sky.centre->x, sky.centre->y);
    stars.setRotation(sky.rotation.value_or(stars.rotation()));
    stars.setSpeed(sky.speed.value_or(stars.speed()));
    stars.setRotSpeed(sky.rotSpeed.value_or(stars.rotSpeed()));
}

} // namespace

CloseUp::CloseUp(Vesmir& space, std::optional<int> vesselFrame) : View(space), mBody(bodyAt(space.state())) {
    feature<Theme>().openCloseUp();
    setSky();
    // There is nothing to help with before the game has begun.
    const bool resuming = feature<Title>().resumePending();
    if (!resuming && !states().Domek.videlIntro)
        global().guiMenu()->disableMenuByName(Menu::MENU_HELP);

    const auto layer = own(space.emplaceChild<Container>());
    const auto body = buildBody();
    layer->addChild(body);
    addHotspot(*body, {mBody.hotspot, mBody.area, Cursor::Down});
    mUfoDetail = assets().getMovie("UfoDetail");
    layer->addChild(mUfoDetail);
    mUfoDetail->jumpToFrame(vesselFrame.value_or(mBody.restingFrame));
    onLayout([this, layer](const CameraView& view) { layOut(*layer, view); });

    hotspot(kStars).setCursor(Cursor::Up);
    sensors().enableSensor(kStars);
    onTap(kStars, [this] { openMap(); });
    onTap(mBody.hotspot, [this] { touchBody(); });
    onLabel(mBody.label, [this](TimelineMovie& sender) { onTakeOffOver(sender); });

    // The first flight ends in the mushroom picker's (houbar) glade.
    onLabel("ZoomH", [this] { camera().focusTo({-0.3, 1, 0.5}); });
    onLabel("KHoubarovi",
            [] { global().zatmeni(Fade::ToBlack, 1.8, "Houbar", "PrasivkaOdlet", Atmo::Stop); });

    if (!mBody.firstVisit.empty() && !resuming)
        global().saveSlots().savePlaneta(mBody.firstVisit);
}

// Holds for the rest of this view's life: the sensor is enabled only in the constructor.
void CloseUp::barWayToMap() {
    sensors().disableSensor(kStars);
}

Ref<Container> CloseUp::buildBody() {
    // A body without a timeline is a `PlanetSprite`, which moves only when it is stepped. The
    // frame handler does that and holds its own `Ref` to the planet.
    if (mBody.timeline.empty()) {
        const auto planet = atHome() ? Ref<PlanetSprite>(make<VesmirDomovska>()) : make<VesmirZluta>();
        onFrame([planet](double seconds) { planet->step(seconds); });
        return planet;
    }
    const auto body = assets().getTimelineObject(mBody.timeline, Touchable::Yes);
    body->setScale(mBody.scale);
    if (space().state() == UfoState::UFO_SOPOUCHOVA)
        body->addChild(own(makeSpoutSmoke()));
    return body;
}

void CloseUp::setSky() const {
    Hvezdy& stars = feature<StarSky>().stars();
    stars.setVisible(true);
    change(stars, mBody.sky);
    // Laid over the body's usual sky, so it must come second for its values to win.
    if (space().starsTurn())
        change(stars, mBody.turningSky);
}

void CloseUp::layOut(Container& layer, CameraView view) const {
    // The title starts smaller than the stage, so the overflow goes by the scene's present scale.
    view.ex = space().scaleX() * kGameWidth - camera().fit.stageWidth;
    view.ey = space().scaleX() * kGameHeight - camera().fit.stageHeight;
    view.place(layer, {});

    Hvezdy& stars = feature<StarSky>().stars();
    stars.updateRotation();
    stars.follow({view.u, view.v}, {view.ex, view.ey}, view.scalePercent);
}

// A pending resume takes the touch before anything else. At home without a vessel, the touch
// starts a new game. In the remaining cases it asks for a landing, and one that comes too early is
// not lost: `onTakeOffOver` acts on it later.
void CloseUp::touchBody() {
    Title& title = feature<Title>();
    if (title.resumePending())
        return title.resume();

    touchFeedback().displayTouchCursor(Cursor::Down);
    if (atHome() && mUfoDetail->currentFrame() == kNoVesselFrame)
        title.startNewGame();
    else if (readyToLand())
        land();
    else
        mWantsToLand = true;
}

// With `Parking::RestingFrame` the clip goes to its resting frame whether or not a landing is
// wanted, so that `readyToLand` holds from then on. With the other kinds the sender stops to wait
// for a touch, but plays on if the touch has already come.
void CloseUp::onTakeOffOver(TimelineMovie& sender) {
    if (mBody.parking == Parking::RestingFrame)
        comeToRest();
    else if (!mWantsToLand)
        sender.stop();

    if (!mWantsToLand)
        return;
    if (atHome())
        sensors().disableAllSensors(Backdrop::Disabled);
    land();
}

/// The vessel's idle loop goes on in the resting frame without a jolt.
void CloseUp::comeToRest() {
    // Read before the jump, which leaves this frame of the vessel clip. The inner clip is looked
    // up anew afterwards, as the resting frame may hold another one.
    const int idleFrame = innerClip(innerClip(*mUfoDetail)).currentFrame();
    mUfoDetail->jumpToFrame(mBody.restingFrame);
    innerClip(innerClip(*mUfoDetail)).gotoAndPlay(idleFrame);
}

void CloseUp::land() {
    if (mBody.parking != Parking::None)
        innerClip(*mUfoDetail).play();
    const Landing& landing = mBody.landing;
    global().zatmeni(Fade::ToBlack, landing.seconds, landing.level, landing.tag, Atmo::Stop);
    camera().focusTo(landing.shot);
    if (mBody.parking != Parking::RestingFrame)
        camera().setZoomEnabled(false);
}

void CloseUp::openMap() {
    touchFeedback().displayTouchCursor(Cursor::Up);
    // Without this, a label that comes by during the fade could still start a landing. The stars
    // are barred at the end for a like reason: a second touch must not ask for the map again.
    mWantsToLand = false;
    global().zatmeni(Fade::ToBlack, 0.5, {}, Vesmir::kMapTag);
    barWayToMap();
}

bool CloseUp::readyToLand() const {
    if (mBody.parking == Parking::None || mUfoDetail->currentFrame() == mBody.restingFrame)
        return true;
    // A vessel parked in mid-clip is ready as soon as its inner clip stands still; `land` then
    // sets that clip playing again.
    return mBody.parking == Parking::MidClip && !innerClip(*mUfoDetail).isPlaying();
}

bool CloseUp::atHome() const {
    return space().state() == UfoState::UFO_DOMOVSKA;
}

} // namespace q3::vesmir
