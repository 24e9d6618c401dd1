#include "scenes/yellow/zelvak/Turtle.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/Placement.h"
#include "state/States.h"

namespace q3::zelvak {

namespace {

constexpr Point kTurtleAt{638, 327};
/// The two animations with the spirit play at this rate.
constexpr double kSpiritFps = 12;
constexpr double kChanceOfGroan = 0.2;

/// A random pace, from 1 to 11 frames a second.
void changePace(TimelineMovie& clip) {
    clip.setFps(1 + 10 * rng().next());
}

} // namespace

Turtle::Turtle(ScriptedScene& scene) : Feature(scene), mShell(make<Shell>(*this, scope())) {
    assets().overrideTimelineObject("Shell", mShell);
    mZelva->setPosition(kTurtleAt);
    addLabels();
    onDispose([this] {
        discard(animZelva);
        mShell->dispose();
    });
}

Turtle::~Turtle() = default;

void Turtle::addLabels() {
    // Its dreaming (drima) and being awake (bdi).
    onLabel("sndDrima", [] { sounds().playSoundVariation("Zelvak/ZelvaSpiV", 9); });
    onLabel("sndBdi", [] { sounds().playSoundVariation("Zelvak/ZelvaBdiV", 9); });
    // It peeks (kouka) out; asleep by the shell, it nods off (usina) here and has fallen asleep (usnula)
    // after.
    onLabel("ZelvaKouka", [this](TimelineMovie& clip) {
        if (state() == Asleep)
            replaceZelvaAnim("ZelvaUsina");
        else
            changePace(clip);
    });
    onPlaced("Noha", [](TimelineMovie& leg) { sendLabelsToScene(leg); });
    onLabel("NohaZpomal", [](TimelineMovie& leg) { changePace(leg); });
    onLabel("ZelvaUsnula", [this](TimelineMovie& clip) {
        clip.stop();
        replaceZelvaAnim("ZelvaSpi");
    });
    // At the back (vzadu): off the hole.
    onLabel("ZelvaVzadu", [this] {
        replaceZelvaAnim("ZelvaCouvla");
        setState(BackedOff);
    });
    // A jolt (sok) in its sleep, now and then with a groan.
    onLabel("ZelvaSok", [](TimelineMovie& clip) {
        if (rng().chance(kChanceOfGroan))
            sounds().playSound("Zelvak/Zelva12");
        else
            clip.gotoAndPlay(1);
    });
    sends("Kod");
}

void Turtle::addTo(Container& layer) {
    layer.addChild(mZelva);
}

void Turtle::showState() {
    switch (state()) {
    case Awake: return replaceZelvaAnim("ZelvaBdi");
    case Asleep: return replaceZelvaAnim("ZelvaSpi");
    default: return replaceZelvaAnim("ZelvaCouvla");
    }
}

void Turtle::replaceZelvaAnim(std::string_view name) {
    // The name may belong to the animation that goes.
    const std::string id(name);
    // Only a shell without a parent goes into the new animation.
    mShell->removeFromParent();
    animZelva = nullptr;
    mZelva->disposeChildren();
    const Ref<TimelineObject> anim = assets().getTimelineObject(id, Touchable::Yes);
    anim->setName(id);
    if (const auto movie = anim.as<TimelineMovie>()) {
        if (id == "ZelvaZereDucha" || id == "ZelvaDuchVyleti")
            movie->setFps(kSpiritFps);
        if (id == "ZelvaCouva") {
            sensors().disableSensor(kHead);
            scene().ripples().removeKruh(kRipple);
        }
        animZelva = movie;
    }
    mShell->setEnabled(true);
    mZelva->addChild(anim);
}

TurtleState Turtle::state() {
    return static_cast<TurtleState>(states().Zelvak.zelva);
}

void Turtle::setState(TurtleState state) {
    states().Zelvak.zelva = state;
}

bool Turtle::isCurrentScene() const {
    return global().currentScene().get() == &scene();
}

void Turtle::codeEntered(Shell& shell) {
    scene().onAnimLabel(&shell, "Kod");
}

void Turtle::codeFollowUp() {
    switch (state()) {
    case Awake:
    case Asleep: setState(BackingOff); return replaceZelvaAnim("ZelvaCouva");
    case BackedOff: setState(ComingBack); return replaceZelvaAnim("ZelvaZpet");
    default: return;
    }
}

void Turtle::allPressed() {
    switch (state()) {
    // It falls asleep at its next peek.
    case Awake: return setState(Asleep);
    case Asleep: return replaceZelvaAnim("ZelvaUsina");
    case BackedOff: return replaceZelvaAnim("ZelvaCouvla2");
    default: return;
    }
}

} // namespace q3::zelvak
