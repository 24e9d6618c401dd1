/*
 * Runs the monster as a loop of timed moves: it flees, stays hidden, creeps out and is home again.
 * Each stage ends by sending a label to the current scene, and the handler for that label starts
 * the next stage. The cursor of its hotspot doubles as the record of whether it is out, so there
 * is no separate flag to keep in step.
 */
#include "scenes/termite/louka/Monster.h"

#include "assets/timeline/TimelineMovie.h"
#include "engine/core/Random.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/louka/Layout.h"

namespace q3::louka {

namespace {

constexpr std::string_view kHotspot = "Potvora";
constexpr Point kHome{276.5, 782.5};
constexpr Point kBurrow{160.75, 715.15};
constexpr double kFleeSeconds = 1.2;
constexpr double kHiddenSeconds = 5;
constexpr double kHiddenSpread = 6;
constexpr double kWaitAgain = 2;
constexpr double kCreepSeconds = 3;
constexpr double kCreepSpread = 7;
constexpr double kSnortAfter = 4;
/// While he stands this close it stays hidden.
constexpr int kNearFrom = 5;
constexpr int kNearTo = kMonsterSpot;
/// Idling at the holes' far side does not frighten it.
constexpr int kFarAway = 9;

constexpr std::string_view kSnort = "Louka/PotvorFuni01v";

// Sends the label the way a clip would, only with no clip, so the timers and moves need not
// capture the monster.
void tell(std::string_view label) {
    global().currentScene()->onAnimLabel(nullptr, label);
}

} // namespace

Monster::Monster(ScriptedScene& scene, const Ref<DisplayObject>& clip)
    : Feature(scene), mClip(clip.cast<TimelineMovie>()) {
    sends({"PotvoraZalezla", "PotvoraVyliza", "PotvoraVenku"});
    onLabel("PotvoraZalezla", [this] { hidden(); });
    onLabel("PotvoraVyliza", [this] { creepOut(); });
    onLabel("PotvoraVenku", [this] { home(); });
    onRelease(kHotspot, [this] { onPotvoraZaleze(); });
    onLeave("P4", [this](int toward) {
        if (toward == kBehindHoles)
            onPotvoraZaleze();
    });
    onLeave({"P5", "P6"}, [this] { onPotvoraZaleze(); });
    onLeave("P7", [this](int toward) {
        if (toward == 6)
            onPotvoraZaleze();
    });
    onLabel({"onPcik", "onDrep"}, [this] {
        if (gnome().WPCurrentId() < kFarAway)
            onPotvoraZaleze();
    });
}

bool Monster::out() {
    return hotspot(kHotspot).cursor() == Cursor::Button;
}

void Monster::onPotvoraZaleze() {
    // The cursor becomes Button only in home(), so further frights are ignored while it flees,
    // hides or creeps out.
    if (!out())
        return;
    hotspot(kHotspot).setCursor(Cursor::Auto);
    mClip->stopAll();
    sounds().playSoundVariation("Louka/PotvorVyplas03v", 1);
    mMove.replace(
        animate(*mClip, kFleeSeconds).position(kBurrow).ease(Ease::Out).then([] { tell("PotvoraZalezla"); }));
}

void Monster::hidden() {
    mClip->stopAll();
    mClip->setVisible(false);
    // Between 5 and 11 seconds in hiding.
    mComeBack.replace(after(kHiddenSeconds + kHiddenSpread * rng().next(), [] { tell("PotvoraVyliza"); }));
}

void Monster::creepOut() {
    const int at = gnome().WPCurrentId();
    // At waypoints 5 to 7 he is too near: the same label is sent again after 2 to 8 seconds, and
    // the check is repeated until he has gone.
    if (at >= kNearFrom && at <= kNearTo) {
        mComeBack.replace(after(kWaitAgain + kHiddenSpread * rng().next(), [] { tell("PotvoraVyliza"); }));
        return;
    }
    mClip->playAll();
    mClip->setVisible(true);
    mMove.replace(animate(*mClip, kCreepSeconds + kCreepSpread * rng().next())
                      .position(kHome)
                      .ease(Ease::InOut)
                      .then([] { tell("PotvoraVenku"); }));
    const double volume = 0.1 + 0.2 * rng().next();
    // The handle is free again once the wait in hiding is over, so it carries the snort.
    mComeBack.replace(after(kSnortAfter, [volume] { sounds().playSoundVariation(kSnort, 3, volume); }));
}

void Monster::home() {
    sounds().playSoundVariation(kSnort, 3, 0.2 + 0.4 * rng().next());
    hotspot(kHotspot).setCursor(Cursor::Button);
}

} // namespace q3::louka
