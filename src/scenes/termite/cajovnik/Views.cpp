/*
 * The shots share kTentX and differ in height and zoom, which is 0.4 plus a share of the density:
 * a density of 0.5 gives tentView 0.6, the other two 0.55.
 */
#include "scenes/termite/cajovnik/Views.h"

#include "game/core/Global.h"
#include "game/core/Screen.h"

namespace q3::cajovnik {

namespace {

constexpr double kTentX = -0.1181260872533308;
constexpr double kBaseZoom = 0.4;

double density() {
    const Screen& screen = global().screen();
    return screen.ultraWide() ? 0 : screen.scaleByDPIinPercent();
}

} // namespace

Shot tentView() {
    return {kTentX, 0.591, kBaseZoom + 0.4 * density()};
}

Shot kettleView() {
    return {kTentX, 0.65, kBaseZoom + 0.3 * density()};
}

Shot talkView() {
    return {kTentX, 0.911, kBaseZoom + 0.3 * density()};
}

} // namespace q3::cajovnik
