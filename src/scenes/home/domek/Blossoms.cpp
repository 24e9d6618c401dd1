/*
 * Drops blossoms from the trees when the player touches them. The clips come from one table and
 * keep its order in one list, so an index names the same blossom in both. A touch becomes the
 * index of the nearest clip, which then plays; labels on the clip's own timeline pause it and stop
 * it again. Falls are counted in the shared state, and enough of them earn an achievement.
 */
#include "scenes/home/domek/Blossoms.h"

#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::domek {

namespace {

// Falls are counted, not distinct blossoms, so one that has grown back counts again.
constexpr int kShakenForAchievement = 28;
constexpr std::size_t kSounds = 20;
constexpr int kLastFrameOnBranch = 2;

struct Blossom {
    std::string_view clip;
    Placement placement;
};

// Order matters: the index picks the sound and settles ties in nearestTo.
constexpr Blossom kBlossoms[] = {
    {"Kvet7A", {{1291.55, 684.65}, {0.6000213623046875, 0.600006103515625}, 0.3787238775624244}},
    {"Kvet9A", {{1368.9, 678.35}, {0.7899322509765625, 0.7899169921875}, 2.7488272591799268}},
    {"Kvet11A", {{1408.35, 712.5}, 1, 1.308987351615823}},
    {"Kvet10A", {{1423.95, 676.25}, 1, 0.5235966450694269}},
    {"Kvet8A", {{1354.9, 646}, 1, 0.00001518001821345166}},
    {"Kvet6A", {{1289.65, 653.35}, 0.702484130859375, 2.356225116544881}},
    {"Kvet5A", {{1268, 623.35}, 0.9999847412109375}},
    {"Kvet4A", {{1195.35, 687.15}, 1, -0.5235851934767396}},
    {"Kvet1A", {{1117.65, 685.05}, 1, -1.443152347327944}},
    {"Kvet2A", {{1141, 615.4}, 0.6583404541015625, -0.5235851934767396}},
    {"Kvet3A", {{1157.5, 608.35}, 0.7833404541015625, -0.5235966450694269}},
    {"Kvet1B", {{1109.6, 721.8}, 0.6728973388671875}},
    {"Kvet2B", {{1118.45, 705.5}}},
    {"Kvet3B", {{1126.8, 673.65}}},
    {"Kvet4B", {{1134.35, 643.5}}},
    {"Kvet5B", {{1159.9, 629.6}}},
    {"Kvet6B", {{1182, 649}}},
    {"Kvet7B", {{1170.9, 723.25}}},
    {"Kvet8B", {{1202.05, 721.8}, 0.754547119140625}},
    {"Kvet9B", {{1226.25, 699.7}, 0.7671051025390625}},
    {"Kvet10B", {{1251.75, 634.05}, 0.5748748779296875}},
    {"Kvet19B", {{1377.25, 752.8}, 0.7272796630859375}},
    {"Kvet11B", {{1270.9, 698.85}}},
    {"Kvet12B", {{1278.9, 740.45}}},
    {"Kvet14B", {{1317.6, 698.45}}},
    {"Kvet15B", {{1315.6, 658.85}, 0.763641357421875}},
    {"Kvet16B", {{1343.95, 668.55}, 0.8300018310546875}},
    {"Kvet17B", {{1378.6, 662.8}}},
    {"Kvet18B", {{1385.9, 714.5}}},
};

} // namespace

Blossoms::Blossoms(ScriptedScene& scene, Container& meadow) : Feature(scene), mMeadow(meadow) {
    for (const Blossom& blossom : kBlossoms)
        mClips.emplace_back(meadow.emplaceChild<ClipSlot>()->show(blossom.clip, blossom.placement));
    onPress("Stromy", [this](const Touch& touch) { onTouchStromy(touch); });
    // Each clip draws its own pause, so blossoms that fell together need not return together.
    onLabel("KvetPryc", [](TimelineMovie& clip) { clip.pause(rng().between(3, 10)); });
    onLabel("Vykvet", [](TimelineMovie& clip) { clip.stop(); });
}

void Blossoms::kvetyPadVse() {
    for (const auto& clip : mClips)
        clip->play();
}

void Blossoms::onTouchStromy(const Touch& touch) {
    const std::size_t index = nearestTo(touch.locationIn(mMeadow));
    // On a later frame it has already left the branch, so it neither sounds nor counts again.
    if (mClips[index]->currentFrame() <= kLastFrameOnBranch) {
        // There are 29 blossoms but 20 sound numbers, so the numbers wrap: index 23 takes Kvitek3.
        sounds().playSound(fmt::format("Domek/Kvitek{}", index % kSounds));
        count();
    }
    mClips[index]->play();
}

/// Of two that are equally near, the later one.
std::size_t Blossoms::nearestTo(Point point) const {
    const auto distance = [&](std::size_t index) { return (mClips[index]->position() - point).length(); };
    std::size_t nearest = 0;
    for (std::size_t index = 1; index < mClips.size(); ++index)
        if (distance(index) <= distance(nearest))
            nearest = index;
    return nearest;
}

void Blossoms::count() {
    // The increment stands first, so falls count even while the gnome is hidden. If the 28th fall
    // finds him hidden, a later one with him visible still qualifies.
    if (++states().Domek.setrepanychKvetu >= kShakenForAchievement && gnome().visible())
        global().addAchievement("Kvitky", mMeadow, {1235, 554}, {1235, 504});
}

} // namespace q3::domek
