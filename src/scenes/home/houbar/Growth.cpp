#include "scenes/home/houbar/Growth.h"

#include "scenes/home/houbar/Layout.h"
#include "scenes/home/houbar/LeafPiles.h"
#include "scenes/home/houbar/Picker.h"
#include "scenes/home/houbar/Search.h"
#include "scenes/home/houbar/SpiritSpot.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::houbar {

namespace {

constexpr Point kLastingPlace{900, 230};
constexpr Shot kHarvest{-0.7, 0.3496490367244771, 0.5999999999999992};

} // namespace

// The second check builds on the first: with one summoning recorded and nothing grown, the
// mushrooms become grown, the search is ended, and so they also count as gathered.
void Growth::catchUp() {
    StatesHoubar& glade = record();
    if (glade.pocetVyvolaniDuchu > 0 && !glade.houbyVyrostly) {
        glade.houbyVyrostly = true;
        glade.hledaHouby = false;
    }
    if (glade.houbyVyrostly && !glade.hledaHouby)
        glade.pozbiralHouby = true;
}

Growth::Growth(ScriptedScene& scene, Container& layer)
    : Feature(scene), mLayer(layer), mPatch(scene.addAnimation(layer, "HoubyTrhaci", kPatch)),
      mLasting(scene.addAnimation(layer, "HoubyTrvale", kLastingPlace)) {
    layer.setChildIndex(*mPatch, 0);
    mPatch->setVisible(false);
    mLasting->setVisible(record().houbyVyrostly);

    onLabel("HoubyVyrostly", [this](TimelineMovie& growing) {
        growing.dispose();
        mLasting->setVisible(true);
        mStage = Stage::LastingGrown;
        growPatch();
    });
    onLabel("HoubyTrhaciVyrostly", [this](TimelineMovie& growing) {
        growing.dispose();
        onPatchGrown();
    });
    onLabel("SberKonec", [this] { onGathered(); });
}

void Growth::grow() {
    // While the lasting mushrooms are still growing no branch applies, so a further call does
    // nothing.
    if (mStage == Stage::None) {
        mStage = Stage::LastingGrow;
        feature<SpiritSpot>().isDuchPossible = false;
        addClip(mLayer, mLayer.childIndex(feature<LeafPiles>().leaves(LeafPiles::D)), "HoubyRust",
                kLastingPlace);
        // Recorded when the clip starts, so that a scene built anew shows the lasting mushrooms
        // even if he left midway.
        record().houbyVyrostly = true;
        camera().focusTo(kHarvest, Motion::Animated, Zoom::Enable);
        camera().setFocusAC(20);
        camera().spring.focusACStart = 0.01;
        camera().spring.focusACSpeed = 0.008;
    } else if (mPatch->visible()) {
        SpiritSpot::offerAgain();
    } else if (mStage == Stage::LastingGrown) {
        growPatch();
    }
}

void Growth::growPatch() {
    addClip(mLayer, 0, "HoubyTrhaciRust", kPatch);
}

void Growth::onPatchGrown() {
    // After the first summoning the search takes over, with the patch still hidden and the spirit
    // still barred; onGathered() lifts that bar.
    if (record().pocetVyvolaniDuchu == 1)
        return feature<Search>().step();
    mPatch->setVisible(true);
    feature<SpiritSpot>().isDuchPossible = true;
    SpiritSpot::offerAgain();
}

void Growth::onGathered() {
    record().pozbiralHouby = true;
    SpiritSpot& spot = feature<SpiritSpot>();
    spot.isDuchPossible = true;
    SpiritSpot::offerAgain();
    spot.markIfReached();
    feature<Picker>().climbOntoStump();
    camera().weekFocusTo(kTowardStump, 16);
}

} // namespace q3::houbar
