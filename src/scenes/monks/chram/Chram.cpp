#include "scenes/monks/chram/Chram.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "scenes/monks/chram/Channels.h"
#include "scenes/monks/chram/Corridor.h"
#include "scenes/monks/chram/Layout.h"
#include "scenes/monks/chram/Passage.h"
#include "scenes/monks/chram/Pivot.h"
#include "scenes/monks/chram/Temple.h"
#include "state/States.h"

namespace q3 {

using namespace chram;

namespace {

constexpr Point kStarCentre{950, 550};
constexpr double kStarTurn = 1.2;
constexpr double kLookAhead = 0.1;

} // namespace

Chram::Chram() {
    // Black at once: the way in decides how it clears.
    global().zatmeni(Fade::ToBlack, 0);
}

void Chram::onInit() {
    ScriptedScene::onInit();
    camera().focusOnPointStrange = kLookAhead;
    StarSky& sky = add<StarSky>();
    sky.stars().center(kStarCentre.x, kStarCentre.y);
    sky.stars().setRotation(kStarTurn);
    if (states().Chram.hvezdy)
        sky.stars().setRotSpeed(MAX_ROT_SPEED);
    // The next scene's sky starts from the usual speeds, which turn once the ending has begun.
    onDispose([] { global().getHvezdy().reset(); });
    add<Channels>();
    add<Pivot>();
    Temple& temple = add<Temple>();
    Corridor& corridor = add<Corridor>();
    takeGnome();
    add<Passage>(temple, corridor).start();
    updateParalax(0);
}

} // namespace q3
