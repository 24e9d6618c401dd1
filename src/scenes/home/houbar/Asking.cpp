/*
 * Runs the talk at the stump as a chain of speech bubbles driven by clip labels. Touching the
 * picker calls ask(), which first brings the gnome to the stump; the end of his bubble leads to
 * onAsked(), and the end of the picker's to onAnswered(). The picker's sensor is off from the
 * question until endBubble(), so the chain cannot be started twice by touch. What the picker does
 * with his hands is left to Cleaning.
 */
#include "scenes/home/houbar/Asking.h"

#include "scenes/home/houbar/CardTable.h"
#include "scenes/home/houbar/Cleaning.h"
#include "scenes/home/houbar/Layout.h"
#include "scenes/home/houbar/Picker.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::houbar {

namespace {

constexpr ClipArea kBubbleArea{512, 512, {250, 430}};

} // namespace

Asking::Asking(ScriptedScene& scene, Container& layer) : Feature(scene), mLayer(layer), mBubble(scene) {
    // The camera only moves in: if the player is already as close as the stump view, or the
    // mushroom search is on, it stays.
    onLeave("P4", [this](int next) {
        if (next == kStumpPlace && !record().hledaHouby && camera().spring.focusZoom < kTowardStump.zoom)
            camera().weekFocusTo(kTowardStump);
    });
    onEnter("P5", [this] { stepUp(); });
    onLeave("P5", [this] { stepAway(); });

    onRelease("ParezHoubar", [this] { ask(); });
    onAction("ParezHoubar", [this](int waypoint) {
        if (waypoint == kStumpPlace)
            ask();
    });
    onLabel("BublinaNozikEnd", [this] { onAsked(); });
    onLabel("BublinaKarta", [this] { say("BublinaKarta", {1500, 690}); });
    onLabel("BublinaKartaEnd", [this] { onAnswered(); });
    onLabel("BublinaPraska", SpeechBubble::burst);
}

void Asking::stepUp() {
    if (record().pozbiralHouby)
        kukNahoru();
    gnome().requirePoseDirection = kRight;
    if (!record().ufoVraciKudlu) {
        if (feature<Picker>().sitsOnStump())
            sensors().enableSensor("ParezHoubar");
        if (record().kartyNaParezu)
            sensors().enableSensor("ParezKarty");
    }
    sensors().disableSensor("P5");
}

void Asking::stepAway() {
    sensors().disableSensor("ParezKarty");
    sensors().enableSensor("P5");
    gnome().requirePoseDirection = 0;
    gnome().iKoukaNahoruPrefered = Gaze::Ahead;
    mGazeTimer.cancel();
}

// Reschedules itself every 5 seconds until stepAway() cancels the timer. Each raised look is
// followed by one ahead; from ahead, a draw of 0.7 gives Up and 0.3 gives High.
void Asking::kukNahoru() {
    mGazeTimer.replace(after(5, [this] { kukNahoru(); }));
    Gaze& gaze = gnome().iKoukaNahoruPrefered;
    if (gaze != Gaze::Ahead)
        gaze = Gaze::Ahead;
    else
        gaze = rng().next() > 0.4 ? Gaze::Up : Gaze::High;
}

void Asking::ask() {
    if (record().dostalNuz)
        return gnome().nevi();
    // On arrival the walk raises the ParezHoubar action, which calls ask() again, this time from
    // the right place.
    if (!gnome().isStandingAt(kStumpPlace))
        return gnome().walkToAndDo(kStumpPlace, "ParezHoubar");
    camera().weekFocusTo({-1, -1, 0.4});
    sensors().disableSensor("ParezHoubar");
    say("BublinaNozik", {1365, 768});
    SpeechBubble::ask();
    if (!record().kartyNaParezu)
        feature<Cleaning>().ukonciCisteni();
}

void Asking::onAsked() {
    // He may have walked off while the bubble played; then the talk ends here and the picker gives
    // no answer.
    if (!gnome().isStandingAt(kStumpPlace))
        return endBubble();
    mBubble.remove();
    if (record().kartyNaParezu)
        say("BublinaKarta", {1480, 690});
    else
        feature<Cleaning>().ukonciCisteni();
}

void Asking::onAnswered() {
    endBubble();
    if (gnome().isStandingAt(kStumpPlace) && feature<Picker>().sitsOnStump())
        gnome().ano();
}

void Asking::say(std::string_view bubble, Point position) {
    mBubble.show({bubble, kBubbleArea}, mLayer, position);
    gnome().noIdle = true;
}

/// He can be asked again, from wherever the gnome is now.
void Asking::endBubble() {
    mBubble.remove();
    // The card view holds noIdle for itself and clears it on closing, so a bubble ending meanwhile
    // must not release it.
    if (feature<CardTable>().isOpen())
        return;
    gnome().noIdle = false;
    if (feature<Picker>().sitsOnStump() && !record().ufoVraciKudlu)
        sensors().enableSensor("ParezHoubar");
}

} // namespace q3::houbar
