#pragma once

#include "scenes/kit/Feature.h"

namespace q3::chram {

class Props;
class Views;

/// How touches walk the gnome through the temple, and what happens as he passes the marks of his way: the
/// door, the stairs, the ladder and the floors that the goblin bars.
class Walks final : public Feature {
public:
    Walks(ScriptedScene& scene, Props& props, Views& views);

private:
    bool walkOrder(int waypoint);
    void walkTap(std::string_view hotspot);
    void forcedWalk(int waypoint);
    void sendBack(int waypoint);
    void seedZoom();
    void enterLabel(std::string_view label);
    void leaveLabel(std::string_view label, int toWaypoint);
    void intoCellar();
    void upThroughHatch2();
    void leaveFlaskPlace(int toWaypoint);
    void outOfHatch1(int toWaypoint);
    void door(bool stepping);
    void hatch1();
    void outside2();

    Props& mProps;
    Views& mViews;
};

} // namespace q3::chram
