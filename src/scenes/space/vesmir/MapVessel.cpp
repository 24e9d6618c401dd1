/*
 * Puts the vessel on the chart as a child of its body's carrier, so that it moves along with the
 * body, and later frees it to fly. `ufoToVesmir` has to come before a flight in chart coordinates,
 * since `ufoTweenTo` moves the vessel in the space of its present parent. The circles are a clip
 * of their own, turned on each frame.
 */
#include "scenes/space/vesmir/MapVessel.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/vesmir/Chart.h"
#include "state/States.h"

namespace q3::vesmir {

namespace {

using enum UfoState;

constexpr int kStandingFrame = 2;

void bringToFront(DisplayObject& object) {
    object.parent()->setChildIndex(object, object.parent()->numChildren());
}

} // namespace

MapVessel::MapVessel(ScriptedScene& scene, const Chart& chart, UfoState place, const Berth& berth)
    : Feature(scene), mChart(chart) {
    // Must have found the circles by the time their y is shifted below.
    onPlaced("UfoKruhy", [this](DisplayObject& circles) { mUfoKruhy = circles; });
    mUfo = assets().getMovie("UfoVesmir");
    chart.carrierOf(place)->addChild(mUfo);
    mUfo->setPosition(berth.vesselAt);
    pose(place);

    mUfoKruhy->setY(mUfoKruhy->y() + berth.ringShift);
    onFrame([this, speed = berth.ringSpeed](double seconds) {
        mUfoKruhy->setRotation(mUfoKruhy->rotation() + speed * seconds);
    });
}

void MapVessel::pose(UfoState place) {
    switch (place) {
    case UFO_MESICEK_A:
    case UFO_MESICEK_B:
        mUfo->setRotation(kPi);
        mUfo->gotoAndStop(kStandingFrame);
        break;
    case UFO_TERMITI:
        mUfo->childAt(0)->setScaleX(-1);
        bringToFront(*mChart.orbitOf(place));
        break;
    case UFO_M_SOPOUCH:
        mUfo->jumpToFrame(kStandingFrame);
        bringToFront(*mChart.orbitOf(place));
        break;
    case UFO_HLIDAC:
    case UFO_ROBOT: mUfo->gotoAndStop(kStandingFrame); break;
    default: break;
    }
}

Point MapVessel::positionOnChart() const {
    return mUfo->parent()->localTo(*mChart.content(), mUfo->position());
}

void MapVessel::ufoToVesmir() {
    // Taken first, because the new matrix and the new parent both change what the vessel's
    // position means.
    const Point position = positionOnChart();
    mUfo->setMatrix(mUfo->parent()->matrixTo(mChart.content().get()));
    // A half-turn can come out of a matrix as a scale of -1 on both axes. That looks the same as a
    // scale of 1 turned by `kPi`, which the tween below can then turn back to 0.
    if (mUfo->scaleX() < 0) {
        mUfo->setScale(1);
        mUfo->setRotation(mUfo->rotation() + kPi);
    }
    mUfo->setPosition(position);
    mChart.content()->addChild(mUfo);

    if (!states().Chram.ufoKruhyPryc)
        animate(*mUfoKruhy, 2).alpha(0).ease(Ease::Out);
    animate(*mUfo, 2).rotation(0).ease(Ease::Out);
}

void MapVessel::ufoTweenTo(double seconds, Point end) {
    // Replacing the handle ends the former tween; two at once would both write the position.
    mRoute.replace(animate(*mUfo, seconds).position(end));
}

void MapVessel::hideCircles() {
    mUfoKruhy->setVisible(false);
}

void MapVessel::removeUfoKruh() {
    // Once this is set, `ufoToVesmir` starts no fade of its own on the circles.
    states().Chram.ufoKruhyPryc = true;
    sounds().playSound("Vesmir/ZmizDK");
    animate(*mUfoKruhy, 6).alpha(0).scale(5).ease(Ease::In);
}

} // namespace q3::vesmir
