#include "scenes/home/houbar/Heads.h"

#include "engine/input/TouchEvent.h"
#include "scenes/home/houbar/Layout.h"
#include "scenes/home/houbar/PullingHint.h"
#include "scenes/home/houbar/Spirits.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

#include <cmath>

namespace q3::houbar {

namespace {

/// Of a head's clip.
enum Frame { Waiting = 2, Stretched, ComingOut, Out, Dancing };

/// Of the stretch clips "Tahani0" to "Tahani9", beyond their first.
constexpr int kStretchFrames[] = {17, 15, 11, 17, 17, 19, 15, 17, 17, 17};

constexpr double kPullLength = 200;
/// A drag this short may point anywhere.
constexpr double kSlack = 10;

struct Voice {
    int joinsAtHead;
    std::string_view loop;
};

constexpr Voice kChorus[] = {{1, "Houbar/HoubaGroupA"}, {3, "Houbar/HoubaGroupB"}, {6, "Houbar/HoubaGroupC"}};

bool pointsUp(Point drag) {
    const double angle = std::atan2(drag.y, drag.x);
    return angle > -3.14 && angle < 0;
}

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
        onTouch(head.name, [this, &head](TouchEvent& event) { handle(head, event); });
    }
    onLabel("Vyrostl", [](DisplayObject& growing) { stopHeadOf(growing, Waiting); });
    onLabel("Vytazeny", [](DisplayObject& comingOut) { stopHeadOf(comingOut, Out); });
    onFrame([this] { tremble(); });
    onDispose(stopChorus);
}

Ref<TimelineMovie> Heads::Head::stretch() const {
    return clip && clip->currentFrame() == Stretched ? clip->childAt(0).as<TimelineMovie>() : nullptr;
}

void Heads::offer() {
    for (const Head& head : mHeads)
        sensors().enableSensor(head.name);
}

void Heads::withdraw() {
    stopChorus();
    for (const Head& head : mHeads)
        sensors().disableSensor(head.name);
}

void Heads::forget() {
    mProbuzenych = 0;
    for (Head& head : mHeads) {
        head.clip = nullptr;
        head.pullStart.reset();
        head.pulled = false;
    }
}

void Heads::handle(Head& head, const TouchEvent& event) {
    const DisplayObject& area = event.currentTarget();
    if (const Touch* began = event.find(area, TouchPhase::Began))
        grab(head, began->locationIn(scene()));
    else if (head.pullStart && event.find(area, TouchPhase::Ended))
        letGo(head, Waiting);
    else if (const Touch* moved = event.find(area, TouchPhase::Moved); moved && head.pullStart)
        pull(head, moved->locationIn(scene()));
}

void Heads::grab(Head& head, Point at) {
    head.pullStart = at;
    sounds().playSound(fmt::format("Houbar/HoubaVytahovani{}", 1 + rng().rounded(3)));
    head.clip->gotoAndStop(Stretched);
}

void Heads::pull(Head& head, Point to) {
    head.pulled = true;
    const Point drag = to - *head.pullStart;
    if (drag.length() > kSlack && !pointsUp(drag))
        head.clip->gotoAndStop(Waiting);
    else if (drag.length() > kPullLength)
        comeOut(head);
    else if (const auto stretch = head.stretch())
        stretch->gotoAndStop(1 + static_cast<int>(head.stretchFrames * drag.length() / kPullLength));
}

void Heads::letGo(Head& head, int frame) {
    head.clip->gotoAndStop(frame);
    head.clip->setScale(1);
    head.pulled = false;
    head.pullStart.reset();
}

void Heads::comeOut(Head& head) {
    letGo(head, ComingOut);
    sensors().disableSensor(head.name);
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
    for (const Head& head : mHeads)
        if (const auto stretch = head.stretch(); stretch && head.pulled)
            stretch->setScale(rng().between(0.95, 1));
}

void Heads::stopChorus() {
    for (const Voice& voice : kChorus)
        atmoLoops().stopAtmoLoop(voice.loop, 1);
}

} // namespace q3::houbar
