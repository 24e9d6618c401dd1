/*
 * Runs the boat on the lake: boarding, sitting, sailing off, coming back and stepping out to the
 * pier. Taps mostly just record a wish in mChceDoLodi, mChcePlout or mChceZLodi, and the labels of
 * the running animations carry it out when the picture reaches a fitting moment. The gnome is
 * moved between three holders in the boat by seat and leaveHolder, with mIn naming the one he
 * belongs to. Monk A's state is changed alongside each step, and followMarker keeps his picture on
 * the boat at every frame.
 */
#include "scenes/monks/jezero/Boat.h"

#include "engine/core/Log.h"
#include "game/core/TouchFeedback.h"
#include "game/core/camera/Camera.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Placement.h"
#include "scenes/monks/jezero/Layout.h"
#include "scenes/monks/jezero/Monks.h"
#include "scenes/monks/jezero/Scenery.h"
#include "state/States.h"

namespace q3::jezero {

namespace {

// Both name lists are indexed by Holder, so their order has to match the enum and each other.
constexpr std::string_view kHolderNames[] = {"SLod", "SLodNastup", "SLodVystup"};
constexpr std::string_view kMirrorNames[] = {"SLodR", "SLodNastupR", "SLodVystupR"};

/// Monk A's picture sits this far above the marker that the boat carries, his mirror image that far below.
constexpr double kMonkAboveMarker = 18.8;
constexpr double kMirrorBelowMonk = 163;

constexpr double kDanceChance = 0.05;
constexpr double kDanceSeconds = 4;
constexpr double kAnthillFade = 2;
constexpr double kAmbientFadeOnDeparture = 20;
constexpr double kRideMusicStartMs = 5433;
constexpr double kRideMusicFade = 0.4;

constexpr double kPierSlowness = 0.97;
constexpr double kPierZoomSlowness = 0.99;
constexpr double kPierRampStart = 0.1;
constexpr double kPierRampSpeed = 0.005;
constexpr double kPanSlowness = 0.9;
constexpr double kPanRampStart = 0.0001;
constexpr double kPanRampSpeed = 0.0002;

constexpr std::string_view kYes = "Univerzal/SkretJo01v";

/// The walk hotspots that come back when he stands on the pier again.
constexpr std::string_view kShoreHotspots[] = {"P0", "P2",  "P3",  "P4",  "P5",  "P6",  "P7",  "P8",
                                               "P9", "P10", "P11", "P12", "P13", "P14", "P16", "P32"};

void showFeedback(Cursor cursor) {
    touchFeedback().displayTouchCursor(cursor, Repeat::Suppressed);
}

} // namespace

// Objects from the timelines arrive through onPlaced, possibly after the gnome has been given a
// seat, so the handlers finish what seat could not do yet.
Boat::Boat(ScriptedScene& scene, Scenery& scenery, Monks& monks)
    : Feature(scene), mScenery(scenery), mMonks(monks) {
    onPlaced("LodPlavba", [this](TimelineMovie& trip) { mTrip = trip; });
    onPlaced("LodObj", [this](Container& marker) {
        // The marker is needed for its position alone, so its own picture is thrown away.
        marker.disposeChildren();
        mMarker = marker;
    });
    onPlaced("Dyne", [this](DisplayObject& pumpkin) {
        mPumpkin = pumpkin;
        // The pumpkin's visibility is read at the moment it is placed, so mDyne has to be set
        // before the trip starts, as carryPumpkin does.
        pumpkin.setVisible(mDyne);
    });
    for (int holder = Seat; holder <= Alighting; ++holder) {
        onPlaced(kHolderNames[holder], [this, holder](Container& placed) {
            mHolders.at(holder) = placed;
            // A holder placed anew takes the gnome in at once if he belongs there; otherwise he
            // would stay in the old one or in none.
            if (mIn == holder) {
                gnome().removeFromParent();
                placed.addChild(Ref<DisplayObject>(gnome()));
            }
        });
        onPlaced(kMirrorNames[holder], [this, holder](Container& placed) {
            mMirrors.at(holder) = placed;
            if (mIn == holder)
                gnome().enableReflection(Ref<Container>(placed), kBoatReflection);
        });
    }
    addMonkLabels();
    addSeatLabels();
    addTripLabels();
    addTaps();
    addWalkLabels();
    onFrame([this] { followMarker(); });
}

int Boat::monkA() const {
    return mMonks.monkAState();
}

// Monk A already sat in the boat, so he waits there again. A gnome who was seated himself is left
// to resumeSeated.
void Boat::resume() {
    if (mMonks.present() && states().Jezero.mnichVLodi && states().skretFromId != kSeat)
        mMonks.changeMonkAState(kWaits);
}

void Boat::rejoinPumpkinRide() {
    global().setLastScenePosition(kPumpkinRide);
    // The old music is stopped without a fade, and the ride's music then comes in from 5433 ms
    // with a short fade.
    music().stopMusic();
    music().playMusic(kRideMusic, kRideMusicFade, 1, kRideMusicStartMs);
}

// He is seated before the trip begins, and the hotspots stay off until LodUMola brings the boat to
// the pier.
void Boat::returnFromAnthill() {
    mMonks.changeMonkAState(kComesBack);
    seat(Seat);
    gnome().moveToWaypoint(kSeat);
    global().setLastScenePosition(kInBoat);
    startTrip(ComingBack);
    sensors().disableAllSensors();
    // The camera first jumps to the wide view so that the slow pan has a fixed starting point.
    // Zooming stays locked until Dopadlovat.
    camera().focusTo(kBoatWide, Motion::AtOnce);
    camera().focusTo(kAnthillPan);
    camera().setFocusAC(kPanSlowness);
    camera().spring.focusACStart = kPanRampStart;
    camera().spring.focusACSpeed = kPanRampSpeed;
    camera().setZoomEnabled(false);
    if (!music().currentMusic())
        music().playMusic(kCrossingMusic);
}

void Boat::carryPumpkin() {
    mDyne = states().Jezero.dyne;
    camera().focusTo(kWholeScene, Motion::AtOnce);
    mMonks.changeMonkAState(kSailsAway);
    seat(Seat);
    gnome().moveToWaypoint(kSeat);
    global().setLastScenePosition(kInBoat);
    startTrip(SailingAway);
}

void Boat::resumeSeated() {
    // A reference, so the correction is written back to the state: a gnome who was halfway in or
    // out of the boat counts as seated from now on.
    int& from = states().skretFromId;
    if (from == kBoarding || from == kAlighting)
        from = kSeat;
    if (from != kSeat)
        return;
    camera().focusTo(kSeatedView, Motion::AtOnce);
    mMonks.changeMonkAState(kGnomeSeated);
    seat(Seat);
    gnome().moveToWaypoint(kSeat);
    global().setLastScenePosition(kInBoat);
    sensors().disableAllSensors();
    sensors().enableSensors({"Jezero", "Molo"});
    hotspot("Jezero").setCursor(Cursor::Right);
}

/// Out of his present parent and into the holder, with his reflection into its mirror.
void Boat::seat(Holder holder) {
    // This clears mIn, so it has to come before the new holder is set.
    leaveHolder();
    // Set even if the holder is not there yet: its onPlaced handler then finds mIn and puts him
    // in.
    mIn = holder;
    if (const auto& placed = mHolders.at(holder))
        placed->addChild(Ref<DisplayObject>(gnome()));
    else
        log("The boat has no holder {} for the gnome", kHolderNames[holder]);
    if (const auto& mirror = mMirrors.at(holder))
        gnome().enableReflection(mirror, kBoatReflection);
}

// Clearing mIn keeps a holder placed later from pulling him back. Afterwards he has no parent
// until seat or the scenery takes him.
void Boat::leaveHolder() {
    mIn.reset();
    gnome().removeFromParent();
    gnome().removeReflection();
}

/// Going aboard (mnich a: monk A's cue), waiting in the boat (v lodi), and his signs that the gnome may
/// come aboard (muze do lodi).
void Boat::addMonkLabels() {
    onLabel("MnichA", [this] {
        // The wish is used up here, so monk A sets off for the boat once for each tap.
        if (!mChceDoLodi)
            return;
        mChceDoLodi = false;
        mMonks.changeMonkAState(kGoesAboard);
    });
    onLabel("MnichVLodi", [this] {
        auto& record = states().Jezero;
        if (!record.mnichVLodi) {
            record.mnichVLodi = true;
            // The first time monk A sits down, a gnome who already stands at the pier's end facing
            // the boat is taken aboard without a tap. He loses control until board gives it back.
            if (gnome().isStandingAt(kPierEnd) && gnome().poseDirection() == kRight) {
                mChceDoLodi = true;
                gnome().setEnabled(false);
                gnome().noIdle = true;
            }
        }
        mMonks.changeMonkAState(kWaits);
        // A gnome who waited beside him need not walk off and back to find the boat open.
        if (gnome().isStandingAt(kMonkAPlace))
            offerBoat();
    });
    onLabel("MuzeDoLodi", [this] {
        if (!mChceDoLodi)
            return;
        // Boarding needs the gnome at the pier's end, facing right, and monk A waiting. If one of
        // these fails the wish stays set for the next pass of this label, and monk A is hurried.
        if (gnome().isStandingAt(kPierEnd) && gnome().poseDirection() == kRight && monkA() == kWaits)
            board();
        else
            mMonks.hurryMonkA();
    });
}

/// Stepping forward (na prid), sitting down (sv lodi), stepping to the pier (sk lodi), out of the boat
/// (z lodi) and on the pier (na molu).
void Boat::addSeatLabels() {
    // The steps out of the boat follow each other by forced orders: MuzeZLodi moves him to the
    // alighting holder, NaPrid walks him forward, SKLodi sends him towards the pier, ZLodi hides
    // him and NaMolu shows him on shore.
    onLabel("NaPrid", [] {
        touchFeedback().clearType();
        gnome().onSensorPressed(kAlighting, Order::Forced);
    });
    onLabel("SvLodi", [this] { sitDown(); });
    onLabel("SKLodi", [] { gnome().onSensorPressed(kPierEnd, Order::Forced); });
    onLabel("ZLodi", [this] {
        // He is hidden while he belongs to no holder, until NaMolu has put him into the scenery.
        gnome().hide();
        leaveHolder();
    });
    onLabel("NaMolu", [this] {
        // His depth comes first, then he is shown; his reflection changes from the boat's to the
        // shore's.
        mScenery.putGnomeAbove(Scenery::Krytka1);
        gnome().show();
        mScenery.reflectOnLake(kShoreReflection);
        gnome().moveToWaypoint(kPierEnd, kPierEnd, kLeft);
        for (const std::string_view name : kShoreHotspots)
            sensors().enableSensor(name);
    });
    onLabel("MuzePlout", [this] {
        // The wish to sail is carried out at this label and not at the tap, and only if he is
        // still seated.
        if (mChcePlout && gnome().isStandingAt(kSeat))
            depart();
    });
    onLabel("MuzeZLodi", [this] {
        if (!mChceZLodi)
            return;
        // Cleared first, so that the next pass of the label does not start the alighting again.
        mChceZLodi = false;
        leaveHolder();
        mMonks.changeMonkAState(kGnomeAlights);
        seat(Alighting);
        gnome().moveToWaypoint(kAlighting, kBoarding);
        camera().focusLeft();
    });
}

/// Joy in the boat (radost), away (pryc), at the pier (u mola), tying up (dopadlovat) and seated again
/// after the return (konec zpet).
void Boat::addTripLabels() {
    onLabel("LodRadost", [this] {
        const auto& record = states().Jezero;
        // On a ride without the pumpkin there is a 5 percent chance at each pass that he prefers
        // dancing for 4 seconds.
        if (record.plul && !record.dyne && rng().chance(kDanceChance)) {
            gnome().isDancePerefered = true;
            after(kDanceSeconds, [] { gnome().isDancePerefered = false; });
        }
        camera().setZoomEnabled(false);
        camera().focusTo(kBoatWide);
    });
    onLabel("LodPryc", [this] {
        // He is taken out of the boat, and his reflection is disposed of as well, where
        // leaveHolder merely removes it.
        leaveHolder();
        gnome().disposeReflection();
    });
    onLabel("KMravenecnikovi",
            [] { global().zatmeni(Fade::ToBlack, kAnthillFade, "Mravenecnik", "Jezero"); });
    onLabel("LodUMola", [this] {
        // The trip goes to its pier frame, and dropping the marker stops followMarker from moving
        // monk A any further.
        if (mTrip)
            mTrip->jumpToFrame(AtPier);
        mMarker = nullptr;
        gnome().noIdle = false;
        sensors().enableSensors({"Molo", "Jezero"});
        camera().setFocusAC2(kPierSlowness, kPierZoomSlowness);
        camera().spring.focusACStart = kPierRampStart;
        camera().spring.focusACSpeed = kPierRampSpeed;
    });
    onLabel("Dopadlovat", [this] {
        // MoznyKonecZpet can come round before the boat is tied up; until this flag is set it does
        // nothing.
        mMoznyKonec = true;
        camera().setZoomEnabled(true);
    });
    onLabel("MoznyKonecZpet", [this] {
        if (!mMoznyKonec)
            return;
        seat(Seat);
        mMonks.changeMonkAState(kDockedAfterReturn);
    });
    onLabel("KonecZpet", [this] {
        seat(Seat);
        mMonks.changeMonkAState(kGnomeSeated);
    });
}

void Boat::addTaps() {
    onPress("Jezero", [this] {
        // Switched off at the first touch, so repeated presses do not repeat his answer.
        sensors().disableSensor("Jezero");
        if (!gnome().isStandingAt(kSeat))
            return;
        mChcePlout = true;
        gnome().ano();
        showFeedback(Cursor::Right);
    });
    // The pier leads to its end; seated in the boat, a walk there is the wish to get out instead.
    onWalkOrder([this](int waypoint) {
        if (waypoint != kPierEnd || !gnome().isStandingAt(kSeat))
            return false;
        wishToGetOut();
        return true;
    });
    onRelease("Lod", [this] { tapBoat(); });
}

// The same hotspot has several meanings, and its cursor and monk A's state tell them apart. Up
// means that the gnome wants to get out.
void Boat::tapBoat() {
    sensors().disableSensor("Lod");
    ISensor& boat = hotspot("Lod");
    if (boat.cursor() == Cursor::Up)
        return wishToGetOut();
    // Monk A has not set off yet, so the tap just notes the wish; the MnichA label then sends him
    // aboard.
    if (monkA() < kGoesAboard) {
        sensors().disableSensor("Mnich3");
        mChceDoLodi = true;
        showFeedback(Cursor::Down);
        return;
    }
    boat.setCursor(Cursor::Button);
    Skritek& him = gnome();
    if (him.isStandingAt(kSeat)) {
        him.ano();
        mChcePlout = true;
        showFeedback(Cursor::Right);
        return;
    }
    mChceDoLodi = true;
    showFeedback(Cursor::Down);
    // From elsewhere he is ordered to the pier's end; there but facing left he turns round;
    // otherwise he simply agrees. In this way he comes to meet the conditions that MuzeDoLodi
    // tests.
    if (!him.isStandingAt(kPierEnd)) {
        him.onSensorPressed(kPierEnd, Order::Forced);
        sounds().playSoundVariation(kYes, 2);
    } else if (him.poseDirection() == kLeft) {
        sounds().playSoundVariation(kYes, 2);
        him.turn();
    } else {
        him.ano();
    }
    // Touches stay off until sitDown brings back the hotspots of the seated gnome.
    sensors().disableAllSensors();
    mMonks.hurryMonkA();
}

/// By monk A: the boat once he has spoken or sits in it, the pier's end once he is aboard.
void Boat::offerBoat() {
    if (!mMonks.present())
        return;
    // Before monk A goes aboard the hotspot is for him; after that it is for the walk to the
    // pier's end.
    sensors().setSensorEnabled(monkA() < kGoesAboard ? "Mnich3" : "P18", true);
    if (monkA() == kWaits || (monkA() == Monks::kAPraying && states().Jezero.Mnich3Mluvil))
        sensors().enableSensor("Lod");
    hotspot("Lod").setCursor(Cursor::Down);
}

void Boat::wishToGetOut() {
    gnome().ano();
    // Carried out at the MuzeZLodi label, when the animation allows him to stand up.
    mChceZLodi = true;
    gnome().noIdle = false;
    sensors().disableSensor("Molo");
    showFeedback(Cursor::Up);
    hotspot("Lod").setCursor(Cursor::Down);
    sensors().disableSensors({"Lod", "Jezero"});
}

void Boat::addWalkLabels() {
    onEnter("P16", [this] { offerBoat(); });
    onEnter("P17", [] {
        // The Up cursor makes the next tap on the boat a wish to get out.
        hotspot("Lod").setCursor(Cursor::Up);
        sensors().enableSensor("Lod");
    });
    onEnter("P18", [this] {
        if (mMonks.present() && monkA() > kGoesAboard) {
            sensors().enableSensor("Lod");
            hotspot("Lod").setCursor(Cursor::Down);
        }
        // He has to face the boat here, as both MnichVLodi and MuzeDoLodi test for the right-hand
        // pose.
        gnome().requirePoseDirection = kRight;
    });
    // Shared by both pier places, so that neither hotspot nor forced pose outlasts his stay.
    const auto offThePier = [] {
        sensors().disableSensors({"Mnich3", "Lod"});
        gnome().requirePoseDirection = 0;
    };
    onLeave("P16", [this, offThePier] {
        if (!mMonks.present() || monkA() > kGoesAboard)
            sensors().enableSensor("P18");
        offThePier();
    });
    onLeave("P18", offThePier);
}

/// Monk A's boat has room for him now: he steps in.
void Boat::board() {
    Skritek& him = gnome();
    leaveHolder();
    // Undoes the loss of control from MnichVLodi, before the order to walk is given.
    him.setEnabled(true);
    mMonks.changeMonkAState(kGnomeBoards);
    seat(Boarding);
    sensors().disableAllSensors();
    him.setForceWalk(true);
    him.noIdle = true;
    him.resetWalkType();
    him.onSensorPressed(kBoarding, Order::Forced);
    // The wish is fulfilled; left set, MuzeDoLodi would go on acting on it.
    mChceDoLodi = false;
}

void Boat::sitDown() {
    // Moves him from the boarding holder to the seat, ends the ban on idling and offers the two
    // things he can do there: sail or get out.
    leaveHolder();
    mMonks.changeMonkAState(kGnomeSeated);
    seat(Seat);
    gnome().moveToWaypoint(kSeat, kSeat, kLeft);
    gnome().noIdle = false;
    sensors().disableSensor("Lod");
    sensors().enableSensors({"Jezero", "Molo"});
}

void Boat::depart() {
    seat(Seat);
    gnome().moveToWaypoint(kSeat);
    mMonks.changeMonkAState(kSailsAway);
    global().setLastScenePosition(kInBoat);
    startTrip(SailingAway);
    sensors().disableAllSensors();
    sounds().playSound("Jezero/MonkAVypluti01");
    // The ambient music fades over 20 seconds as they leave. The crossing music starts only when
    // there is no current music, so another piece is not cut off.
    if (music().currentMusicName() == kAmbient)
        music().stopMusic(kAmbientFadeOnDeparture);
    if (!music().currentMusic())
        music().playMusic(kCrossingMusic);
}

void Boat::startTrip(Trip trip) {
    // Without the timeline the trip is only logged and the caller carries on.
    if (!mTrip)
        return log("The lake has no boat trip for trip {}", static_cast<int>(trip));
    // The Trip values are themselves the frame numbers at which each part of the timeline begins.
    mTrip->jumpToFrame(trip);
    mTrip->setVisible(true);
}

void Boat::followMarker() {
    // With no marker, or one taken off its parent, both pictures stay where they were last put.
    if (!mMarker || !mMarker->parent())
        return;
    const double x = mMarker->x();
    const double y = mMarker->y() - kMonkAboveMarker;
    if (DisplayObject* monk = mMonks.monkAPicture())
        monk->setPosition({x, y});
    // The mirror is measured from the monk, not from the marker: a marker at y 200 puts him at
    // 181.2 and his mirror image at 344.2.
    if (DisplayObject* mirror = mMonks.monkAMirrorPicture())
        mirror->setPosition({x, y + kMirrorBelowMonk});
}

} // namespace q3::jezero
