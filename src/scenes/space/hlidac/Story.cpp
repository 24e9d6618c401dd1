/*
 * Runs the monk's story from the click to the burst bubble. A click leads to askFor(), which
 * brings the gnome to the monk and leaves him a wish; the monk calls begin() when his look ends,
 * and the clip's labels then open the bubble, offer places to stop and close it. begin() and
 * showBubble() quieten the surroundings, and end() brings most of that back. mBublinaEnd carries
 * the news that the listener has left to the next "Bub" label.
 */
#include "scenes/space/hlidac/Story.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/MoonSky.h"
#include "scenes/space/hlidac/Layout.h"
#include "scenes/space/hlidac/Monk.h"
#include "scenes/space/hlidac/Vessel.h"
#include "state/States.h"

namespace q3::hlidac {

namespace {

constexpr BubbleClip kBubble{"Bublina", {1024, 512, {410, 507}}};
constexpr Point kBubblePosition{1252, 636};
constexpr int kClosingFrame = 680;
constexpr double kStarsChangeSeconds = 1.5;

} // namespace

Story::Story(ScriptedScene& scene, Monk& monk) : Feature(scene), mMonk(monk), mBubble(scene) {
    onRelease("Mnich", [this] {
        // The cursor doubles as a flag: begin() sets it to Auto and end() back to Button, so
        // clicks during the story do nothing.
        if (hotspot("Mnich").cursor() != Cursor::Auto)
            act("Mnich");
    });
    onAction("Mnich", [this](int waypoint) { askFor(waypoint); });
    onLabel("BublinaStart", [this] { showBubble(); });
    onLabel("Bub", [this] {
        if (!mBublinaEnd)
            return;
        skipToClosing();
        mMonk.show(DoneTelling);
        end();
    });
    onLabel("BublinaPraska", [this] { end(); });
    onLabel("BublinaEnd", [this] {
        mBubble.remove();
        mVoice = nullptr;
        camera().setZoomEnabled(true);
    });
    onDispose([this] { sounds().stopChannel(mVoice, 0.5); });
}

Story::~Story() = default;

void Story::askFor(int waypoint) {
    // From elsewhere the gnome is sent to the monk with the same action, and the request proper is
    // made once this runs with kBeforeMonk.
    if (waypoint != kBeforeMonk) {
        gnome().walkToAndDo(kBeforeMonk, "Mnich");
        camera().focusTo(kMonkView);
        camera().setFocusAC2(4, 5);
        return;
    }
    gnome().iKoukaNahoruPrefered = Gaze::Up;
    camera().setZoomEnabled(false);
    camera().focusTo(kMonkView);
    camera().setFocusAC(1);
    gnome().stopWalk();
    // He stays disabled until showBubble(), so he can't walk off between the request and the first
    // words.
    gnome().setEnabled(false);
    mMonk.askForStory();
}

void Story::begin() {
    mMonk.show(Telling);
    sensors().disableSensor("P15");
    hotspot("Mnich").setCursor(Cursor::Auto);
    atmoLoops().volumeAtmoLoop(kAtmosphere, 0, 3);
    music().stopMusic(4);
}

void Story::showBubble() {
    feature<Vessel>().dechVolume = Vessel::kHushed;
    // loseListener() runs whenever the gnome leaves P7, story or not. Without this reset an old
    // departure would close the new bubble at its first mark.
    mBublinaEnd = false;
    mBubble.show(kBubble, *scene().animSkretLayer(), kBubblePosition);
    mVoice = sounds().playSound("Hlidac/HlidacSemuBub");
    gnome().setEnabled(true);
    gnome().noIdle = true;
    if (states().Chram.hvezdy)
        feature<MoonSky>().tweenSpeeds(0, 0, kStarsChangeSeconds).ease(Ease::InOut);
}

void Story::loseListener() {
    gnome().requirePoseDirection = 0;
    gnome().iKoukaNahoruPrefered = Gaze::Ahead;
    mBublinaEnd = true;
}

void Story::interrupt() {
    // From kClosingFrame on the bubble is already closing, and a second jump would play its end
    // again.
    if (!isShown() || mBubble.anim().currentFrame() >= kClosingFrame)
        return;
    skipToClosing();
    end();
}

void Story::skipToClosing() {
    sounds().stopChannel(std::exchange(mVoice, {}), 0.5);
    mBubble.anim().gotoAndPlay(kClosingFrame);
}

// Runs as the bubble bursts, before its clip has finished. Removing the clip and allowing zoom
// wait for "BublinaEnd".
void Story::end() {
    SpeechBubble::burst();
    gnome().iKoukaNahoruPrefered = Gaze::Ahead;
    gnome().noIdle = false;
    atmoLoops().volumeAtmoLoop(kAtmosphere, 1, 4);
    feature<Vessel>().dechVolume = 1;
    sensors().enableSensor("P15");
    hotspot("Mnich").setCursor(Cursor::Button);
    if (states().Chram.hvezdy)
        feature<MoonSky>().tweenSpeeds(MoonSky::kDriftSpeed, kStarTurn, kStarsChangeSeconds).ease(Ease::In);
}

} // namespace q3::hlidac
