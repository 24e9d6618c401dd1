#pragma once

#include "effects/stars/Hvezdy.h"
#include "engine/display/Container.h"
#include "scenes/kit/Feature.h"

namespace q3::domek {

/// What the telescope shows in one direction.
struct SkyView {
    std::string_view clip;
    double starRotation = 0;
    /// The lever's angle at which the picture has its own size.
    double neutralAngle = 0;
    /// It plays from a random frame.
    bool startsMidway = false;
};

/// The round picture of the sky seen through the telescope (kukatko: peephole). Dragging pans it, and the
/// lever (paka) on its rim zooms.
class Eyepiece final : public Feature {
public:
    explicit Eyepiece(ScriptedScene& scene);

    /// Opens the telescope's close-up.
    void showDetailDalekohledu(const SkyView& view);
    /// Fades it out, if it is open.
    void hideDetailDalekohledu();

private:
    void buildSky(const SkyView& view);
    void buildFrame();
    void place();
    void applyZoom();
    void step();
    void onTouchKukatko(const TouchEvent& event);
    void remove();

    // All empty unless it is open or fading.
    Ref<Container> mFrame;
    Ref<Container> mSky;
    Ref<Hvezdy> mStars;
    Ref<DisplayObject> mContent;
    Ref<DisplayObject> mLever;
    Ref<DisplayObject> mLeverArt;

    TaskHandle mTouches;
    bool mOpen = false;
    Point mPanTarget;
    double mNeutralAngle = 0;
    /// Where the lever is going; kept from one look to the next.
    double mPakaRotation = 0.6;
};

} // namespace q3::domek
