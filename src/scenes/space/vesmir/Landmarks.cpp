/*
 * Sets up the small clips on the pictures of the bodies according to the saved state of the game.
 * The constructor only registers handlers by clip name; the state is read when a clip is placed,
 * so a clip that is placed again shows the state of that moment. The dragon and the whirl are also
 * remembered, because labels and frames go on moving them after that.
 */
#include "scenes/space/vesmir/Landmarks.h"

#include "game/saves/SaveSlots.h"
#include "scenes/kit/DragonHeads.h"
#include "scenes/kit/Kit.h"
#include "scenes/space/vesmir/Title.h"
#include "state/States.h"

#include <algorithm>

namespace q3::vesmir {

namespace {

struct HeadPicture {
    std::string_view name;
    HeadSpot spot;
};

constexpr HeadPicture kHeads[] = {
    {"MesicekHlava", {Head::A, 3}}, {"MesicHlava", {Head::B, 5}}, {"TerHlavA", {Head::A, 4}},
    {"TerHlavB", {Head::B, 3}},     {"TerHlavC", {Head::C, 3}},   {"HlidacHlava", {Head::C, 5}},
};

struct Cockpit {
    std::string_view level;
    int waypoint;
};

// Level and waypoint must both match: "Mesic" at waypoint 3 puts the gnome in the vessel,
// "Mesicek" at 3 does not.
constexpr Cockpit kCockpits[] = {{"Mesic", 3}, {"Mesicek", 13}, {"Robot", 0}, {"Hlidac", 0}};

// With `Always` the waypoint alone decides; `WhenResuming` also needs a resume that is still
// pending.
enum class Shown { Always, WhenResuming };

/// A clip that shows the gnome (skret) on a moon, one frame for each waypoint from `first` to `last`.
struct Figure {
    std::string_view name;
    // Both ends of the range are included.
    int first;
    int last;
    int firstFrame;
    Shown shown;
};

// "HlidacSkret" has two rows because its frames skip a waypoint: 0 to 10 give frames 1 to 11, and
// 12 to 15 give frames 12 to 15. At waypoint 11 neither row touches the clip.
constexpr Figure kFigures[] = {
    {"SkretZluty", 0, 10, 1, Shown::Always},        {"SkretMesic", 0, 2, 2, Shown::Always},
    {"HlidacSkret", 0, 10, 1, Shown::WhenResuming}, {"HlidacSkret", 12, 15, 12, Shown::WhenResuming},
    {"RobotSkret", 0, 12, 1, Shown::WhenResuming},
};

int resumeWaypoint() {
    return global().saveSlots().resumeSkretPos();
}

} // namespace

Landmarks::Landmarks(ScriptedScene& scene) : Feature(scene) {
    showProgress();
    showResumedGame();
    flyDragon();
    animateAir();
}

void Landmarks::showProgress() {
    // The handlers keep a reference to the row, which works because the table is static.
    for (const HeadPicture& head : kHeads)
        showIf(head.name, [&head] { return showsDragonHead(head.spot); });
    showIf("TerVetv", [] { return states().Chram.hvezdy; });
    showIf("TotemS1", [] { return !states().Sopouchy.totemDole; });
    showIf("TotemS2", [] { return states().Sopouchy.totemDole; });
    showIf("SopMesic", [] { return !states().Krater.odstrelen; });

    // Frames count from 1, so a totem state of 0 shows the first frame.
    onPlaced("Tot1", [](TimelineMovie& pole) { pole.gotoAndStop(1 + states().Totemy.totem1); });
    onPlaced("Tot2", [](TimelineMovie& pole) { pole.gotoAndStop(1 + states().Totemy.totem2); });
    onPlaced("Tot3", [](TimelineMovie& pole) { pole.gotoAndStop(1 + states().Totemy.totem3); });

    secondFrameIf("Hlidac", states().Hlidac.dalSem);
    secondFrameIf("ZlutyKyv", states().Mesicek.letiNahoru);
    secondFrameIf("ZlutyDira", states().Mesicek.diraOtevrena);
}

void Landmarks::showResumedGame() {
    const Title& title = feature<Title>();
    showIf({"UfoSopouchy", "UfoMiniTermiti", "UfoResume"}, [&title] { return title.resumePending(); });
    showIf("SkretUfo", [&title] {
        return std::ranges::any_of(kCockpits, [&](const Cockpit& cockpit) {
            return cockpit.level == title.resumeLevel() && cockpit.waypoint == resumeWaypoint();
        });
    });
    for (const Figure& figure : kFigures) {
        onPlaced(figure.name, [&title, &figure](TimelineMovie& clip) {
            const int waypoint = resumeWaypoint();
            const bool shown = figure.shown == Shown::Always || title.resumePending();
            // For "SkretMesic" at waypoint 2 this gives frame 2 + 2 - 0 = 4. At waypoint 3,
            // outside its range of 0 to 2, the clip stays as it was placed.
            if (shown && waypoint >= figure.first && waypoint <= figure.last)
                clip.jumpToFrame(figure.firstFrame + waypoint - figure.first);
        });
    }
}

void Landmarks::flyDragon() {
    constexpr int kAloft = 1;
    onPlaced("MiniDrak", [this](TimelineMovie& dragon) {
        // Only a dragon that is aloft is remembered, so for the other states the labels below find
        // nothing to move. Below `kAloft` the clip is left as it is; above, it is hidden.
        if (states().Chram.drak == kAloft) {
            mMiniDrak = dragon;
            dragon.jumpToFrame(2);
        } else if (states().Chram.drak > kAloft) {
            dragon.setVisible(false);
        }
    });
    // Changes the dragon's place in the drawing order of its parent: index 0 puts it behind its
    // siblings, 1 in front of the lowest one.
    const auto moveTo = [this](int index) {
        if (mMiniDrak && mMiniDrak->parent())
            mMiniDrak->parent()->setChildIndex(*mMiniDrak, index);
    };
    onLabel("DrakF", [moveTo] { moveTo(1); });
    onLabel("DrakB", [moveTo] { moveTo(0); });
}

void Landmarks::animateAir() {
    constexpr int kCloudFrames = 600;
    onPlaced("Mrak", [](TimelineMovie& cloud) {
        // Frames count from 1; there is no frame 0 to play from.
        cloud.gotoAndPlay(std::max(rng().below(kCloudFrames), 1));
    });
    onPlaced("Magie", [this](DisplayObject& whirl) {
        mMagie = whirl;
        whirl.setBlendMode(BlendMode::Screen);
        whirl.setAlpha(0.5);
        // The whirl turns about this point. A new pivot also shifts the picture, so the position
        // is moved along with it.
        whirl.setPivot(172, 172);
        whirl.setPosition(whirl.position() + Point{344, 324});
    });
    onFrame([this](double seconds) {
        // No whirl may have been placed yet when frames begin.
        if (mMagie)
            mMagie->setRotation(mMagie->rotation() + 0.05 * seconds);
    });
}

// Takes a function, not a value, so that the condition is evaluated at each placing.
void Landmarks::showIf(const Names& names, std::function<bool()> condition) {
    onPlaced(names, [holds = std::move(condition)](DisplayObject& object) { object.setVisible(holds()); });
}

// `flag` is held by reference and read at each placing, so it must outlive the handlers: pass a
// field of the lasting game state, not a temporary.
void Landmarks::secondFrameIf(const char* name, const bool& flag) {
    onPlaced(name, [&flag](TimelineMovie& clip) {
        if (flag)
            clip.nextFrame();
    });
}

} // namespace q3::vesmir
