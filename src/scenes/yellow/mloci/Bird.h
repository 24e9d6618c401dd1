#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class ClipSlot;
class Container;
} // namespace q3

namespace q3::mloci {

/// The station's bird (ptak) on its branch and the peeker (pidalka) in the hole beside it. Called by the
/// gnome from the car, the bird answers and flies off, and with the bird away the peeker crawls out.
class Bird final : public Feature {
public:
    Bird(ScriptedScene& scene, Container& front, Container& middle);

    /// The hotspot of the crawling peeker, which a clip carries.
    void takeCrawlerHotspot(ISensor& hotspot);

private:
    void onPidalka();
    void peekerAfter(double milliseconds);
    void showPeeker(std::string_view clip);
    void showBird(std::string_view clip);
    void onBirdUp();
    void onBirdWaited();
    void onBirdCalled();
    void call();
    void callOver(DisplayObject& clip);
    [[nodiscard]] static bool gnomeAtCar();

    Ref<Container> mMiddle;
    Ref<ClipSlot> mPeeker;
    Ref<ClipSlot> mBird;
    Ref<ISensor> mCrawler;
    TaskHandle mPeekerTimer;
    bool mPeekingAllowed = true;
    bool mBirdAway = false;
    bool mBirdToAnswer = false;
    bool mCalling = false;
};

} // namespace q3::mloci
