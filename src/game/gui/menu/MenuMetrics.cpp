#include "game/gui/menu/MenuMetrics.h"

#include "assets/DesignArea.h"
#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "game/core/Global.h"
#include "game/core/Screen.h"

#include <cmath>

namespace q3 {

MenuMetrics MenuMetrics::ofStage() {
    const Point stage = engine().stage().size();
    const Screen& screen = global().screen();
    // The height alone decides: a wider stage only has more room at the sides.
    const double scale = std::ceil(1000 * stage.y / kGameHeight) / 1000;
    return {.stage = stage, .scale = scale, .density = screen.scaleByDPI(), .column = screen.fullHD()};
}

double MenuMetrics::maxY() const {
    return std::floor(stage.y - strip());
}

} // namespace q3
