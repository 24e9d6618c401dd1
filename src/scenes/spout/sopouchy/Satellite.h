#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {

class Container;
class DisplayObject;
class TimelineMovie;

namespace sopouchy {

/// The satellite (sputnik) among the spouts. The bubble spirit's show opens its lid; inside lies the second
/// picture book. The lid closes by itself after a while, or when it is touched from beside it.
class Satellite final : public Feature {
public:
    explicit Satellite(ScriptedScene& scene);

    void build(Container& layer);
    void addHotspots(Container& layer);
    /// An open satellite is built open again.
    void resume();

    /// Opens the lid when it is shut.
    void open();
    [[nodiscard]] bool shut() const;

private:
    void opened();
    void shutLater(double seconds, double spread);
    void closed();
    void tapped();
    void takeBook();
    void playLid() const;

    Ref<Container> mLayer;
    Ref<TimelineMovie> animSputnik;
    Ref<DisplayObject> imgKniha;
    TaskHandle dcSputnik;
    TaskHandle dcDelay;
};

} // namespace sopouchy
} // namespace q3
