#pragma once

#include "effects/stars/HvezdyVesmir.h"
#include "scenes/space/vesmir/Chart.h"
#include "scenes/space/vesmir/ChartScroll.h"
#include "scenes/space/vesmir/Chase.h"
#include "scenes/space/vesmir/MapVessel.h"
#include "scenes/space/vesmir/View.h"

namespace q3::vesmir {

struct Route;

/// The tablet on which the vessel is flown from body to body. Until the stars turn it flies fixed routes to
/// the bodies in its range; afterwards it chases any body, and the chart can be dragged.
class SpaceMap : public View {
public:
    explicit SpaceMap(Vesmir& space);

private:
    struct Finger {
        int id;
        double startY;
    };

    void buildTablet();
    void addBodies();
    void moorVessel();
    void limitTravel();
    void allowDragging();
    void step();

    void touchBody(const Destination& body, const Touch& touch);
    void depart(const Destination& body);
    void flyRoute(const Destination& body, const Route& route, Point touched);
    /// Sends the vessel (ufo) after the body.
    void setUfoTarget(const Destination& body);
    [[nodiscard]] Ref<DisplayObject> chasedPart(const Destination& body) const;

    Berth mBerth;
    Chart mChart;
    ChartScroll& mScroll;
    Ref<HvezdyVesmir> mStars;
    std::optional<MapVessel> mVessel;
    std::optional<Chase> mChase;
    std::optional<Finger> mFinger;
    /// The one call that may be pending: a route's fade, the return after a drag, or the circles' bursting.
    TaskHandle mPending;
};

} // namespace q3::vesmir
