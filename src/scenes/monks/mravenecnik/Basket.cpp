/*
 * Moves the droppings basket through its states in answer to taps and timeline labels. The saved
 * record keeps what lasts: nuseZem while it stands at its spot, nuse while it is on the gnome's
 * back, bobky once it is filled. The gnome clip shows the gnome while he handles the basket. A tap
 * chooses a frame of that clip, and labels arriving later update the record, place the real gnome
 * and choose the next frame. Clip and real gnome must change over together, or he would be seen
 * twice or not at all.
 */
#include "scenes/monks/mravenecnik/Basket.h"

#include "engine/core/Log.h"
#include "scenes/kit/Kit.h"
#include "scenes/monks/mravenecnik/Anteater.h"
#include "scenes/monks/mravenecnik/GnomeClip.h"
#include "scenes/monks/mravenecnik/Layout.h"
#include "scenes/monks/mravenecnik/Swallows.h"
#include "state/States.h"

namespace q3::mravenecnik {

namespace df = double_frame;

namespace {

// On the clip at the spot, frame 2 shows the basket and frame 1 is the spot without it; on the
// "Nuse" content clip, the same number is the frame for a filled basket.
constexpr int kStandsThere = 2;
constexpr int kStepRepeats = 10;
constexpr double kStepsOut = 0.4;
constexpr double kExitFade = 1.5;

constexpr std::string_view kFloorWalks[] = {"P1", "P2", "P3", "P4",  "P5",  "P6",
                                            "P7", "P8", "P9", "P10", "P11", "P20"};

bool towardsAnteater(int waypoint) {
    return waypoint == 3 || waypoint == kBelowCave || waypoint == kCaveMouth;
}

void setWalksEnabled(bool enabled) {
    for (int waypoint = 0; waypoint <= kFloorRight; ++waypoint)
        sensors().setSensorEnabled(waypointName(waypoint), enabled);
}

} // namespace

Basket::Basket(ScriptedScene& scene, GnomeClip& gnomeClip) : Feature(scene), mGnomeClip(gnomeClip) {
    // The record is read at each placement, so a clip that the timeline places again still comes
    // up in the right state.
    onPlaced("NuseZem", [this](TimelineMovie& clip) {
        mAtSpot = clip;
        if (states().Mravenecnik.nuseZem)
            clip.jumpToFrame(kStandsThere);
    });
    onPlaced("Nuse", [](TimelineMovie& content) {
        if (states().Mravenecnik.bobky)
            content.gotoAndStop(kStandsThere);
    });
    addLabels();
    addTaps();
    onDispose([this] { sounds().stopChannel(mSteps); });
}

Basket::~Basket() = default;

bool Basket::worn() const {
    return states().Mravenecnik.nuse != 0;
}

bool Basket::takeWalkTap(int waypoint) {
    // The tap counts only when the clip is on kBasketOn with the gnome enabled, or on
    // kBasketAtSpot. During any other frame the caller gets false.
    if (!(mGnomeClip.at(df::kBasketOn) && gnome().enabled()) && !mGnomeClip.at(df::kBasketAtSpot))
        return false;
    if (towardsAnteater(waypoint)) {
        carryToAnteater();
    } else {
        // The walk cannot start until the basket is off, so the target waits here for the label
        // SSundal.
        mThenTo = waypoint;
        mGnomeClip.show(df::kBasketOff);
    }
    return true;
}

void Basket::carryToAnteater() {
    gnome().setEnabled(false);
    sensors().disableSensors({"Chlupac", "Jeskyne", "Nuse"});
    mGnomeClip.show(df::kBasketToAnteater);
    placeGnome(kBelowCave);
}

void Basket::callFromBasket() {
    // From the spot he first has to walk over, and N4 does the calling later; otherwise he calls
    // at once.
    if (mGnomeClip.at(df::kBasketAtSpot)) {
        carryToAnteater();
    } else {
        mGnomeClip.show(df::kBasketCall);
        fletna().fadeOut();
    }
    camera().focusTo(kBasketCallView);
}

void Basket::resume() {
    Skritek& skritek = gnome();
    int from = states().skretFromId;
    // Waypoint and clip frame belong together: below the cave he is on his way to the spot, at the
    // spot he stands there, and any other saved waypoint is replaced by kAboveCave with the ledge
    // frame. The labels SDoleNuse and N17 set up the first and last of these pairs during play.
    int frame = df::kBasketOnLedge;
    if (from == kBelowCave)
        frame = df::kBasketToSpot;
    else if (from == kBasketSpot)
        frame = df::kBasketAtSpot;
    else
        from = kAboveCave;
    skritek.moveToWaypoint(from);
    mGnomeClip.over(frame);
    if (frame == df::kBasketToSpot) {
        skritek.setEnabled(false);
    } else if (frame == df::kBasketAtSpot) {
        sensors().enableSensor("Nuse");
    } else {
        setWalksEnabled(false);
        sensors().enableSensors({"DoChodby", "Jeskyne", "Chlupac"});
    }
}

void Basket::comeDown() {
    gnome().moveToWaypoint(kByTheDoor);
    gnome().hide();
    mGnomeClip.show(df::kBasketDown);
    sensors().disableSensors({"DoChodby", "Jeskyne", "Chlupac"});
}

void Basket::startSteps() {
    // The old channel has to stop before mSteps is overwritten, since afterwards nothing here
    // could reach it and two step sounds would overlap.
    sounds().stopChannel(mSteps);
    mSteps = assets().getSoundByName("Univerzal/SkritekKroky04")->play(0, kStepRepeats);
}

void Basket::stopSteps(double seconds) {
    sounds().stopChannel(mSteps, seconds);
}

void Basket::showAtSpot() const {
    if (!mAtSpot)
        return log("the basket at its spot is not placed");
    mAtSpot->jumpToFrame(kStandsThere);
}

void Basket::placeGnome(int waypoint) const {
    gnome().moveToWaypoint(waypoint);
}

void Basket::scare() const {
    feature<Swallows>().scareFromDroppings();
}

void Basket::addTaps() {
    onRelease("Nuse", [this] {
        if (states().Mravenecnik.nuseZem)
            actAt(kBasketSpot, "Nuse");
    });
    onAction("Nuse", [this] {
        auto& record = states().Mravenecnik;
        // One action, three outcomes: a worn basket comes off, a standing one is picked up, and
        // with neither the gnome just stops walking. The clip's frame is tested first because it
        // shows what he is wearing now.
        if (mGnomeClip.at({df::kBasketOn, df::kBasketAtSpot})) {
            mGnomeClip.show(df::kBasketOff);
            scare();
        } else if (mAtSpot && mAtSpot->currentFrame() > 1) {
            mAtSpot->jumpToFrame(1);
            // The first visit fills the basket and a later one puts it on, since SNaplnil sets
            // bobky and stands the basket at the spot again.
            mGnomeClip.standIn(record.bobky ? df::kBasketOn : df::kFilling);
            scare();
        } else {
            gnome().stopWalk();
        }
    });
    onRelease("DoChodby", [this] {
        gnome().moveToWaypoint(kByTheDoor);
        mGnomeClip.show(df::kBasketIntoCorridor);
        sensors().disableAllSensors();
    });
}

void Basket::addLabels() {
    auto& record = states().Mravenecnik;
    onLabel("SNaplnil", [this, &record] {
        record.bobky = true;
        showAtSpot();
        gnome().show();
        mGnomeClip.clear();
    });
    onLabel("SNasadil", [this, &record] {
        record.nuseZem = false;
        record.nuse = 1;
        mGnomeClip.over(df::kBasketAtSpot);
        sensors().enableSensor("Nuse");
    });
    onLabel("SSundal", [this, &record] {
        Skritek& skritek = gnome();
        // He goes directly above the basket in the drawing order, so that he does not vanish
        // behind it when the real gnome replaces the clip.
        if (mAtSpot)
            insertAbove(*mAtSpot, Ref<DisplayObject>(skritek), 0);
        skritek.setForceWalk(false);
        skritek.setAlpha(1);
        showAtSpot();
        record.nuseZem = true;
        record.nuse = 0;
        sensors().enableSensor("Nuse");
        mGnomeClip.clear();
        skritek.moveToWaypoint(kBasketSpot, -1, kRight);
        skritek.show();
        // He must already stand at the spot and be visible, as the remembered walk starts from
        // there. Only a positive waypoint starts one, and the reset keeps it from being repeated
        // the next time the basket comes off.
        if (mThenTo > 0)
            skritek.onSensorPressed(mThenTo);
        mThenTo = -1;
    });
    onLabel("N4", [this] {
        mGnomeClip.show(df::kBasketCall);
        stopSteps(kStepsOut);
        fletna().fadeOut();
    });
    // Back at the spot, he takes the basket off by himself; SSundal then completes the change in
    // the record.
    onLabel("N7", [this] {
        stopSteps(kStepsOut);
        placeGnome(kBasketSpot);
        mGnomeClip.show(df::kBasketOff);
        scare();
        if (feature<Anteater>().at(Dozing))
            sensors().enableSensors({"Jeskyne", "Chlupac"});
    });
    onLabel("N17", [this] {
        stopSteps(kStepsOut);
        gnome().moveToWaypoint(kAboveCave);
        mGnomeClip.over(df::kBasketOnLedge);
        // On the ledge with the basket the floor walks make no sense, so they go off before the
        // few sensors he can use come on.
        setWalksEnabled(false);
        if (feature<Anteater>().at(Dozing))
            sensors().enableSensors({"DoChodby", "Jeskyne", "Chlupac"});
    });
    onLabel("SNuseHide", [this] { mGnomeClip.clear(); });
    onLabel("SNahoreNuse", [this] {
        mGnomeClip.show(df::kBasketLifted);
        sensors().enableSensors({"Dira", "DoChodby"});
        camera().focusTo(kLedgeView);
    });
    onLabel("SDoluNuse", [this] {
        mGnomeClip.clear();
        camera().focusTo(kFloorView);
    });
    onLabel("SDoleNuse", [this] {
        placeGnome(kBelowCave);
        gnome().hide();
        mGnomeClip.show(df::kBasketToSpot);
        startSteps();
        // Undoes the switching off done on the ledge for the floor waypoints listed above.
        for (std::string_view name : kFloorWalks)
            sensors().enableSensor(name);
    });
    onLabel("Kroky", [this] { startSteps(); });
    onLabel("KrokyE", [this] { stopSteps(0.2); });
    onLabel("DoChodby", [this, &record] {
        // The temple scene reads its own record, so the basket's state, filled or empty, is copied
        // there before the fade leaves this scene.
        auto& temple = states().Chram;
        temple.poklop1 = true;
        temple.nuse = 2;
        temple.bobky = record.bobky;
        global().zatmeni(Fade::ToBlack, kExitFade, "Chram", "Mravenecnik");
        atmoLoops().stopAllAtmoLoop(2);
        stopSteps(0.2);
    });
}

} // namespace q3::mravenecnik
