/*
 * Turns upward drags into heads coming out of the ground, one after another, and starts the
 * spirits' dance when the tenth is out. A head's clip arrives through onPlaced, while its Pull,
 * built in the constructor, moves that clip between its frames: stretched during the drag, back to
 * waiting when let go, or out. The heads share one count, mProbuzenych, which picks the cry, the
 * chorus loops and the moment of the dance. Their hotspots start disabled, so nothing can be
 * pulled before offer().
 */
#include "scenes/home/houbar/Heads.h"

#include "scenes/home/houbar/Layout.h"
#include "scenes/home/houbar/PullingHint.h"
#include "scenes/home/houbar/Spirits.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::houbar {

namespace {

/// Of a head's clip.
enum Frame { Waiting = 2, Stretched, ComingOut, Out, Dancing };

/// Of the stretch clips "Tahani0" to "Tahani9", beyond their first.
constexpr int kStretchFrames[] = {17, 15, 11, 17, 17, 19, 15, 17, 17, 17};

/// Upward, more than 200 units from the press; a drag of 10 units or less may point anywhere.
constexpr PullRule kPullOut{.way = Way::Up, .length = 200, .measure = Measure::Straight, .slack = 10};

struct Voice {
    int joinsAtHead;
    std::string_view loop;
};

// The loops add up: one plays from the first head, two from the third and three from the sixth,
// whichever heads those are.
constexpr Voice kChorus[] = {{1, "Houbar/HoubaGroupA"}, {3, "Houbar/HoubaGroupB"}, {6, "Houbar/HoubaGroupC"}};

// The label is sent by a clip inside the head's clip, so the timeline to stop is its parent.
void stopHeadOf(const DisplayObject& inner, Frame frame) {
    Ref<Container>(inner.parent()).cast<TimelineMovie>()->gotoAndStop(frame);
}

} // namespace

Heads::Heads(ScriptedScene& scene) : Feature(scene) {
    for (std::size_t index = 0; index < mHeads.size(); ++index) {
        Head& head = mHeads[index];
        head.name = fmt::format("Duch{}", index);
        head.stretchFrames = kStretchFrames[index];
        onPlaced(head.name, [&head](TimelineMovie& clip) { head.clip = clip; });
        head.pull.emplace(scene, head.name, kPullOut,
                          PullHandlers{
                              .grab = [&head] { grab(head); },
                              .progress = [&head](double share) { stretch(head, share); },
                              // The pull goes on, and a later upward drag may still bring the head out.
                              .stray = [&head] { head.clip->gotoAndStop(Waiting); },
                              .complete = [this, &head] { comeOut(head); },
                              .letGo = [&head] { letGoOf(head); },
                          },
                          &scene);
    }
    onLabel("Vyrostl", [](DisplayObject& growing) { stopHeadOf(growing, Waiting); });
    onLabel("Vytazeny", [](DisplayObject& comingOut) { stopHeadOf(comingOut, Out); });
    onFrame([this] { tremble(); });
    onDispose(stopChorus);
}

// The stretch clip is a child of the head's clip on the Stretched frame, so it is looked up at
// each use and not kept.
Ref<TimelineMovie> Heads::Head::stretch() const {
    return clip && clip->currentFrame() == Stretched ? clip->childAt(0).as<TimelineMovie>() : nullptr;
}

void Heads::offer() {
    for (const Head& head : mHeads)
        sensors().enableSensor(head.name);
}

void Heads::withdraw() {
    stopChorus();
    for (Head& head : mHeads) {
        // A finger still on a head must not pull it out of a spirit that is leaving.
        head.pull->release();
        sensors().disableSensor(head.name);
    }
}

void Heads::forget() {
    mProbuzenych = 0;
    for (Head& head : mHeads) {
        // Released while the clip is still set, since the pull's letGo handler uses it.
        head.pull->release();
        head.clip = nullptr;
        head.pulled = false;
    }
}

void Heads::grab(Head& head) {
    sounds().playSound(fmt::format("Houbar/HoubaVytahovani{}", 1 + rng().rounded(3)));
    head.clip->gotoAndStop(Stretched);
}

void Heads::stretch(Head& head, double share) {
    head.pulled = true;
    // With 17 frames beyond the first, a share of 0.5 gives 1 + 8 = frame 9, and a full pull gives
    // frame 18.
    if (const auto stretch = head.stretch())
        stretch->gotoAndStop(1 + static_cast<int>(head.stretchFrames * share));
}

void Heads::letGoOf(Head& head) {
    if (!head.pull->done())
        letGo(head, Waiting);
}

void Heads::letGo(Head& head, int frame) {
    head.clip->gotoAndStop(frame);
    head.clip->setScale(1);
    head.pulled = false;
}

void Heads::comeOut(Head& head) {
    letGo(head, ComingOut);
    // Keeps a head that is out from being pulled and counted twice.
    sensors().disableSensor(head.name);
    // The number is the order of coming out, not the head's own: the first one out cries
    // "HoubaVykrik1", the tenth "HoubaVykrik10".
    sounds().playSound(fmt::format("Houbar/HoubaVykrik{}", ++mProbuzenych));
    record().utrhl = true;
    feature<PullingHint>().cancel();
    for (const Voice& voice : kChorus)
        if (voice.joinsAtHead == mProbuzenych)
            atmoLoops().playAtmoLoop(voice.loop, 1, 1);
    if (mProbuzenych < std::ssize(mHeads))
        return;

    stopChorus();
    for (const Head& dancer : mHeads)
        dancer.clip->gotoAndPlay(Dancing);
    feature<Spirits>().dance();
}

void Heads::tremble() {
    // The pulled flag is set by the first progress, so a head that is only held stays still.
    for (const Head& head : mHeads)
        if (const auto stretch = head.stretch(); stretch && head.pulled)
            stretch->setScale(rng().between(0.95, 1));
}

void Heads::stopChorus() {
    for (const Voice& voice : kChorus)
        atmoLoops().stopAtmoLoop(voice.loop, 1);
}

} // namespace q3::houbar
