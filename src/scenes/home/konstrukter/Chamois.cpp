/*
 * Sends a chamois past in two alternating ways, dimmed on the back layer or close by on the middle
 * one, and lets the gnome ride the near one. A timer set by expectIn() calls come(), which shows a
 * clip; labels in the clips then call the handlers from addStops() and addRodeo(). When a clip
 * leaves or a ride ends, the timer is set again. The near clip gives way to a retreat while the
 * gnome is on the fungi or a flute is heard, and only the last stop can open the ride.
 */
#include "scenes/home/konstrukter/Chamois.h"

#include "game/core/Cursors.h"
#include "scenes/home/konstrukter/BottleSpirit.h"
#include "scenes/home/konstrukter/Layout.h"
#include "scenes/home/konstrukter/Soundtrack.h"
#include "scenes/kit/Kit.h"

namespace q3::konstrukter {

namespace {

constexpr Placement kFarOrigin{{1315.7, 64.7}};
constexpr Placement kNearOrigin{{1955.9, 75.1}};
constexpr double kFarShade = 0.4;
constexpr Shot kRodeoView{0.013028005540501602, 1, 0.36};

/// The labels of its coming to (na) a stop and going from (z) it, and its way back from there.
struct Stop {
    std::string_view arriving;
    std::string_view leaving;
    std::string_view retreat;
};

constexpr Stop kStops[] = {
    {"KamzikNaA", "KamzikZA", "KamzikZpetA"},
    {"KamzikNaB", "KamzikZB", "KamzikZpetB"},
    {"KamzikNaC", "KamzikZC", "KamzikZpetC"},
};
constexpr Stop kLastStop{"KamzikNaD", "KamzikZD", "KamzikZpetD"};

// Both ends count, so the tunnel mouth itself still gives him away.
bool gnomeOnFungi() {
    return gnome().WPCurrentId() >= kFungiFrom && gnome().WPCurrentId() <= kTunnelMouth;
}

} // namespace

Chamois::Chamois(ScriptedScene& scene, Container& back, Container& middle, GnomeDouble& gnomeDouble)
    : Feature(scene), mLayer(middle), mDouble(gnomeDouble), mFar(back.emplaceChild<ClipSlot>(kFarOrigin)),
      mNear(middle.emplaceChild<ClipSlot>(kNearOrigin)) {
    addStops();
    addRodeo();
    expectIn(0, 10);
}

void Chamois::addStops() {
    for (const Stop& stop : kStops) {
        // Both labels check, so a gnome who turns up between them is noticed as the chamois moves
        // on. The lambda keeps a reference to the row, which is static and outlives it.
        onLabel({stop.arriving, stop.leaving}, [this, &stop] {
            if (startled())
                replaceAnimKamzik(stop.retreat);
        });
    }
    onLabel(kLastStop.arriving, [this] { reachLastStop(); });
    onLabel(kLastStop.leaving, [this] { leaveLastStop(); });
    onLabel("KamzikPryc", [this](TimelineMovie& chamois) { leave(chamois); });
}

void Chamois::addRodeo() {
    onEnter("P25", [this] {
        if (mRodeoPossible)
            sensors().enableSensor("Kamzik");
    });
    onPress("Kamzik", [this] {
        touchFeedback().displayTouchCursor(Cursor::Down, Repeat::Suppressed);
        // From anywhere else the press counts as one on the ledge, and mounting takes another
        // press there.
        if (gnome().positionId() == kLedge)
            mount();
        else
            gnome().onSensorPressed(kLedge);
    });
    // Once it is saddled (osedlany), the gnome's clip shows them both.
    onLabel("Osedlany", [this] {
        mNear->clear();
        feature<Soundtrack>().playTune("Konstrukter/AchievementKamzik");
    });
    onLabel("Hop", [] { sounds().playSoundVariation("Univerzal/SkretHop03v", 4); });
    onLabel("RodeoSkretEnd", [this] { dismount(); });
    onLabel("RodeoEnd", [this] {
        mDouble.clear();
        expectIn(5, 10);
    });
}

void Chamois::expectIn(double earliest, double latest) {
    mTimer.replace(after(rng().between(earliest, latest), [this] { come(); }));
}

void Chamois::come() {
    // This neither flips the turn nor sets the timer, so the next visit needs a new expectIn().
    if (hearsFlute())
        return;
    // The flag starts false, so visits go far, near, far; exchange() tests the old value and
    // stores the opposite.
    if (std::exchange(mNextIsNear, !mNextIsNear))
        return replaceAnimKamzik("KamzikPopredi");
    mNear->clear();
    mFar->show("KamzikPozadi").setColorTransform(kFarShade, kFarShade, kFarShade);
}

void Chamois::replaceAnimKamzik(std::string_view id) {
    // A clip already in the slot, running or stopped by leave(), plays on instead of being shown
    // anew.
    if (mNear->shows(id))
        mNear->clip().play();
    else
        mNear->show(id);
}

void Chamois::reachLastStop() {
    if (startled())
        replaceAnimKamzik(kLastStop.retreat);
    else if (gnome().positionId() == kTunnel || gnome().isCrawling())
        setRodeoPossible(true);
}

void Chamois::leaveLastStop() {
    if (gnomeOnFungi())
        replaceAnimKamzik(mRiding ? "KamzikOsedlani" : kLastStop.retreat);
    setRodeoPossible(false);
}

void Chamois::scareOff() {
    setRodeoPossible(false);
    replaceAnimKamzik(kLastStop.retreat);
}

void Chamois::leave(TimelineMovie& chamois) {
    // The far and the near clip share this label, so the parent tells them apart. The near one
    // stays in its slot, stopped, until something replaces or clears it.
    if (chamois.parent() == mFar.get()) {
        chamois.setColorTransform(1, 1, 1);
        mFar->clear();
    } else {
        chamois.stop();
    }
    expectIn(2, 7);
}

void Chamois::setRodeoPossible(bool possible) {
    mRodeoPossible = possible;
    sensors().setSensorEnabled("Kamzik", possible);
}

void Chamois::mount() {
    // Closing the hotspot first keeps a second press from mounting again. Zooming stays off until
    // dismount().
    setRodeoPossible(false);
    camera().setZoomEnabled(false);
    global().cursors().setCursor(Cursor::Auto);
    camera().focusTo(kRodeoView);
    camera().setFocusAC(0.5);
    mDouble.standIn("KamzikRodeo", kNearOrigin);
    mRiding = true;
    music().volumeMusic(0, 0.6);
}

void Chamois::dismount() {
    music().volumeMusic(1, 6);
    mRiding = false;
    gnome().setPoseDirection(kRight);
    gnome().moveToWaypoint(kLedge);
    gnome().show();
    if (!global().addAchievement("Kamzik", mLayer, {1259, 150}, {1018, 170}))
        gnome().radost(Skritek::RADOST_HOPSA);
    camera().setZoomEnabled(true);
}

bool Chamois::hearsFlute() const {
    return feature<BottleSpirit>().shown() || gnome().isPlayingOnFlute();
}

bool Chamois::startled() const {
    return gnomeOnFungi() || hearsFlute();
}

} // namespace q3::konstrukter
