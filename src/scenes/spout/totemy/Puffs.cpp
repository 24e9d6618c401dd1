/*
 * Places still steam clips on the scene's layers and plays a random one at irregular intervals,
 * with a sound that depends on where the gnome is. addTo() fills one list across all layers,
 * start() sets the first countdown, and from then on startPuf() sets the next one itself. The list
 * must hold at least one puff before the countdown runs out.
 */
#include "scenes/spout/totemy/Puffs.h"

#include "assets/timeline/TimelineMovie.h"
#include "engine/audio/Sound.h"
#include "scenes/kit/Kit.h"

#include <cmath>

namespace q3::totemy {

namespace {

struct PufRow {
    int layer;
    std::string_view type;
    Point at;
    double deg;
    double alpha;
};

constexpr PufRow kPuffs[] = {
    {4, "Puf2", {1047.85, 512.7}, 25.4, 0.35}, {4, "Puf2", {1487.6, 390.8}, 20.4, 0.35},
    {4, "Puf2", {1808.7, 521.6}, 40.4, 0.35},  {3, "Puf1", {127.9, 583.3}, 13.9, 0.5},
    {3, "Puf1", {319.9, 620.75}, 0, 0.5},      {3, "Puf1", {408.6, 590.9}, 0, 0.5},
    {3, "Puf2", {1737.35, 457}, 38.9, 0.6},    {2, "Puf1", {1860.95, 904.55}, 0, 0.8},
    {2, "Puf1", {1860.95, 904.55}, 0, 0.8},    {1, "Puf2", {1776.8, 799.25}, 38.9, 0.9},
    {1, "Puf2", {1407.05, 986.7}, 0, 0.9},
};

/// Farther than this from the gnome, a puff is not heard.
constexpr double kHearing = 1800;
constexpr double kFirstSeconds = 5;
constexpr double kFirstSpread = 10;
constexpr double kNextSeconds = 5;
constexpr double kNextSpread = 15;
constexpr double kStageMiddle = 960;

} // namespace

Puffs::Puffs(ScriptedScene& scene) : Feature(scene) {
    onDispose([this] {
        // The countdown goes first, so that no puff can fall due on the emptied list.
        dcPuf.cancel();
        mPuffs.clear();
    });
}

void Puffs::addTo(int layer, Container& target) {
    for (const PufRow& row : kPuffs)
        if (row.layer == layer)
            addPuf(target, row.type, row.at, row.deg, row.alpha);
}

void Puffs::start() {
    // Due after 5 to 15 seconds; later ones follow after 5 to 20.
    dcPuf.start(scope(), kFirstSeconds + kFirstSpread * rng().next());
}

void Puffs::addPuf(Container& target, std::string_view type, Point at, double deg, double alpha) {
    Ref<TimelineMovie> puf = assets().getMovie(type);
    puf->setPosition(at);
    puf->setRotation(degrees(deg));
    puf->setAlpha(alpha);
    // The name is needed later: startPuf() builds the sound's path from it.
    puf->setName(std::string(type));
    target.addChild(puf);
    mPuffs.push_back(puf);
}

/// The nearer the gnome, the louder; a fainter puff is also a quieter one.
void Puffs::startPuf() {
    TimelineMovie& puf = *mPuffs.at(static_cast<std::size_t>(rng().below(static_cast<int>(mPuffs.size()))));
    puf.play();
    // Only the horizontal distance counts: 900 away gives 0.5, and 1800 or more, or a gnome off
    // stage, gives silence.
    const double near = gnome().onStage() ? (kHearing - std::abs(gnome().getPosition(puf).x)) / kHearing : 0;
    if (near > 0) {
        // Right beside the gnome, a puff of alpha 0.9 gets 0.925 of the global volume and one of
        // alpha 0.35 about 0.51. With distance both approach 0.5, then cut off at the hearing
        // limit.
        const double volume = sounds().globalVolume() * (0.5 + near * 0.5 * (1 - 1.5 * (1 - puf.alpha())));
        // The pan runs from -1 at the stage's left edge to 1 at its right, 960 being the middle.
        if (const Ref<Sound> sound = assets().getSoundByName("Totemy/" + puf.name()))
            sound->play(0, 0, {.volume = volume, .pan = (puf.x() - kStageMiddle) / kStageMiddle});
    }
    dcPuf.start(scope(), kNextSeconds + kNextSpread * rng().next());
}

} // namespace q3::totemy
