/*
 * Shows the inventor in a single slot and moves that slot between two depths, above the cave cover
 * when he is outside and below the tunnel rock when he is inside. Public calls choose the clip,
 * and haul() also takes him in. Each change of clip first silences InventorVoice, which therefore
 * has to be added before this feature.
 */
#include "scenes/home/konstrukter/Inventor.h"

#include "scenes/home/konstrukter/InventorVoice.h"
#include "scenes/home/konstrukter/Layout.h"
#include "scenes/kit/Kit.h"

namespace q3::konstrukter {

namespace {

constexpr std::string_view kWorking = "KonstrukterLoop";

} // namespace

Inventor::Inventor(ScriptedScene& scene, Container& layer, DisplayObject& tunnelRock)
    : Feature(scene), mTunnelRock(tunnelRock),
      mCaveCover(addImage(layer, "Konstrukter/KonstrukterPopredi/1703", {{514.1, 588.95}})),
      mGlow(layer.emplaceChild<ClipSlot>(Placement{{624.15, 527.45}})),
      mTransistorShadow(addImage(layer, "Konstrukter/KonstrukterPopredi/1740", {{487.15, 770.4}})),
      mTransistor(addImage(layer, "Konstrukter/KonstrukterPopredi/1745", {{486.15, 710.4}})),
      mHolder(layer.emplaceChild<ClipSlot>()) {
    showTransistor(false);
    work();
    onLabel("KonstrukterOdpovedel", [this] { work(); });
    onLabel("DoJeskyne", [this] { goIn(); });
}

void Inventor::work() {
    replaceAnimKonstrukter(kWorking, kWorkplace);
}

void Inventor::talk() {
    replaceAnimKonstrukter("KonstrukterSkret", kWorkplace);
}

bool Inventor::working() const {
    return mHolder->shows(kWorking);
}

void Inventor::haul(std::string_view clip) {
    replaceAnimKonstrukter(clip, kHaulOrigin);
    goIn();
}

void Inventor::comeOut() {
    // This puts him right above the cover and so below the glow and the radio, which were added
    // after it.
    insertAbove(*mCaveCover, mHolder);
    showTransistor(false);
}

void Inventor::vanish() {
    mHolder->setVisible(false);
    showTransistor(false);
}

void Inventor::pauseForGlow() {
    mHolder->clip().stop();
    mGlow->show("JeskyneZare");
}

void Inventor::endGlow() {
    mHolder->clip().play();
    mGlow->clear();
}

void Inventor::replaceAnimKonstrukter(std::string_view id, Point position) {
    feature<InventorVoice>().silence();
    mHolder->show(id, {position});
}

void Inventor::goIn() {
    // The rock was in the layer before the cave cover, so the cover lies over him too.
    insertBelow(mTunnelRock, mHolder);
    // vanish() may have hidden him before.
    mHolder->setVisible(true);
    showTransistor(true);
}

void Inventor::showTransistor(bool shown) {
    mTransistor->setVisible(shown);
    mTransistorShadow->setVisible(shown);
}

} // namespace q3::konstrukter
