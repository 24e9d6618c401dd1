/*
 * Puts up the shaft clip and ties its labels to the record and to the fades at the ends of the
 * climb. The entry tag decides which of the climber's two frames is shown. One end loads the scene
 * "Mravenecnik"; the other names no scene and fades with the tag kUpCorridor, on which Passage
 * swaps the corridor for the temple.
 */
#include "scenes/monks/chram/Corridor.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "scenes/monks/chram/Channels.h"
#include "scenes/monks/chram/Layout.h"
#include "state/States.h"

namespace q3::chram {

namespace {

constexpr int kClimbingUp = 2;
constexpr int kClimbingDown = 3;
constexpr int kBasketFull = 3;
constexpr int kBasketEmpty = 2;
constexpr int kLadderTimes = 10;

/// Fades the ladder out as he reaches either end.
class CorridorEnds final : public Feature {
public:
    explicit CorridorEnds(ScriptedScene& scene) : Feature(scene) {
        onPlaced("Q3Chodba", [](TimelineMovie& climber) {
            climber.gotoAndStop(cameFrom(kFromAnthill) ? kClimbingUp : kClimbingDown);
        });
        onPlaced("NuseCh", [](TimelineMovie& basket) {
            // The basket clip is moved only when nuse is above 0 and nuseZem is unset; bobky then
            // picks frame 3 over 2.
            const auto& record = states();
            if (record.Chram.nuse > 0 && !record.Mravenecnik.nuseZem)
                basket.gotoAndStop(record.Chram.bobky ? kBasketFull : kBasketEmpty);
        });
        onLabel("ChSliza", [this] {
            // Cleared on leaving, because Passage::start takes any value other than 0 as a climb
            // to resume.
            states().Chram.chodbou = 0;
            states().Chram.destilat = false;
            global().zatmeni(Fade::ToBlack, 1, "Mravenecnik", kFromTemple);
            feature<Channels>().stopSteps(2);
        });
        onLabel("ChVyliza", [this] {
            global().zatmeni(Fade::ToBlack, 1, {}, kUpCorridor);
            feature<Channels>().stopSteps(1);
        });
        onLabel("NDolu", [this] { feature<Channels>().startSteps(kLadderSound, 15); });
    }
};

} // namespace

void Corridor::build() {
    add<CorridorEnds>();
    Container& layer = addLayer();
    layer.addChild(assets().getTimelineObject("Chodba"));
    Feature::feature<StarSky>().takeAway();
    Feature::feature<Channels>().startSteps(kLadderSound, kLadderTimes);
    scene().covers().removeTop();
    scene().covers().krytkaBottom().removeFromParent();
}

} // namespace q3::chram
