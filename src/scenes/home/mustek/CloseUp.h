#pragma once

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/time/Motion.h"
#include "scenes/kit/Feature.h"

namespace q3::mustek {

/// The controller (ovladac) seen from close by: two levers and a start button on a panel that grows out of
/// the stool.
class CloseUp final : public Feature {
public:
    CloseUp(ScriptedScene& scene, Ref<Container> middle);

    void showOvladac();
    /// Does nothing unless it is open.
    void hideOvladac();
    /// The start switch (spinac) in its up position.
    [[nodiscard]] Image& raisedSwitch() const { return *mRaisedSwitch; }

private:
    void buildPanel();
    void fitStage();

    [[nodiscard]] bool isOpen() const { return mPanel->touchable(); }
    [[nodiscard]] Point stoolPlace() const;
    [[nodiscard]] Point openPlace(double shift) const;
    void aimCamera(Motion motion) const;

    Ref<Container> mMiddle;
    Ref<Container> mPanel;
    Ref<Image> mRaisedSwitch;
    TaskHandle mFlight;
};

} // namespace q3::mustek
