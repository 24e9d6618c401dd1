/*
 * Runs the conversation as a chain in which the labels of the bubble clips start the next step:
 * ask shows the question, its end calls answer, which shows the checklist, whose labels tick the
 * parts and finally call end. Where the gnome stands is checked again at each turn, as he may have
 * walked off meanwhile. His noIdle is held from ask until answer gives up or end is reached.
 */
#include "scenes/home/konstrukter/Talk.h"

#include "scenes/home/konstrukter/Inventor.h"
#include "scenes/home/konstrukter/Layout.h"
#include "scenes/home/konstrukter/Parts.h"
#include "scenes/home/konstrukter/Soundtrack.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::konstrukter {

namespace {

constexpr BubbleClip kQuestion{"BublinaSkritek", {512, 512, {163, 417}}};
constexpr Point kQuestionAboveChest{0, -50};
constexpr BubbleClip kChecklist{"BublinaKonstrukter", {512, 512, {165, 505}}};
constexpr Point kChecklistPosition{486, 688};

/// Whether the gnome stands between the inventor's back and that waypoint.
bool standsUpTo(int waypoint) {
    // Both ends count: kTalkingPlace accepts waypoints 1 and 2, kBottlePlace accepts 1 to 5.
    return gnome().positionId() >= kBehindInventor && gnome().positionId() <= waypoint;
}

} // namespace

Talk::Talk(ScriptedScene& scene, Container& layer, Inventor& inventor)
    : Feature(scene), mInventor(inventor), mLayer(layer), mQuestion(scene), mChecklist(scene) {
    addApproach();
    onRelease("Konstrukter", [this] { onTapped(); });
    onAction("Konstrukter", [this] { ask(); });
    onLabel("BublinaSkritekComplete", [this] { answer(); });
    // The handler copies the part, but its flags are references, so tick sees their state when the
    // label comes.
    for (const VesselPart& part : vesselParts())
        onLabel(part.picture, [this, part] { tick(part); });
    onLabel("BublinaPraska", [] { SpeechBubble::burst(); });
    onLabel("BublinaKonstrukterComplete", [this] { end(); });
}

void Talk::addApproach() {
    const auto stepUp = [this](int facing) {
        // If the inventor is not working yet, the label KonstrukterMuzeBytPrerusen enables the
        // sensor later for a gnome who is still here.
        if (mInventor.working() && !mQuestion.shown() && !mChecklist.shown())
            sensors().enableSensor("Konstrukter");
        gnome().requirePoseDirection = facing;
    };
    onEnter("P1", [=] { stepUp(kRight); });
    onEnter("P2", [=] { stepUp(kLeft); });
    onLeave({"P1", "P2"}, [] {
        sensors().disableSensor("Konstrukter");
        gnome().requirePoseDirection = 0;
    });
    // "The inventor may be interrupted."
    onLabel("KonstrukterMuzeBytPrerusen", [] {
        if (standsUpTo(kTalkingPlace) && gnome().visible())
            sensors().enableSensor("Konstrukter");
    });
}

void Talk::onTapped() {
    camera().focusTo(inventorView(camera(), 0.4));
    if (mChecklist.shown() || !states().Prasivka.slyselDucha)
        gnome().nevi();
    else if (states().Prasivka.sestavilUfo)
        gnome().ne();
    else if (gnome().positionId() != kTalkingPlace)
        gnome().walkToAndDo(kTalkingPlace, "Konstrukter");
    else if (!mQuestion.shown())
        ask();
}

void Talk::ask() {
    mQuestion.show(kQuestion, mLayer, gnome().getPosition(mLayer) + kQuestionAboveChest);
    SpeechBubble::ask();
    Soundtrack::giveWayToTalk();
    gnome().noIdle = true;
    sensors().disableSensor("Konstrukter");
}

void Talk::answer() {
    mQuestion.remove();
    if (!standsUpTo(kBottlePlace)) {
        gnome().noIdle = false;
        return;
    }
    states().Konstrukter.mluvil = true;
    showChecklist();
}

void Talk::showChecklist() {
    mInventor.talk();
    mChecklist.show(kChecklist, mLayer, kChecklistPosition);
}

void Talk::tick(const VesselPart& part) {
    const Ref<VectorClip> picture = mChecklist.anim().sourceMovie()->child(part.picture);
    picture->setAlpha(1);
    // A part that is only carried gets 1, unlike in hasAllComponents, where carrying is enough.
    picture->gotoAndStop(part.taken ? 2 : 1);
}

void Talk::end() {
    mChecklist.remove();
    // ask disabled the sensor; it comes back here only if he is still beside the inventor.
    if (standsUpTo(kTalkingPlace)) {
        sensors().enableSensor("Konstrukter");
        gnome().ano();
    }
    Soundtrack::returnAfterTalk();
    gnome().noIdle = false;
}

} // namespace q3::konstrukter
