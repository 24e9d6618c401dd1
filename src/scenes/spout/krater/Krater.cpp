#include "scenes/spout/krater/Krater.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "scenes/spout/krater/Blast.h"
#include "scenes/spout/krater/LavaBubbles.h"
#include "scenes/spout/krater/Layout.h"
#include "scenes/spout/krater/SoundFactor.h"
#include "scenes/spout/krater/Views.h"
#include "scenes/spout/krater/cave/CaveView.h"
#include "scenes/spout/krater/surface/SurfaceView.h"
#include "state/States.h"

namespace q3 {

using namespace krater;

void Krater::onInit() {
    ScriptedScene::onInit();
    followEntryTag();
    add<StarSky>();
    add<SoundFactor>();
    add<LavaBubbles>();
    add<Blast>();
    SurfaceView& surface = add<SurfaceView>();
    CaveView& cave = add<CaveView>();
    Views& views = add<Views>(surface, cave);

    takeGnome().setDirection(kLeft);
    views.start();
    finishInit(kUnframed);
}

/// Coming from the devils' cave he is in the lava cave; from the totems on the surface, with any blast over.
/// A game saved while he was on his way out of the cave, which is then already left, resumes in the cave.
void Krater::followEntryTag() {
    StatesKrater& record = states().Krater;
    const int saved = states().skretFromId;
    if (cameFrom(kFromDevils) || cameFrom(kBallPushed)) {
        record.vJeskyni = true;
    } else if (cameFrom(kFromTotems)) {
        record.vJeskyni = false;
        record.vybuch = 0;
    } else if (!cameFrom(kFromSpace) && saved >= kCaveInside && saved <= kCavePassage) {
        record.vJeskyni = true;
    }
    Blast::finishPending();
}

} // namespace q3
