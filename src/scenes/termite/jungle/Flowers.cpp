#include "scenes/termite/jungle/Flowers.h"

#include "assets/timeline/TimelineMovie.h"
#include "engine/input/TouchEvent.h"
#include "game/core/camera/Camera.h"
#include "game/gui/Item.h"
#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/jungle/Area.h"
#include "scenes/termite/jungle/Layout.h"
#include "scenes/termite/jungle/Soundtrack.h"
#include "scenes/termite/jungle/Wasp.h"
#include "state/Items.h"
#include "state/States.h"

#include <algorithm>
#include <cmath>

namespace q3::jungle {

namespace {

constexpr std::string_view kHotspots[] = {"Kytka1", "Kytka2"};

// The stretch clip shows the fruit stretched by its frame, up to this; from the next on it tears off.
constexpr int kMostStretch = 35;
constexpr int kTearing = 36;
/// Stage pixels of pull for the whole stretch.
constexpr double kPullForFullStretch = 150;
/// A pull that has gone slack below this and taut beyond that creaks.
constexpr double kSlack = 5;
constexpr double kTaut = 15;
constexpr std::string_view kCreak = "Jungle/Kytky/KytNatazeni03v";
constexpr int kCreakVariants = 3;
constexpr std::string_view kTornOff = "Jungle/KytPlodutrzeni01v1";
/// The icon's frame of a fruit just picked.
constexpr int kFreshIcon = 11;

constexpr std::string_view kSong = "PlanetaTermiti/HuPisnicka";
constexpr double kSongFadeSeconds = 5;

/// Bare flower 2 grows again after more bare cycles than these.
constexpr int kBareCyclesBeforeGrowth = 2;
/// The tapir's frames above this carry the sucker, and above the other one keep flower 1 from withering.
constexpr int kTapirCarriesFrom = 4;
constexpr int kTapirSparesFrom = 3;
constexpr double kRegrowChance = 0.5;

int& saved(int n) {
    return n == 1 ? states().Jungle.kytka1 : states().Jungle.kytka2;
}

} // namespace

Flowers::Flowers(ScriptedScene& scene, Container& near, Area& area, Wasp& wasp)
    : Feature(scene), mArea(area), mWasp(wasp), mFlowers{near.childByName("Kytka1").cast<TimelineMovie>(),
                                                         near.childByName("Kytka2").cast<TimelineMovie>()},
      mTapir(near.childByName("Tapir").cast<TimelineMovie>()),
      mParrot(near.childByName("Papouch1").cast<TimelineMovie>()) {
    for (int n = 1; n <= 2; ++n) {
        flower(n).jumpToFrame(saved(n));
        const std::string_view name = kHotspots[n - 1];
        onPress(name, [this, n](const Touch& touch) { press(n, touch); });
        onTouch(name, [this, n](TouchEvent& event) { moveAll(n, event); });
    }

    onLabel("Kytka1", [this] {
        if (mTapir->currentFrame() >= kTapirCarriesFrom && frameOf(1) == kPlant && noFruitC())
            saved(1) = kBudding;
        flower(1).jumpToFrame(saved(1));
    });
    onLabel("Kytka1Zvedla", [this] { flower(1).jumpToFrame(saved(1)); });
    onLabel("Kytka1Uschla", [this] {
        const bool regrows = mTapir->currentFrame() >= kTapirSparesFrom && rng().chance(kRegrowChance);
        saved(1) = regrows ? kPlant : kBare;
        flower(1).jumpToFrame(regrows ? kGrowing : kBare);
    });
    onLabel("Kytka1Kvet", [this] {
        flower(1).jumpToFrame(kBloom1);
        saved(1) = kBloom1;
        mArea.enableIn(Zone::Flowers, "Kytka1");
    });
    onLabel("Kytka1Plod", [this] { ripen1(); });
    onLabel("Kytka1Urvany", [this] {
        flower(1).jumpToFrame(kPlant);
        saved(1) = kPlant;
    });
    onLabel("Kytka2", [this] {
        if (++mBareCycles > kBareCyclesBeforeGrowth && noFruitC()) {
            flower(2).jumpToFrame(kGrowing);
            saved(2) = kBloom2;
        }
    });
    onLabel("Kytka2Vyrostla", [this] {
        flower(2).jumpToFrame(kBloom2);
        mArea.enableIn(Zone::Flowers, "Kytka2");
    });
    onLabel("Kytka2Plod", [this] { ripen2(); });
    // Bare is saved too, as for flower 1: a fruit that the parrot ate must not be back on the next visit.
    onLabel("Kytka2Urvany", [this] {
        flower(2).jumpToFrame(kBare);
        saved(2) = kBare;
        mBareCycles = 0;
    });

    onAnyEnter([this](std::string_view label) {
        if (reachOf(label) == Reach::Upper)
            sensors().disableSensors({"Kytka1", "Kytka2"});
        if (reachOf(label) != Reach::Flowers)
            return;
        const int one = frameOf(1);
        if (one == kBloom1 || one == kRipe1)
            sensors().enableSensor("Kytka1");
        const int two = frameOf(2);
        if (two == kBloom2 || two == kRipe2)
            sensors().enableSensor("Kytka2");
    });
    onLeave("P16", [](int toward) {
        if (toward == 7)
            sensors().disableSensors({"Kytka1", "Kytka2"});
    });
}

Flowers::~Flowers() = default;

int Flowers::frameOf(int n) const {
    return flower(n).currentFrame();
}

bool Flowers::holding() const {
    return mStretch || mCarried;
}

bool Flowers::noFruitC() {
    const std::vector<std::string>& items = states().items;
    for (const std::string_view fruit : {Items::plodC, Items::plodAC, Items::plodBC})
        if (std::ranges::find(items, fruit) != items.end())
            return false;
    const StatesLouka& meadow = states().Louka;
    for (const std::string* breed : {&meadow.kytka1t, &meadow.kytka2t, &meadow.kytka3t, &meadow.kytka4t,
                                     &meadow.kytka5t, &meadow.kytka6t, &meadow.kytka7t})
        if (*breed == "C")
            return false;
    return true;
}

void Flowers::pollinate(int n) {
    sensors().disableSensor(kHotspots[n - 1]);
    const int frame = n == 1 ? kFruiting1 : kFruiting2;
    flower(n).jumpToFrame(frame);
    saved(n) = frame;
}

/// Only a pull of the fruit bitten ends there: a pull of the other one goes on, or it would stay held.
void Flowers::bitten(int n) {
    if (mPulled == n)
        mStretch = nullptr;
    flower(n).jumpToFrame(n == 1 ? kEaten1 : kEaten2);
    sensors().disableSensor(kHotspots[n - 1]);
}

void Flowers::ripen1() {
    flower(1).jumpToFrame(kRipe1);
    if (mParrot->currentFrame() == kParrotEyes1 && !holding()) {
        mParrot->jumpToFrame(kParrotEats1);
        saved(1) = kPlant;
        sensors().disableSensors({"Kytka1", "Papouch1L"});
    } else {
        saved(1) = kRipe1;
        mArea.enableIn(Zone::Flowers, "Kytka1");
    }
}

void Flowers::ripen2() {
    flower(2).jumpToFrame(kRipe2);
    if (mParrot->currentFrame() == kParrotEyes2 && !holding()) {
        mParrot->jumpToFrame(kParrotEats2);
        saved(2) = kBare;
        sensors().disableSensors({"Papouch1R", "Kytka2"});
    } else {
        saved(2) = kRipe2;
        mArea.enableIn(Zone::Flowers, "Kytka2");
    }
}

void Flowers::press(int n, const Touch& touch) {
    const int frame = frameOf(n);
    if (frame == bloomFrame(n)) {
        mWasp.flowerPressed(n);
        return;
    }
    const int eating = n == 1 ? kParrotEats1 : kParrotEats2;
    if (frame == ripeFrame(n) && mParrot->currentFrame() != eating)
        pull(n, touch);
}

void Flowers::pull(int n, const Touch& touch) {
    mPullStartY = touch.position.y;
    flower(n).jumpToFrame(ripeFrame(n) + 1);
    mStretch = innerClip(flower(n));
    mStretch->stop();
    mPulled = n;
    camera().disableZoomImmediate();
}

/// The moves and the end of a touch on the flower, also once its hotspot is off while a fruit is carried.
void Flowers::moveAll(int n, const TouchEvent& event) {
    const DisplayObject& spot = event.currentTarget();
    const bool enabled = hotspot(kHotspots[n - 1]).enabled();
    for (int i = event.count(spot, TouchPhase::Moved) - 1; i >= 0; --i) {
        const Touch& touch = *event.find(spot, TouchPhase::Moved, i);
        if (mCarried)
            mCarried->onDrag(touch.locationIn(*mCarried->parent()));
        else if (mStretch && enabled && mPulled == n)
            stretch(n, touch);
    }
    if (event.find(spot, TouchPhase::Ended) == nullptr)
        return;
    if (enabled && frameOf(n) == bloomFrame(n))
        mWasp.puff(n);
    else
        letGo();
}

void Flowers::stretch(int n, const Touch& touch) {
    const double s =
        std::max(1.0, 1 + kMostStretch * ((mPullStartY - touch.position.y) / kPullForFullStretch));
    if (s < kSlack && !mSlack) {
        mSlack = true;
    } else if (s > kTaut && mSlack) {
        mSlack = false;
        sounds().playSoundVariation(kCreak, kCreakVariants);
    }
    if (s > kMostStretch)
        tearOff(n, touch);
    else
        mStretch->gotoAndStop(static_cast<int>(std::floor(s + 0.5)));
}

void Flowers::tearOff(int n, const Touch& touch) {
    inventory().releaseAllDraggedItems();
    mCarried = inventory().addItem(Items::plodC, touch.locationIn(inventory()), Motion::AtOnce, Row::Leave,
                                   Grip::Held);
    mCarried->onStartDrag(touch);
    mCarried->movie()->gotoAndStop(kFreshIcon);
    inventory().setChildIndex(*mCarried, inventory().numChildren() - 1);
    if (!music().currentMusic() || music().currentMusicName() != kSong) {
        feature<Soundtrack>().holdOff();
        if (music().currentMusic())
            music().stopMusic(kSongFadeSeconds);
        music().playMusic(kSong);
    }
    saved(n) = n == 1 ? kPlant : kBare;
    sounds().playSound(kTornOff);
    mStretch->gotoAndPlay(kTearing);
    sensors().disableSensor(kHotspots[n - 1]);
    mStretch = nullptr;
}

/// Also when the parrot has bitten off the fruit meanwhile and its hotspot is off: the camera is free again.
void Flowers::letGo() {
    const int pulled = std::exchange(mPulled, 0);
    if (pulled == 0)
        return;
    if (mStretch) {
        TimelineMovie& held = flower(pulled);
        const int stretched = mStretch->currentFrame();
        held.jumpToFrame(held.currentFrame() + 1);
        // At the full stretch it springs back from its own first frame: there is no frame 0 to start from.
        innerClip(held).gotoAndPlay(std::max(1, kMostStretch - stretched));
        mStretch = nullptr;
    }
    if (const Ref<Item> carried = std::exchange(mCarried, nullptr)) {
        inventory().releaseItemDragged(*carried);
        inventory().arrangeItems();
        gnome().radost();
    }
    camera().setZoomEnabled(true);
}

} // namespace q3::jungle
