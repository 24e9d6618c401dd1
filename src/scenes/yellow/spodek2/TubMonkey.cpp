/*
 * Runs the monkey as a chain of clips: the label at the end of one clip chooses the next. The
 * choice reads the elbow's place from the record each time, so a moved elbow shows its effect at
 * the next label rather than at once. Taps and the gnome's entry into the catching spot break into
 * the chain, and the tap sensor is shut and reopened along the way.
 */
#include "scenes/yellow/spodek2/TubMonkey.h"

#include "assets/timeline/TimelineObject.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/spodek2/Layout.h"
#include "state/States.h"

namespace q3::spodek2 {

namespace {

/// The tub is fed.
bool elbowHome() {
    return states().Spodek2.trubka == AtTub;
}

/// He stands by the tub.
bool gnomeNear() {
    return gnome().positionId() > kLowerEnd;
}

// Whoever shuts the sensor relies on a later label to open it again, so a new clip in the chain
// must lead to such a label.
void setTappable(bool tappable) {
    sensors().setSensorEnabled("Opice2", tappable);
}

constexpr double kHurriedFps = 60;

} // namespace

TubMonkey::TubMonkey(ScriptedScene& scene) : Feature(scene) {
    onPlaced("Op2", [this](Container& holder) { mSlot = holder.emplaceChild<ClipSlot>(); });
    // The names count from 1 and the array from 0: Bublina1 goes to index 0, Bublina9 to index 8.
    for (int n = 1; n <= static_cast<int>(mBubbles.size()); ++n)
        onPlaced(fmt::format("Bublina{}", n),
                 [this, n](TimelineMovie& bubble) { mBubbles.at(n - 1) = bubble; });

    // Content (spokojeny), waking (probuzeni), looking about (kouka), falling asleep (usina), calling out
    // (haleka), angry (nasranej), in a rage (vztek), and with the gnome (skret) in its hands.
    onLabel("Op2SpokojenyEnd", [this] {
        // The exchange uses up the tap's request, so one tap wakes it once. Without a request, a
        // fed monkey still wakes by itself with a chance of 0.1 at this label.
        if (std::exchange(mWakeAsked, false))
            show("Op2Probuzeni2");
        else if (!elbowHome() || rng().chance(0.1))
            show("Op2Probuzeni");
    });
    onLabel("Op2ProbuzeniEnd", [this] { show(elbowHome() ? "Op2Kouka" : "Op2Haleka2"); });
    onLabel("Op2Probuzeni2End", [this] { show(gnomeNear() ? "Op2Haleka" : "Op2Haleka2"); });
    onLabel("Op2KoukaEnd", [this] {
        if (!elbowHome()) {
            show("Op2Nasranej");
            setTappable(false);
        } else if (rng().chance(0.4)) {
            show("Op2Usina");
        }
    });
    onLabel("Op2UsinaEnd", [this] {
        show("Op2Spokojeny");
        setTappable(true);
    });
    onLabel("Op2HalekaEnd", [this] {
        if (!elbowHome())
            return show("Op2Nasranej");
        show("Op2Kouka");
        setTappable(true);
    });
    onLabel("Op2NasranejEnd", [this] {
        show("Op2NasranejKouka");
        setTappable(true);
    });
    onLabel("Op2KoukaNasr", [this] {
        if (elbowHome()) {
            show("Op2Kouka");
        } else if (rng().next() > 0.7) {
            show("Op2Nasranej");
            setTappable(false);
        }
    });
    onLabel("Op2NasranejVztekEnd", [this] {
        show(elbowHome() ? "Op2Kouka" : "Op2NasranejKouka");
        setTappable(true);
    });
    onLabel("Op2SkretEnd", [this] {
        setTappable(true);
        show("Op2Nasranej");
    });
    // Caught (lapen) and thrown back (odhozen).
    onLabel("SkretLapen", [] {
        // He is moved while hidden, so the jump to the platform is not seen; SkretOdhozen shows
        // him again there.
        gnome().hide();
        gnome().moveToWaypoint(kPlatformEnd, -1, kLeft);
    });
    onLabel("SkretOdhozen", [] {
        gnome().show();
        gnome().startAnimation("Poskok");
    });
    onLabel({"BublinaStart", "MTest"}, [](TimelineMovie& sender) {
        if (!elbowHome())
            sender.stop();
    });

    onRelease("Opice2", [this] { onTapped(); });
    onEnter("Lapeni", [this] {
        // A negative direction is the one in which he leaves the cave, so a gnome coming in is not
        // caught.
        if (!elbowHome() && gnome().poseDirection() < 0)
            catchGnome();
    });
}

void TubMonkey::show(std::string_view clip) {
    if (mSlot)
        mSlot->show(clip);
}

bool TubMonkey::catching() const {
    return mSlot && mSlot->shows("Op2Skret");
}

void TubMonkey::onTapped() {
    if (!elbowHome()) {
        show("Op2NasranejVztek");
    } else if (mSlot && mSlot->shows("Op2Kouka")) {
        show(gnomeNear() ? "Op2Haleka" : "Op2Haleka2");
    } else {
        // The content clip is not cut off. It runs on at the hurried rate, and its end label finds
        // the request and shows Op2Probuzeni2.
        mWakeAsked = true;
        if (mSlot && !mSlot->empty())
            mSlot->clip().setFps(kHurriedFps);
    }
    setTappable(false);
}

void TubMonkey::catchGnome() {
    setTappable(false);
    show("Op2Skret");
    camera().focusTo(kCaught);
    camera().setFocusAC2(0.5, 1);
}

// Restarts the bubbles that stopped themselves at their label while the elbow was away. Call it
// once the record has the elbow at the tub, or they stop there again.
void TubMonkey::refill() {
    if (mMist)
        mMist->playAll();
    for (const Ref<TimelineMovie>& bubble : mBubbles)
        if (bubble)
            bubble->play();
}

} // namespace q3::spodek2
