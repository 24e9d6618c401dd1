/*
 * Adds four piles of leaves with their beasts, and lets a touch rustle the leaves and set the
 * beasts running. The two are linked through the state of the leaves: a beast stops at its own
 * label only when its leaves are visible and no longer playing. Hence takeAway() keeps the beasts
 * running until putBack() shows the leaves again.
 */
#include "scenes/home/houbar/LeafPiles.h"

#include "scenes/home/houbar/Layout.h"
#include "scenes/kit/Kit.h"

namespace q3::houbar {

namespace {

struct Site {
    char letter;
    Point leaves;
    Point beasts;
};

// In the order of Name, which serves as the index here and in mPiles.
constexpr Site kSites[] = {
    {'A', {1554.5, 829}, {1537.8, 805.9}},
    {'B', {1400, 503}, {1395.3, 498.75}},
    {'C', {1099.5, 261}, {1096.15, 229.3}},
    {'D', {501.5, 401.5}, {496.05, 349.55}},
};

} // namespace

LeafPiles::LeafPiles(ScriptedScene& scene, Container& layer) : Feature(scene) {
    for (const Name name : {A, B, C, D}) {
        const Site& site = kSites[name];
        mPiles[name].leaves =
            addClip(layer, layer.numChildren(), fmt::format("Kopec{}Listy", site.letter), site.leaves);
        mPiles[name].leaves->stop();
    }
    // A second pass, so that the beasts come above the leaves of all four piles.
    for (const Name name : {A, B, C, D}) {
        const Site& site = kSites[name];
        mPiles[name].beasts =
            scene.addAnimation(layer, fmt::format("Hovada{}", site.letter), site.beasts).cast<Container>();
        listenTo(mPiles[name], site.letter);
    }
}

void LeafPiles::listenTo(const Pile& pile, char letter) {
    onPress(fmt::format("Listy{}", letter), [&pile] {
        pile.leaves->play();
        vyplasHovada(*pile.beasts);
    });
    onLabel(fmt::format("Listy{}End", letter), [](TimelineMovie& leaves) { leaves.stop(); });
    // A beast runs round and round until its home is still and in its place.
    onLabel(fmt::format("Hov{}", letter), [&pile](TimelineMovie& beast) {
        if (!pile.leaves->isPlaying() && pile.leaves->visible())
            beast.stop();
    });
}

void LeafPiles::takeAway(Name pile) {
    vyplasHovada(*mPiles[pile].beasts);
    mPiles[pile].leaves->setVisible(false);
}

void LeafPiles::vyplasHovada(const Container& beasts) {
    int scared = 0;
    for (int index = beasts.numChildren() - 1; index >= 0; --index) {
        if (const auto beast = beasts.childAt(index).as<TimelineMovie>(); beast && !beast->isPlaying()) {
            beast->play();
            ++scared;
        }
    }
    // Three scared beasts give 0.3 plus 0.2 to 0.5, so 0.5 to 0.8; when all are running already
    // there is no sound.
    if (scared > 0)
        sounds().playSoundVariation("Houbar/Hovada01v", 8, 0.1 * scared + rng().between(0.2, 0.5));
}

} // namespace q3::houbar
