/*
 * Eases the scene's vertical pivot to a given height, reading x afresh on each write so that
 * horizontal changes survive.
 */
#include "scenes/monks/chram/Pivot.h"

#include "scenes/kit/Kit.h"

namespace q3::chram {

void Pivot::tweenTo(double y, double seconds) {
    ScriptedScene& whole = scene();
    mTween.replace(animate(whole, seconds)
                       .to([&whole] { return whole.pivot().y; },
                           [&whole](double to) { whole.setPivot(whole.pivot().x, to); }, y)
                       .ease(Ease::InOut));
}

} // namespace q3::chram
