#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"
#include "scenes/kit/SpiritTrail.h"

namespace q3::psychobrouk {

class Beetle;
class Scenery;

/// The trance's finale: its music, the Jing-Jang flying out of the beetle (the item and "Jing" the first
/// time) and a carousel (kolotoc) over the stage. The Jing-Jang, dropped anywhere here, calls its spirit.
class Finale final : public Feature {
public:
    Finale(ScriptedScene& scene, Scenery& scenery, Beetle& beetle);
    ~Finale() override;

    /// The fourteenth note has been played.
    void start();
    /// A game saved during the finale goes on with it.
    void resume();
    [[nodiscard]] bool carouselRuns() const { return !mCarousel->empty(); }
    /// It ends at its next round.
    void endCarousel() { mKolotocKonec = true; }
    /// The Jing-Jang's flight or its spirit is in view.
    [[nodiscard]] bool spiritShown() const;

private:
    void startCarousel();
    void carouselLooped();
    void carouselEnded();
    void jingArrived();
    void musicEnded();
    bool callJing(const Drop& drop);
    void jingReturns();
    void jingGone();
    void fadeAmbienceBackAfter(double ms);
    [[nodiscard]] SpiritTrail& spirits() const;

    Scenery& mScenery;
    Beetle& mBeetle;
    SpiritTrail mFlight;
    Ref<ClipSlot> mCarousel = make<ClipSlot>();
    bool mKolotocKonec = false;
    TaskHandle mAmbience;
    TaskHandle mCarouselEnd;
    TaskHandle mBadge;
};

} // namespace q3::psychobrouk
