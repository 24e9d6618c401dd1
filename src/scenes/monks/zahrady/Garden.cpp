/*
 * Runs the small life of the gardens: touched lettuces shake and may send up a butterfly,
 * butterflies also start as the gnome passes certain waypoints, and the trees sway a little on
 * each frame. Clips are caught as the timeline places them, so shake, startButterfly and
 * scatterButterflies need theirs placed first. Labels inside the nested movies bring the outer
 * clip back to its resting frame, which is what lets a butterfly take off again.
 */
#include "scenes/monks/zahrady/Garden.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace q3::zahrady {

namespace {

constexpr double kLettuceRest = 0.6;
/// Which lettuce sends which butterfly up.
constexpr std::pair<int, int> kLettuceButterflies[] = {{1, 3}, {2, 1}, {3, 2}};
constexpr double kButterflyChances[] = {0.4, 0.3, 0.2};
constexpr int kFlightStart = 50;
constexpr int kFlightSpread = 200;

struct TreePivot {
    std::string_view name;
    Point pivot;
};
constexpr TreePivot kTrees[] = {
    {"Strom11", {12.5, 148}},    {"Strom12", {30.5, 538.45}},  {"Strom13", {26.15, 731.95}},
    {"Strom34", {148.5, 333.9}}, {"Strom35", {107.55, 191.7}}, {"Strom36", {185.45, 364.05}},
};
constexpr double kTreeLean = 0.01;
constexpr double kTreeSwing = 13.0 / 30000;
constexpr double kPhaseStep = 0.01;
constexpr double kPhaseSpread = 0.005;
constexpr int kCloudSpread = 200;
constexpr int kHeadHere = 6;

std::string lettuceName(int lettuce) {
    return "Salat" + std::to_string(lettuce);
}

} // namespace

Garden::Garden(ScriptedScene& scene) : Feature(scene) {
    for (int lettuce = 0; lettuce < kLettuces; ++lettuce) {
        onPlaced(lettuceName(lettuce),
                 [this, lettuce](TimelineMovie& clip) { mLettuces.at(lettuce) = clip; });
        onRelease(lettuceName(lettuce), [this, lettuce] { shake(lettuce); });
    }
    // The label comes from the inner movie, so the lettuce clip is its parent; one step back from
    // frame 2 is rest.
    onLabel("Salat", [](TimelineMovie& inner) { Ref(inner.parent()).cast<TimelineMovie>()->prevFrame(); });

    for (int butterfly = 1; butterfly <= kButterflies; ++butterfly)
        onPlaced("Motyl" + std::to_string(butterfly),
                 [this, butterfly](TimelineMovie& clip) { mButterflies.at(butterfly - 1) = clip; });
    onLabel("MotylSed",
            [](TimelineMovie& inner) { Ref(inner.parent()).cast<TimelineMovie>()->jumpToFrame(1); });
    onEnter({"P6", "P7"}, [this] { startButterfly(3); });
    onLeave("P5", [this](int toward) {
        if (toward == 6)
            startButterfly(3);
    });

    for (const auto& [name, pivot] : kTrees) {
        onPlaced(name, [this, pivot](DisplayObject& tree) {
            // A new pivot alone would shift the tree, so the position moves by the same
            // difference. This must come first, while the old pivot can still be read: going from
            // (0, 0) to (12.5, 148) adds just that to the position.
            tree.setPosition(tree.position() + pivot - tree.pivot());
            tree.setPivot(pivot);
            // A random phase for each tree keeps them from swaying in step.
            const double phase = std::numbers::pi * rng().next();
            tree.setRotation(kTreeLean * std::sin(phase));
            mTrees.push_back({tree, phase});
        });
    }
    onFrame([this] { swayTrees(); });

    // Frames count from 1: a draw of 0 would send the cloud past its end, where it stops.
    onPlaced({"Mrak1", "Mrak2", "Mrak3"},
             [](TimelineMovie& cloud) { cloud.gotoAndPlay(std::max(1, rng().below(kCloudSpread))); });
    onPlaced("HlavaDraka", [](DisplayObject& head) {
        head.setVisible(states().Chram.hlavaA == kHeadHere || states().Chram.hlavyVsude);
    });
}

void Garden::startButterfly(int butterfly) const {
    TimelineMovie& clip = *mButterflies.at(butterfly - 1);
    if (clip.currentFrame() == 1)
        clip.nextFrame();
}

void Garden::scatterButterflies() const {
    for (int butterfly = 0; butterfly < kButterflies; ++butterfly) {
        if (rng().next() >= kButterflyChances[butterfly])
            continue;
        TimelineMovie& clip = *mButterflies.at(butterfly);
        // The outer clip goes to its flight frame first, because the inner clip reached next is
        // the one on that frame. It then starts between frames 50 and 249.
        clip.jumpToFrame(2);
        innerClip(clip).gotoAndPlay(kFlightStart + rng().below(kFlightSpread));
    }
}

void Garden::shake(int lettuce) {
    const std::string name = lettuceName(lettuce);
    sensors().disableSensor(name);
    mLettuces.at(lettuce)->jumpToFrame(2, TimelineMovie::Jump::Forced);
    after(kLettuceRest, [name] { sensors().enableSensor(name); });
    for (const auto& [tapped, butterfly] : kLettuceButterflies)
        if (tapped == lettuce)
            startButterfly(butterfly);
}

void Garden::swayTrees() {
    for (auto tree = mTrees.rbegin(); tree != mTrees.rend(); ++tree) {
        // The sine is a speed, not an angle: a step is at most 13/30000 radians, and the sway
        // reverses as the sine changes sign. The phase grows by 0.01 to 0.015 a frame, so one
        // swing there and back takes roughly 420 to 630 frames.
        tree->object->setRotation(tree->object->rotation() + kTreeSwing * std::sin(tree->phase));
        tree->phase += kPhaseStep + kPhaseSpread * rng().next();
    }
}

} // namespace q3::zahrady
