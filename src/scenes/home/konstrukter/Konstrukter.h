#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

/// The cave of the inventor (konstrukter), who builds the vessel's cockpit from four parts. One of them, a
/// bottle, stands on his walkway; bracket fungi lead up the rock to where a chamois passes.
class Konstrukter final : public ScriptedScene {
public:
    void onInit() override;

private:
    void fillBack(Container& back);
    void fillMiddle(Container& middle, Container& back, Container& front);
    void fillFront(Container& front);
    void addWalkRules();
    void addFluteRule();
    void placeGnome();
};

} // namespace q3
