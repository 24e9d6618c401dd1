#pragma once

#include "engine/core/Ref.h"
#include "scenes/kit/Feature.h"

#include <map>
#include <string>

namespace q3 {
class IItem;
class TimelineMovie;
class Touch;
} // namespace q3

namespace q3::louka {

class Holes;

/// A ripe fruit or a mandragora is pulled up by a finger: the plant stretches with it, creaks, and at full
/// stretch the fruit comes off into the finger, which may drop it straight into another hole. Let go earlier,
/// the plant snaps back. Each hotspot has a pull of its own, so that several fingers may pull at once.
class FruitPull final : public Feature {
public:
    FruitPull(ScriptedScene& scene, Holes& holes);

private:
    struct Pulling {
        int hole = 0;
        double pressedY = 0;
        /// The movie that follows the finger, until the fruit comes off.
        Ref<TimelineMovie> stretched;
        int pullingFrame = 0;
        /// The fruit that came off during this touch.
        Ref<IItem> item;
    };

    void onPlodPressed(const std::string& hotspot, int hole, const Touch& touch);
    void move(const std::string& hotspot, const Touch& touch);
    void onPlodReleased(const std::string& hotspot, const Touch& touch);
    void comeOff(const std::string& hotspot, Pulling& pull, const Touch& touch);
    void snapBack(Pulling& pull);

    Holes& mHoles;
    std::map<std::string, Pulling, std::less<>> mPulls;
    /// The creak is armed once the stretch has gone back to the start.
    bool mArmed = false;
};

} // namespace q3::louka
