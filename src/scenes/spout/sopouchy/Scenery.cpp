/*
 * Places puff clips and steam emitters on the scene's layers and sets off one puff at a time at
 * random intervals. The puffs are added stopped and gathered in one list; a countdown picks one
 * from it, plays it with its sound and starts itself again. All puffs must therefore be added
 * before the puffing starts. Loudness and pan are worked out once, as the sound begins.
 */
#include "scenes/spout/sopouchy/Scenery.h"

#include "assets/timeline/TimelineMovie.h"
#include "effects/Textures.h"
#include "effects/emitters/Smoke5.h"
#include "scenes/kit/Kit.h"

#include <cmath>

namespace q3::sopouchy {

namespace {

struct Puff {
    std::string_view type;
    Point at;
    double degrees;
    double alpha;
};

// Callers pick rows by index, so the order matters: a row put in or moved shifts the ranges given
// to addPuffs().
constexpr Puff kPuffs[] = {
    {"Puf1", {391.6, 329.6}, 23, 0.4},    {"Puf1", {932, 633.3}, 17.2, 0.5},
    {"Puf1", {791, 406.9}, 33.7, 0.5},    {"Puf2", {1295.3, 348.75}, 27.9, 0.5},
    {"Puf2", {1841, 848}, 71, 0.75},      {"Puf2", {1535.45, 296.6}, 33.7, 0.75},
    {"Puf1", {71.65, 353.85}, 28.2, 0.7}, {"Puf1", {441.75, 671.25}, 17.2, 1},
    {"Puf2", {742.9, 541.6}, 29.8, 1},    {"Puf1", {825.8, 656.95}, 10.5, 1},
};

struct Steam {
    int particles;
    std::vector<Point> vents;
    double alpha;
};

/// For layers 0, 2, 3, 4 and 5.
const std::array<Steam, 5>& steamTable() {
    // Built on the first call and kept, because the vent lists are vectors.
    static const std::array<Steam, 5> table{{
        {60, {{300, 904}, {620, 931}, {1645, 1022}, {1400, 811}}, 1},
        {15, {{440, 679}, {63, 694}}, 1},
        {60, {{70, 354}, {738, 550}, {1526, 308}}, 1},
        {60, {{788, 406}, {1287, 362}, {932, 638}, {682, 435}}, 0.7},
        {30, {{386, 335}, {945, 502}}, 0.6},
    }};
    return table;
}

constexpr double kFirstPuffSeconds = 5;
constexpr double kFirstPuffSpread = 10;
constexpr double kNextPuffSeconds = 5;
constexpr double kNextPuffSpread = 15;
/// Beyond this distance from the gnome a puff is not heard.
constexpr double kHearingReach = 1800;
constexpr double kStageMiddle = 960;

} // namespace

Scenery::Scenery(ScriptedScene& scene) : Feature(scene) {
    // The countdown goes first: startPuf() indexes the list, which must not be empty when it runs.
    onDispose([this] {
        dcPuf.cancel();
        mPufAnims.clear();
    });
}

void Scenery::addPuffs(Container& layer, std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) {
        const Puff& row = kPuffs[i];
        addPuf(layer, row.type, row.at, row.degrees, row.alpha);
    }
}

void Scenery::addPuf(Container& target, std::string_view type, Point at, double deg, double alpha) {
    Ref<TimelineMovie> puff = assets().getMovie(type);
    puff->setPosition(at);
    puff->setRotation(degrees(deg));
    puff->setAlpha(alpha);
    // The name doubles as the sound's: "Puf1" is heard as "Sopouchy/Puf1".
    puff->setName(type);
    puff->stop();
    target.addChild(puff);
    mPufAnims.push_back(puff);
}

void Scenery::addSteam(const std::array<Container*, 5>& layers) {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // Layers and rows are matched by position alone, so the caller must keep the table's
        // order.
        const Steam& row = steamTable()[i];
        Ref<Smoke5> steam = layers[i]->emplaceChild<Smoke5>(
            row.particles, effectTexture("Univerzal/Gui/Smoke330"), row.vents);
        steam->setAlpha(row.alpha);
    }
}

void Scenery::startPuffing() {
    dcPuf.start(scope(), kFirstPuffSeconds + kFirstPuffSpread * rng().next());
}

void Scenery::startPuf() {
    TimelineMovie& puff = *mPufAnims[rng().below(static_cast<int>(mPufAnims.size()))];
    puff.gotoAndPlay(1);
    playPuffSound(puff);
    dcPuf.start(scope(), kNextPuffSeconds + kNextPuffSpread * rng().next());
}

/// Fainter the further the gnome stands, and for the fainter puffs of the back.
void Scenery::playPuffSound(const TimelineMovie& puff) const {
    if (!gnome().parent())
        return;
    const double x = gnome().getPosition(puff).x;
    // Only the sideways distance counts: 900 away gives (1800 - 900) / 1800 = 0.5, and 1800 or
    // more is silent.
    const double nearness = (kHearingReach - std::abs(x)) / kHearingReach;
    if (nearness <= 0)
        return;
    const Ref<Sound> sound = assets().getSoundByName(fmt::format("Sopouchy/{}", puff.name()));
    if (!sound)
        return;
    // An alpha of 1 gives 1, and 0.4 gives 0.5 + 0.5 * (1 - 0.9) = 0.55, so the palest puff of the
    // table keeps over half its loudness.
    const double faintness = 0.5 + 0.5 * (1 - 1.5 * (1 - puff.alpha()));
    // The pan follows the puff's place on its layer, not the gnome: x 960 is the middle, and x
    // 1841 gives 881 / 960, about 0.92 to the right.
    sound->play(0, 0,
                {.volume = nearness * sounds().globalVolume() * faintness,
                 .pan = (puff.x() - kStageMiddle) / kStageMiddle});
}

} // namespace q3::sopouchy
