/*
 * Builds the map of the solar system and answers where a body's hotspot and vessel belong.
 * Placement handlers catch the moving bodies while the picture is being made and set each orbit to
 * its opening frame. Afterwards carrierOf() and orbitOf() look the bodies up by the vessel's
 * state.
 */
#include "scenes/space/vesmir/Chart.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/vesmir/Vesmir.h"
#include "state/States.h"

namespace q3::vesmir {

namespace {

using enum UfoState;

// Where the orbits are when the map opens.
constexpr int kTermiteFrame = 288;
constexpr int kShotOffMoonFrame = 288;
constexpr int kMonksMoonsFrame = 355;

} // namespace

Chart::Chart(Vesmir& space) : Feature(space) {
    // The handlers must be registered before the picture is made, or the bodies would be placed
    // without being caught.
    startOrbits(space.starsTurn());
    mContent = assets().getTimelineObject("VesmirObsah", Touchable::Yes);

    // The moon no longer sits in the crater.
    if (mMSopouch) {
        // The higher index goes first, since removing child 1 would move child 2 down into its
        // place.
        mSopouchova->removeChildAt(2)->dispose();
        mSopouchova->removeChildAt(1)->dispose();
    }
}

void Chart::startOrbits(bool starsTurn) {
    onPlaced("Mesicek", [this](TimelineMovie& moon) {
        mMesicek = moon;
        moon.jumpToFrame(states().Mesicek.letiNahoru ? 3 : 2);
    });
    onPlaced("ZMesicek", [this](Container& sprite) { mZMesicek = sprite; });
    onPlaced("Sopouchova", [this](Container& sprite) { mSopouchova = sprite; });
    onPlaced("Termiti", [this](TimelineMovie& orbit) {
        mTermiti = orbit;
        orbit.gotoAndPlay(kTermiteFrame);
    });
    onPlaced({"MHlidac", "MRobot"}, [this, starsTurn](TimelineMovie& orbit) {
        (orbit.name() == "MHlidac" ? mMHlidac : mMRobot) = orbit;
        // Until the stars turn, both moons are held at frame 1.
        if (starsTurn)
            orbit.gotoAndPlay(kMonksMoonsFrame);
        else
            orbit.gotoAndStop(1);
    });
    onPlaced("MSopouch", [this](TimelineMovie& orbit) {
        if (states().Krater.odstrelen) {
            // Kept only once the moon has been shot off; an empty reference tells the constructor
            // and both lookups that it is not there.
            mMSopouch = orbit;
            orbit.gotoAndPlay(kShotOffMoonFrame);
        } else {
            orbit.stopAll();
            orbit.disposeChildren();
            orbit.setVisible(false);
        }
    });
}

Ref<Container> Chart::carrierOf(UfoState place) const {
    // The small moon has its own sprite reference, so it is settled before the general rule, which
    // takes the first child of the orbit clip.
    if (place == UFO_MESICEK_A || place == UFO_MESICEK_B)
        return mZMesicek;
    if (const auto orbit = orbitOf(place))
        return orbit->childAt(0).cast<Container>();
    // Reached when there is no orbit: bodies that stand still belong to the chart itself, but the
    // missing moon has no carrier.
    return place == UFO_M_SOPOUCH ? nullptr : mContent;
}

Ref<TimelineMovie> Chart::orbitOf(UfoState place) const {
    switch (place) {
    case UFO_MESICEK_A:
    // The caught clip only selects a frame, 2 or 3; the orbit runs in the clip inside it.
    case UFO_MESICEK_B: return innerClip(*mMesicek);
    case UFO_TERMITI: return mTermiti;
    case UFO_M_SOPOUCH: return mMSopouch;
    case UFO_HLIDAC: return mMHlidac;
    case UFO_ROBOT: return mMRobot;
    default: return {};
    }
}

} // namespace q3::vesmir
