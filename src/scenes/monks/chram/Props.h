#pragma once

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Feature.h"

namespace q3::chram {

/// The objects that the temple's timelines place by name, held for the features that work them. A handler
/// that finds one missing logs and does nothing (`present`).
class Props final : public Feature {
public:
    explicit Props(ScriptedScene& scene);

    /// Logs when the object has not been placed, or has gone.
    template <class T>
    [[nodiscard]] static bool present(const Ref<T>& object, std::string_view name) {
        if (object)
            return true;
        logMissing(name);
        return false;
    }

    Ref<TimelineMovie> dragon;        ///< "Drak", sleeping at the door
    Ref<TimelineMovie> flyingDragons; ///< "DrakLet"
    Ref<Container> interior;          ///< "Interier", faded in over the outside
    Ref<DisplayObject> outsideWindows;
    Ref<TimelineMovie> hatch1;
    Ref<TimelineMovie> hatch2;
    Ref<TimelineMovie> basketGnome; ///< "Skritek"
    Ref<TimelineMovie> fall;        ///< "SPad"
    Ref<DisplayObject> flask;       ///< "Banka"
    Ref<TimelineMovie> stoveDoor;
    Ref<TimelineMovie> flames;
    Ref<TimelineMovie> bellows; ///< "Mnech"
    Ref<TimelineMovie> valve;
    Ref<TimelineMovie> roofCover; ///< "KrytkaVylez"
    Ref<DisplayObject> trumpets;
    Ref<TimelineMovie> seed;   ///< "SemStat"
    Ref<TimelineMovie> goblin; ///< "ZloSkret"
    Ref<TimelineMovie> distillate;
    Ref<TimelineMovie> floorBasket; ///< "NuseStat"
    Ref<DisplayObject> roofExit;    ///< "StrechaVylez"
    Ref<TimelineMovie> bubbles;
    Ref<TimelineMovie> drip;   ///< "KapDest"
    Ref<TimelineMovie> can;    ///< "Bandaska"
    Ref<TimelineMovie> vapour; ///< "Vypar", one frame a ghost

    /// The child of the interior that is the light through hatch 1.
    static constexpr int kHatchLight = 2;

private:
    static void logMissing(std::string_view name);
};

} // namespace q3::chram
