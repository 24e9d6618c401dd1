#pragma once

#include "game/saves/SpaceScene.h"
#include "scenes/kit/ScriptedScene.h"
#include "scenes/space/vesmir/ChartScroll.h"

namespace q3 {

namespace vesmir {
class CloseUp;
class View;
struct TakeOff;
} // namespace vesmir

/// Space (vesmir): the hub between the landing sites, and the title screen. It shows either one body from
/// close by or the map, and changes from one to the other behind a black screen. There is no gnome in it.
class Vesmir final : public ScriptedScene, public SpaceScene {
public:
    // The entry tags of the two views. A save made here opens the same one again.
    static constexpr std::string_view kCloseUpTag = "Detail";
    static constexpr std::string_view kMapTag = "Ovladac";
    /// Asks a landing site to play the vessel's landing.
    static constexpr std::string_view kLandingTag = "Vesmir";

    Vesmir();
    ~Vesmir() override;

    void onInit() override;

    [[nodiscard]] UfoState state() const override { return mState; }
    void setState(UfoState state) { mState = state; }
    [[nodiscard]] bool isTitle() const override { return mIsTitle; }
    [[nodiscard]] std::string_view savedTag() const override;
    /// Once they do, the monks' moons move too and the vessel flies wherever it likes.
    [[nodiscard]] bool starsTurn() const { return mStarsTurn; }
    /// The chart keeps its pace from one opening of the map to the next.
    [[nodiscard]] vesmir::ChartScroll& chartScroll() { return mChartScroll; }

private:
    void enter();
    void showTakeOff(const vesmir::TakeOff& takeOff);
    void showTitle();
    void switchView();
    void returnFromMap();
    void leave();

    /// Shows the close-up of a planet (planeta) or moon.
    vesmir::CloseUp& initPlaneta(UfoState state, std::optional<int> vesselFrame = {});
    /// Shows the map on the vessel's controller (ovladac).
    void initOvladac(UfoState state);

    UfoState mState = UfoState::UFO_DOMOVSKA;
    bool mStarsTurn = false;
    bool mIsTitle = false;
    vesmir::ChartScroll mChartScroll;
    std::unique_ptr<vesmir::View> mView;
    std::string mViewTag; ///< the entry tag with which the view opened
};

} // namespace q3
