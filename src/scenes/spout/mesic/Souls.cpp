/*
 * Keeps a crowd of soul clips in motion while the robot sleeps. Resting clips wait in mVolniDusi;
 * startRandomDuch() takes them out at random and plays them, and the label DEnd brings each back.
 * Between hold() and release() ended souls only gather in the list.
 */
#include "scenes/spout/mesic/Souls.h"

#include "game/core/camera/Camera.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/mesic/Layout.h"
#include "state/States.h"

namespace q3::mesic {

namespace {

constexpr SpiritLook kCrowdLook{
    .spirit = {{555, 432}}, .trail = {{84, -575}, 2}, .upScale = 0.5, .glow = Glow::Add};
constexpr Afterglow::Weights kCrowdWeights{0.36596F, 0.98F};
constexpr Point kSpiritAmongThem{-360, -195};
/// So many souls rest while the others float.
constexpr std::size_t kResting = 3;
constexpr int kRobotAsleep = 2;

} // namespace

Souls::Souls(ScriptedScene& scene) : Feature(scene), mCrowd(scene) {
    onLabel("DEnd", [this](TimelineMovie& soul) {
        if (bDusici)
            startRandomDuch();
        // With three at rest an ending soul starts none and makes four; the next one to end starts
        // one of those four and takes its place.
        mVolniDusi.emplace_back(soul);
    });
}

void Souls::build(Container& layer) {
    // With the robot awake nothing is built and mSpiritSlot stays null, so callers ask present()
    // before spiritSlot().
    if (states().Robot.robot != kRobotAsleep)
        return;
    bDusici = true;
    const Ref<DisplayObject> crowd = assets().getTimelineObject("Dusi");
    mCrowd.show(layer, crowd, kCrowdLook);
    mCrowd.trail().changeWeights(kCrowdWeights);
    auto& souls = *crowd.cast<Container>();
    for (int index = souls.numChildren() - 1; index >= 0; --index)
        mVolniDusi.push_back(souls.childAt(index).cast<TimelineMovie>());
    // Added only after the loop, which would otherwise take the slot for a soul.
    mSpiritSlot = souls.emplaceChild<ClipSlot>(Placement{.at = kSpiritAmongThem});
    startRandomDuch();
    camera().setZoomEnabled(false);
    const double aspect = camera().fit.stageWidth / camera().fit.stageHeight;
    camera().focusTo({0, soulsHeight(aspect), 0}, Motion::AtOnce);
}

void Souls::release() {
    bDusici = true;
    startRandomDuch();
}

void Souls::startRandomDuch() {
    while (mVolniDusi.size() > kResting) {
        const auto at = mVolniDusi.begin() + rng().below(static_cast<int>(mVolniDusi.size()));
        // Keep the reference before erasing, since erase() makes the iterator invalid.
        const Ref<TimelineMovie> soul = *at;
        mVolniDusi.erase(at);
        soul->play();
    }
}

} // namespace q3::mesic
