/*
 * Makes the temple's moving air: mist, chimney smoke and drifting clouds, all as particle emitters
 * for the front layer. The mist and the foreground clouds are handed to Views, which reorders them
 * at each change of view, while the smoke stays here so that the stove can change its rate. The
 * smoke does not exist until addSmokeAndClouds has run.
 */
#include "scenes/monks/chram/Weather.h"

#include "effects/Textures.h"
#include "effects/emitters/Mraky.h"
#include "effects/emitters/Smoke3.h"
#include "effects/emitters/Smoke5.h"
#include "scenes/kit/Kit.h"
#include "scenes/monks/chram/Views.h"

#include <array>
#include <vector>

namespace q3::chram {

namespace {

constexpr int kMistParticles = 40;
constexpr double kMistAlpha = 0.6;
constexpr Point kMistPoints[] = {{-100, 900}, {30, 1100},  {130, 1200},  {250, 1300},  {370, 1300},
                                 {500, 1200}, {900, 1300}, {1100, 1100}, {1200, 1200}, {1300, 1100}};
constexpr int kSmokeParticles = 80;
constexpr Point kChimney{1278, 535};
constexpr double kSmokeAlpha = 0.5;
constexpr double kColdSmokeRate = 1;

enum class Place { Bottom, Foreground };

struct CloudRow {
    char set;
    double delay;
    Point at;
    Place place;
};

constexpr CloudRow kClouds[] = {
    {'A', 0, {200, 200}, Place::Bottom},      {'A', 2, {500, 500}, Place::Foreground},
    {'B', 16, {100, 600}, Place::Bottom},     {'B', 26, {600, 700}, Place::Foreground},
    {'C', 8, {-100, 800}, Place::Foreground},
};

// Textures are numbered files after a prefix: set A gives names ending in 1 to 7, set B gives
// Mrak21 to Mrak26. Any letter other than A or B gets the third set.
std::vector<Ref<Texture>> cloudSet(char set) {
    std::vector<Ref<Texture>> textures;
    const auto add = [&](std::string_view prefix, int from, int to) {
        for (int n = from; n <= to; ++n)
            textures.push_back(effectTexture(std::string(prefix) + std::to_string(n)));
    };
    if (set == 'A')
        add("Chram/ChramMraky/", 1, 7);
    else if (set == 'B')
        add("Chram/ChramMraky/Mrak2", 1, 6);
    else
        add("Chram/ChramMraky/Mrak3", 1, 8);
    return textures;
}

} // namespace

Weather::Weather(ScriptedScene& scene, Container& front) : Feature(scene), mFront(front) {}

void Weather::addMist(Views& views) {
    auto mist = make<Smoke5>(kMistParticles, effectTexture("Chram/ChramMraky/6"), kMistPoints);
    mist->setAlpha(kMistAlpha);
    mFront.addChild(mist);
    views.setMist(mist);
}

void Weather::addSmokeAndClouds(Views& views) {
    Plume plume;
    plume.minEndX = 380;
    plume.rndEndX = -180;
    plume.minEndY = -240;
    plume.rndEndY = 80;
    plume.lowScale = 0.2;
    plume.highScale = 1.1;
    plume.minSpeed = 0.001;
    mSmoke = make<Smoke3>(kSmokeParticles, effectTexture("Univerzal/Gui/Smoke1"), plume);
    mSmoke->setPosition(kChimney);
    mSmoke->setAlpha(kSmokeAlpha);
    mSmoke->setRate(kColdSmokeRate);
    mFront.addChild(mSmoke);

    std::vector<Ref<DisplayObject>> foreground;
    for (const CloudRow& row : kClouds) {
        const std::vector<Ref<Texture>> textures = cloudSet(row.set);
        auto clouds = make<Mraky>(textures, row.delay);
        clouds->setPosition(row.at);
        // Bottom rows go in at index 0, so a later row lies beneath an earlier one. Foreground
        // clouds are not added to the layer here; Views does that when it next shows a view.
        if (row.place == Place::Bottom)
            mFront.addChildAt(clouds, 0);
        else
            foreground.push_back(clouds);
    }
    views.setForegroundClouds(std::move(foreground));
}

void Weather::setSmokeRate(int fire, int bellows) {
    // Even a dead stove gives 2, above the starting rate of 1; fire 1 with bellows 1 gives 2 + 3 +
    // 6 = 11. Before the smoke is made the call does nothing.
    if (mSmoke)
        mSmoke->setRate(2 + 3 * fire + 6 * bellows);
}

} // namespace q3::chram
