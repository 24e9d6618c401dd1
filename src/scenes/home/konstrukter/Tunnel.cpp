/*
 * Keeps the gnome's depth and his crawling in step with the climb. Reaching P26 puts him behind
 * the tunnel rock, leaving it for P24 brings him in front, and leaving P15 for anything but P14
 * gives him the walkway's depth. Leaving P26 for the tunnel also lowers the music, and leaving P27
 * raises it again.
 */
#include "scenes/home/konstrukter/Tunnel.h"

#include "scenes/home/konstrukter/Chamois.h"
#include "scenes/home/konstrukter/Layout.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::konstrukter {

namespace {

void crawlIn() {
    music().volumeMusic(0.15, 3);
    gnome().mustCrawl = true;
}

} // namespace

Tunnel::Tunnel(ScriptedScene& scene, DisplayObject& rockFace, DisplayObject& tunnelRock,
               DisplayObject& walkwayDepth)
    : Feature(scene), mBands(scene.add<DepthBands>()), mCave(mBands.addBand({rockFace})),
      mRock(mBands.addBand({tunnelRock, 2})), mWalkway(mBands.addBand({walkwayDepth})) {
    onWalkOrder([](int waypoint) {
        if (waypoint == kTunnel && gnome().positionId() == kLedge)
            gnome().mustCrawl = true;
        return false;
    });
    mBands.moveOnReaching("P26", mCave);
    onEnter("P26", [] {
        if (!gnome().firstWaypoint())
            gnome().mustCrawl = false;
    });
    onLeave("P26", [this](int next) { leaveMouth(next); });
    faceAt("P27", kLeft);
    onLeave("P27", [] { music().volumeMusic(1, 10); });
    onLeave("P15", [this](int next) {
        if (next != kSecondFungus)
            mBands.moveGnomeTo(mWalkway);
    });
}

void Tunnel::resume() {
    // Either end of the saved walk may be the tunnel, so a gnome saved between P26 and P27 is also
    // prepared.
    if (states().skretFromId != kTunnel && states().skretToId != kTunnel)
        return;
    gnome().setCrawling(true);
    mBands.moveGnomeTo(mCave);
    crawlIn();
}

void Tunnel::leaveMouth(int next) {
    if (next == kTunnel)
        return crawlIn();
    gnome().mustCrawl = false;
    if (next == kTopFungus)
        climbDown();
}

void Tunnel::climbDown() {
    // While a rodeo is possible the climb down is refused before his depth or the sensors are
    // changed.
    if (Chamois& chamois = feature<Chamois>(); chamois.isRodeoPossible()) {
        chamois.scareOff();
        gnome().stopWalk();
        gnome().ne();
    } else {
        mBands.moveGnomeTo(mRock);
        sensors().disableSensors({"P24", "P25", "P27"});
    }
}

} // namespace q3::konstrukter
