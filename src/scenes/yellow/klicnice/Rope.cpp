#include "scenes/yellow/klicnice/Rope.h"

#include "scenes/kit/Kit.h"
#include "scenes/yellow/klicnice/Antennae.h"
#include "scenes/yellow/klicnice/Chamber.h"
#include "scenes/yellow/klicnice/JingJang.h"
#include "scenes/yellow/klicnice/Layout.h"
#include "scenes/yellow/klicnice/Pedestal.h"
#include "state/States.h"

namespace q3::klicnice {

namespace {

/// Where the key flies into the bar from, in the bar's own units.
constexpr Point kKeyArrival{-590, 550};
constexpr double kLeavingFade = 1.2;
constexpr std::string_view kLandingSite = "Nadoba";
constexpr std::string_view kEntryTag = "Klicnice";

} // namespace

Rope::Rope(ScriptedScene& scene, Chamber& chamber) : Feature(scene), mChamber(chamber) {
    onLabel("SkritekDole", [this] { hangAtBottom(); });
    onLabel("SkritekStred", [this] { swingThroughMiddle(); });
    onLabel("VzalKlic", [this] { tookKey(); });
    onLabel("Vyliza", [this] { leave(); });
    onLabel("SkritekNahore", [](TimelineMovie& clip) { clip.stopAll(); });
    onRelease(kExit, [this] { exitTapped(); });
}

void Rope::start() {
    if (states().Klicnice.dole) {
        hangAtBottom();
        return;
    }
    show(kRopeDown);
    camera().focusTo(kEntranceClose, Motion::AtOnce);
    camera().setFocusAC2(8, 4);
    camera().focusTo(kWholeScene);
}

bool Rope::busy() const {
    return mTakingKey || mClimbing || mChamber.rope().shows(kRopeUp) || mChamber.rope().shows(kRopeKey);
}

void Rope::show(std::string_view clip, int frame) {
    TimelineMovie& shown = mChamber.rope().show(clip, {kRopeTop});
    if (frame != 1)
        shown.gotoAndPlay(frame);
}

void Rope::hangAtBottom() {
    camera().setZoomEnabled(true);
    auto& record = states().Klicnice;
    record.dole = true;
    if (!record.isPsychoMode)
        music().playMusic(kNormalMusic);
    show(kRopeHanging);
    hotspot(kExit).setEnabled(true);
    feature<Antennae>().setHotspotsEnabled(true);
    global().autosave(Autosave::Forced);
}

/// A key take comes before a climb.
void Rope::swingThroughMiddle() {
    if (std::exchange(mTakingKey, false)) {
        show(kRopeKey);
        feature<Pedestal>().hideKey();
    } else if (std::exchange(mClimbing, false)) {
        climbOut();
    }
}

/// The key is in his hand: the flag and the item change together, so that every save holds both or neither.
void Rope::tookKey() {
    camera().setZoomEnabled(true);
    camera().setFocusAC(14);
    camera().focusTo(kKeyTaken, Motion::Animated, Zoom::Enable);
    gnome().setEnabled(true);
    hotspot(kExit).setEnabled(true);
    show(kRopeHanging, kHangingAfterKey);
    states().Klicnice.vzalKlic = true;
    inventory().addItem(Items::klic, kKeyArrival);
    global().autosave(Autosave::Forced);
}

void Rope::climbOut() {
    show(kRopeUp);
    states().Klicnice.dole = false;
    camera().setZoomEnabled(false);
    camera().focusTo(kGoingOut);
    feature<JingJang>().fadeAway();
}

/// He is out of the trunk: the landing site shows the vessel full again.
void Rope::leave() {
    global().zatmeni(Fade::ToBlack, kLeavingFade, kLandingSite, kEntryTag);
    states().Nadoba.voda = true;
}

/// Ignored during a pinch until the key is taken. The climb waits for the next swing through the middle.
void Rope::exitTapped() {
    if (!states().Klicnice.vzalKlic && camera().pinching())
        return;
    mClimbing = true;
    gnome().ano();
    hotspot(kExit).setEnabled(false);
    feature<Antennae>().setHotspotsEnabled(false);
    touchFeedback().displayTouchCursor(Cursor::Up);
}

} // namespace q3::klicnice
