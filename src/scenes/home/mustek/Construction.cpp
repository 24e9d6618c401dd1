/*
 * Moves the rig through clips whose names are put together from the saved record: vPozice and
 * hPozice say where it is, vPaka and hPaka where the levers want it. Pressing start hoists it
 * first, with the V labels reporting each height, and swings it once the heights agree; the label
 * StopMotor ends the run. The second swing at the rock plays the collapse instead, and fall then
 * leaves the footbridge in its place and saves the game.
 */
#include "scenes/home/mustek/Construction.h"

#include "scenes/home/mustek/CloseUp.h"
#include "scenes/home/mustek/Lamp.h"
#include "scenes/home/mustek/Paths.h"
#include "scenes/home/mustek/Soundtrack.h"
#include "scenes/home/mustek/Stump.h"
#include "scenes/home/mustek/Wasps.h"
#include "scenes/kit/DirectSound.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

#include <fmt/core.h>

namespace q3::mustek {

namespace {

constexpr int kHeights = 5;
constexpr int kWaspsAtStrike = 5;
constexpr std::string_view kFallen = "KonstrukceSpadla";

/// A swing at one height from one column to another.
struct Swing {
    [[nodiscard]] std::string clip() const { return fmt::format("Konstrukce{}{}{}", height, from, to); }
    friend bool operator==(const Swing&, const Swing&) = default;

    int height;
    int from;
    int to;
};

constexpr Swing kAtTheRock{4, 1, 3};

StatesMustek& record() {
    return states().Mustek;
}

std::string heightLabel(int height) {
    return fmt::format("V{}", height);
}

/// Down (dolu) or up (nahoru), in the present column.
std::string hoistClip() {
    // Heights count downwards: at height 2 with the lever at 4, in column 3, the clip is
    // "KonstrukceDolu3".
    return fmt::format("Konstrukce{}{}", record().vPozice < record().vPaka ? "Dolu" : "Nahoru",
                       record().hPozice);
}

/// Any swing begins with the rig at rest.
std::string restingClip() {
    return Swing{record().vPozice, record().hPozice, record().hPozice == 1 ? 2 : 1}.clip();
}

} // namespace

// A strike in the saved record counts as the first swing at the rock, so after loading the next
// one brings the rig down.
Construction::Construction(ScriptedScene& scene, Ref<ClipSlot> holder, Lamp& lamp)
    : Feature(scene), mHolder(std::move(holder)), mLamp(lamp), mHasSwungAtRock(record().uderu > 0) {
    addClipCues();
    onPress("StartButton", [this] { pressStart(); });
    onRelease("StartButton", [this] {
        // While the motor runs, the lamp is left for stopMotor to switch off.
        if (!mMotorRuns)
            mLamp.switchOff();
    });

    if (record().lavka)
        mHolder->showAny(kFallen);
    else
        replaceKonstrukceAnim(restingClip()).stop();
}

void Construction::addClipCues() {
    // A newly placed bulb takes on the motor's present state, as a clip may change in mid-run.
    onPlaced("MotorSvetlo", [this](DisplayObject& bulb) {
        bulb.setAlpha(mMotorRuns ? 1 : 0);
        mLamp.setBulb(&bulb);
    });
    for (int piece = 0; piece < std::ssize(mPieces); ++piece)
        onPlaced(fmt::format("Drevo{}", piece + 1), [this, piece](TimelineMovie& wood) {
            // uderu is the number of strikes so far: at 1, Drevo1 is hidden and Drevo2 is kept for
            // the next strike.
            if (record().uderu > piece)
                wood.setVisible(false);
            else
                mPieces[piece] = wood;
        });

    for (int height = 1; height <= kHeights; ++height)
        onLabel(heightLabel(height), [this, height](TimelineMovie& clip) { onSpusteno(clip, height); });
    onLabel("StopMotor", [this] { stopMotor(); });
    onLabel({"StopMotor", "AnimStop"}, [](TimelineMovie& clip) { clip.stop(); });
    onLabel("Uder", [this] { strike(); });
    onLabel("Padla", [this] { fall(); });
}

void Construction::pressStart() {
    if (mMotorRuns)
        return;
    playDirectly("Mustek/OvladadloTlacitkoZmack02");
    mMotorRuns = true;
    mLamp.switchOn();
    startMotor();
}

void Construction::startMotor() {
    if (record().vPozice != record().vPaka)
        hoist();
    else if (record().hPozice != record().hPaka)
        swing();
    else
        mMotorRuns = false; // The lamp burns until the button is let go.
}

void Construction::stopMotor() {
    mMotorRuns = false;
    mLamp.switchOff();
}

void Construction::hoist() {
    // A clip that is already current plays on from its frame; a new one has to be entered at the
    // label of the present height.
    if (const std::string clip = hoistClip(); mHolder->shows(clip))
        mHolder->clip().play();
    else
        replaceKonstrukceAnim(clip).gotoAndPlay(heightLabel(record().vPozice));
}

void Construction::onSpusteno(TimelineMovie& clip, int height) {
    record().vPozice = height;
    if (!mMotorRuns)
        return clip.stop();
    // The lever is read again at each height, so moving it takes effect during the run. At height
    // 3, a lever moved from 5 to 1 turns the hoist from Dolu to Nahoru.
    if (height != record().vPaka)
        return hoist();
    clip.stop();
    if (record().hPozice != record().hPaka)
        swing();
    else
        stopMotor();
}

void Construction::swing() {
    const Swing swing{record().vPozice, record().hPozice, record().hPaka};
    // The exchange is reached only for the swing from column 1 to 3 at height 4. It yields false
    // the first time, so "Konstrukce413" plays, and true the next, which knocks the rig over.
    if (swing == kAtTheRock && std::exchange(mHasSwungAtRock, true))
        knockOver();
    else
        replaceKonstrukceAnim(swing.clip()).play();
    record().hPozice = swing.to;
}

void Construction::knockOver() {
    // Closing comes before the sensor is disabled, because hideOvladac may enable it.
    feature<CloseUp>().hideOvladac();
    sensors().disableSensor("Ovladac");
    gnome().noIdle = true;
    gnome().setEnabled(false);
    camera().spring.focusZoom = 0.1;
    if (music().currentMusic())
        music().volumeMusic(0.2, 0.5);
    replaceKonstrukceAnim("KonstrukcePad").play();
}

void Construction::strike() {
    feature<Wasps>().startVosy(kWaspsAtStrike);
    // The old count is the index of the piece: the first strike drops piece 0, the second piece 1,
    // and later ones are only counted.
    const int piece = record().uderu++;
    if (piece < std::ssize(mPieces) && mPieces[piece])
        std::exchange(mPieces[piece], nullptr)->play();
}

void Construction::fall() {
    Soundtrack::playEcho();
    if (music().currentMusic())
        music().volumeMusic(1, 30);
    forgetParts();
    mHolder->showAny(kFallen);
    feature<Stump>().reveal();
    record().lavka = true;
    Paths::updateRightWalkSensors(true);

    gnome().radost();
    gnome().setEnabled(true);
    gnome().noIdle = false;
    sensors().enableSensors({"Ovladac", "Sutr3"});
    // Saved last, so that the record already holds the footbridge.
    global().autosave(Autosave::Forced);
}

TimelineMovie& Construction::replaceKonstrukceAnim(std::string_view name) {
    // The parts still belong to the current clip here, so they must not be forgotten.
    if (mHolder->shows(name))
        return mHolder->clip();
    forgetParts();
    return mHolder->show(name);
}

// Must run before the holder changes its clip, or the lamp and mPieces would keep objects that
// have gone back to their pools.
void Construction::forgetParts() {
    mLamp.setBulb(nullptr);
    mPieces = {};
}

} // namespace q3::mustek
