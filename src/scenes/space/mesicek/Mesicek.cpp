/*
 * Builds both views before the switch that refers to them, and takes the gnome before start()
 * opens a view, because the burrow places him as it opens.
 */
#include "scenes/space/mesicek/Mesicek.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/mesicek/Views.h"
#include "scenes/space/mesicek/burrow/BurrowView.h"
#include "scenes/space/mesicek/surface/SurfaceView.h"

namespace q3 {

using namespace mesicek;

void Mesicek::onInit() {
    ScriptedScene::onInit();
    SurfaceView& surface = add<SurfaceView>();
    BurrowView& burrow = add<BurrowView>();
    Views& views = add<Views>(surface, burrow);

    takeGnome().setDirection(kLeft);
    camera().enabledVFocus = false;
    views.start();
    finishInit(kUnframed);
}

} // namespace q3
