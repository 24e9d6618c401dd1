#pragma once

#include "effects/emitters/Smoke3.h"
#include "scenes/kit/Feature.h"

namespace q3 {
class Container;
} // namespace q3

namespace q3::chram {

class Views;

/// The mist about the mountain top, the chimney's smoke and the clouds that pass the temple.
class Weather final : public Feature {
public:
    Weather(ScriptedScene& scene, Container& front);

    /// The mist, made with the layers.
    void addMist(Views& views);
    /// The smoke and the clouds, made once the gnome is in.
    void addSmokeAndClouds(Views& views);
    /// By the stove's fire and bellows.
    void setSmokeRate(int fire, int bellows);

private:
    Container& mFront;
    Ref<Smoke3> mSmoke;
};

} // namespace q3::chram
