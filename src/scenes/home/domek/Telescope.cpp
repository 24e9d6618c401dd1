/*
 * Lets the gnome turn the telescope with a lever and look through it from the spot that fits its
 * position. The lever's clip starts the telescope's clip, which runs until a label of kPositions
 * stops it and stores the number. To look, he walks by way of the platform to the spot, where
 * skretDalekohledAnim() hides him and shows a peeking clip instead. At "KukDetail" the view opens,
 * and stopLooking() closes it and lets the clip run on to "KukKonec", where stepBack() brings him
 * back. His alpha of 0 marks the time in which he looks.
 */
#include "scenes/home/domek/Telescope.h"

#include "scenes/home/domek/Eyepiece.h"
#include "scenes/home/domek/House.h"
#include "scenes/home/domek/Layout.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::domek {

struct Telescope::Position {
    enum Side { Behind, InFront };

    /// Sent by the telescope's clip at `frame`.
    std::string_view label;
    // restorePosition() jumps to this frame, so it has to agree with the place of the label in the
    // clip.
    int frame;
    int spot;
    std::string_view peekClip;
    Placement peek;
    // Decides whether the peeking clip goes on top of the telescope's clip or below its topmost
    // child.
    Side side;
    SkyView view;
};

// The saved number is the place in this list counted from 1, so reordering the rows would change
// what a saved game means.
const Telescope::Position Telescope::kPositions[] = {
    {"DalekohledP1",
     1,
     25,
     "SkretKukP25",
     {{666.25, 296.15}, 0.62},
     Position::Behind,
     {"DalekohledDoprava", -0.65, 0.7}},
    {"DalekohledP2",
     4,
     24,
     "SkretKukP24",
     {{603.15, 301.35}, 0.62},
     Position::InFront,
     {.clip = "DalekohledDozadu", .starRotation = 1, .neutralAngle = 0.7, .startsMidway = true}},
    {"DalekohledP3",
     6,
     23,
     "SkretKukP23",
     {{564, 296.25}, {-0.62, 0.62}},
     Position::Behind,
     {"DalekohledDopredu", 0.25, 1.1}},
    {"DalekohledP4",
     9,
     26,
     "SkretKukP26",
     {{631.9, 290.1}, 0.62},
     Position::Behind,
     {"DalekohledDoleva", 0.65, 1.1}},
};

namespace {

constexpr int kFps = 15;
constexpr int kSpotBehindTelescope = 26;

void setHotspotsEnabled(bool enabled) {
    sensors().setSensorEnabled("Packa", enabled);
    sensors().setSensorEnabled("Dalekohled", enabled);
}

void soundOfBoards() {
    gnome().sndKrok = "Univerzal/SkritekKrok01";
    gnome().sndKroky = "Univerzal/SkritekKroky04";
}

void soundOfSheetMetal() {
    gnome().sndKrok = "Univerzal/SkritekKrokPlech";
    gnome().sndKroky = "Univerzal/SkritekKrokyPlech03";
}

} // namespace

Telescope::Telescope(ScriptedScene& scene, House& house, Eyepiece& eyepiece)
    : Feature(scene), mHouse(house), mEyepiece(eyepiece) {
    insertBelow(house.picture("KrytkaPaka"), mTelescope);
    // The lever is put in after the telescope and so lies between it and the cover.
    insertBelow(house.picture("KrytkaPaka"), mLever);
    onEnter({"P16", "P17", "P18"}, [] { setHotspotsEnabled(true); });
    onLeave({"P16", "P17", "P18", "P25"}, [] { setHotspotsEnabled(false); });
    addPositions();
    addLever();
    addPlatform();
    addLooking();
}

void Telescope::restorePosition() {
    // The first position is the clip's first frame, which needs no jump.
    if (position().frame > 1)
        mTelescope->clip().gotoAndStop(position().frame);
}

const Telescope::Position& Telescope::position() {
    const int number = states().Domek.poziceDalekohledu;
    // A number outside 1 to 4 falls back to the first position: 0 gives the first row, 3 the
    // third.
    return kPositions[number >= 1 && number <= std::ssize(kPositions) ? number - 1 : 0];
}

void Telescope::addPositions() {
    mTelescope->show("Dalekohled").setFps(kFps);
    for (int number = 1; const Position& stop : kPositions) {
        // Each handler takes its own copy of the number while the loop counts on from 1 to 4.
        onLabel(stop.label, [this, number = number++] {
            states().Domek.poziceDalekohledu = number;
            mTelescope->clip().stop();
        });
        // The platform is left out because he also crosses it on the way to the other spots. There
        // goToEyepiece() starts the clip.
        if (stop.spot != kPlatform)
            onEnter(waypointName(stop.spot), [this, &stop] {
                if (&stop == &position())
                    skretDalekohledAnim(stop);
            });
    }
}

void Telescope::addLever() {
    mLever->show("Packa", {{746, 297}});
    // Only when the lever is down does the telescope begin to turn.
    onLabel("PackaDole", [this] { mTelescope->clip().play(); });
    onLabel("PackaNahore", [this] { mLever->clip().stop(); });
    onRelease("Packa", [this] {
        if (gnome().cannotAct())
            return;
        // While he looks, a touch of the lever only ends the looking, and the hotspots stay off
        // until he is back.
        if (stopLooking())
            setHotspotsEnabled(false);
        else if (gnome().atPosition() == kBesideLever)
            mLever->clip().play();
        else
            gnome().walkToAndDo(kBesideLever, "Packa");
    });
    onAction("Packa", [this] {
        mLever->clip().play();
        gnome().enableNuda();
    });
}

void Telescope::addPlatform() {
    onEnter("P18", [] {
        gnome().sndJump = "Univerzal/SkritekSkokZemePlech01";
        soundOfBoards();
    });
    // The sound of his steps changes as he sets off, so that the first step onto the platform
    // already rings of metal.
    onLeave("P18", [](int next) {
        gnome().sndJump = "Univerzal/SkritekSkok";
        if (next == kPlatform)
            soundOfSheetMetal();
    });
    onEnter({"P23", "P24", "P25", "P26"}, [] { gnome().setForceWalk(true); });
    onEnter("P25", [] { gnome().sndJump = "Univerzal/SkritekSkokPlechZeme01"; });
    onLeave("P25", [this](int next) {
        gnome().setForceWalk(false);
        // Spot 26 lies behind the telescope, so he moves into its clip for the walk there.
        if (next == kSpotBehindTelescope) {
            putBehindRailing(gnome());
        } else if (next == kBesideLever && !mHouse.holdsGnome()) {
            // Coming back from behind the railing he is still in the telescope's clip and has to
            // return to the house's layer.
            mHouse.takeGnome();
            soundOfBoards();
        }
    });
}

void Telescope::addLooking() {
    onRelease("Dalekohled", [this] {
        if (gnome().cannotAct())
            return;
        if (!stopLooking())
            gnome().walkToAndDo(kPlatform, "Dalekohled");
        // Off in both cases, so that a second touch cannot interfere. look() turns it on again.
        sensors().disableSensor("Dalekohled");
    });
    onAction("Dalekohled", [this] { goToEyepiece(); });
    onLabel("KukDetail", [this] { look(); });
    onPress("BG", [this] { stopLooking(); });
    onWalkOrder([this] { return stopLooking(); });
    onLabel("KukKonec", [this] { stepBack(); });
}

void Telescope::goToEyepiece() {
    // Reaching the spot has started the clip already.
    if (!mPeek->empty())
        return;
    // At the other spots his arrival starts the clip, and the action that follows finds the slot
    // filled and does nothing.
    if (position().spot == kPlatform)
        skretDalekohledAnim(position());
    else
        gnome().walkToAndDo(position().spot, "Dalekohled");
}

void Telescope::skretDalekohledAnim(const Position& position) {
    // The position is kept for look(), which comes only at a later label and needs its view.
    mPeekPosition = &position;
    mPeek->show(position.peekClip, position.peek);
    if (position.side == Position::InFront)
        mTelescope->clip().addChild(mPeek);
    else
        putBehindRailing(mPeek);
    gnome().hide();
}

/// The gnome himself is there again, to take orders, but transparent: the clip still shows him.
void Telescope::look() {
    gnome().noIdle = true;
    gnome().setEnabled(true);
    gnome().setVisible(true);
    gnome().setAlpha(0);
    mPeek->clip().stop();
    setHotspotsEnabled(true);
    mEyepiece.showDetailDalekohledu(mPeekPosition->view);
}

bool Telescope::stopLooking() {
    // Above 0 there is nothing to end. The result tells the callers whether their touch was used
    // up by ending the look.
    if (gnome().alpha() > 0)
        return false;
    mPeek->clip().play();
    mEyepiece.hideDetailDalekohledu();
    return true;
}

void Telescope::stepBack() {
    // The slot is emptied first, as goToEyepiece() takes a filled one for a peek in progress.
    mPeek->clear();
    mPeek->removeFromParent();
    gnome().noIdle = false;
    gnome().setAlpha(1);
    gnome().show();
    // The forced order sends him back to the lever.
    gnome().onSensorPressed(kBesideLever, Order::Forced);
}

void Telescope::putBehindRailing(const Ref<DisplayObject>& object) {
    // The object is taken out first, since it could itself be the topmost child that it is to go
    // below.
    object->removeFromParent();
    insertBelow(*mTelescope->clip().children().back(), object);
}

} // namespace q3::domek
