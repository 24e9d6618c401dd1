/*
 * Rocks a stone when its hotspot is released, toggles the face with the same index and brings the
 * fourth face into line with the first two. The hotspot is off from the press until the clip
 * reaches its stop label, so a stone can't be set rocking twice at once. The faces are given
 * references to their fields in the scene's state.
 */
#include "scenes/home/mustek/RockFaces.h"

#include "scenes/home/mustek/Face.h"
#include "scenes/home/mustek/Soundtrack.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

#include <algorithm>

namespace q3::mustek {

namespace {

struct Stone {
    std::string_view hotspot;
    std::string_view stopLabel;
    std::string_view sound;
};

constexpr Stone kStones[] = {
    {"Sutr1", "Viklan1Stop", "Mustek/Viklan01"},
    {"Sutr2", "Viklan2Stop", "Mustek/Viklan03"},
    {"Sutr3", "Viklan3Stop", "Mustek/Viklan02"},
};
// Index of Sutr3, whose hotspot comes back after rocking only once `lavka` is set.
constexpr std::size_t kBeyondTheGap = 2;

constexpr bool StatesMustek::*kLit[] = {&StatesMustek::oblicej1, &StatesMustek::oblicej2,
                                        &StatesMustek::oblicej3, &StatesMustek::oblicej4};

} // namespace

RockFaces::RockFaces(ScriptedScene& scene, const Scenery& scenery)
    : Feature(scene), mMiddle(scenery.middle), mStones(scenery.stones) {
    for (std::size_t face = 0; face < mFaces.size(); ++face)
        mFaces[face] = &scene.add<Face>(scenery.faces[face], states().Mustek.*kLit[face]);
    for (std::size_t stone = 0; stone < mStones.size(); ++stone) {
        onRelease(kStones[stone].hotspot, [this, stone] { rock(stone); });
        onLabel(kStones[stone].stopLabel, [this, stone] { settle(stone); });
    }
}

void RockFaces::rock(std::size_t stone) {
    sensors().disableSensor(kStones[stone].hotspot);
    mFaces[stone]->toggle();
    // The third face has no bearing on the fourth.
    if (stone != kBeyondTheGap)
        testOblicej4();
    mStones[stone]->play();

    // Asked after testOblicej4(), so that a stone that lights the fourth face as well counts at
    // once.
    const bool allLit = std::ranges::all_of(mFaces, &Face::isLit);
    if (allLit)
        after(2, [this] { onAddAch(); });
    sounds().playSound(std::string(kStones[stone].sound) + (allLit ? "achi" : ""));
}

void RockFaces::settle(std::size_t stone) {
    mStones[stone]->stop();
    if (stone != kBeyondTheGap || states().Mustek.lavka)
        sensors().enableSensor(kStones[stone].hotspot);
}

void RockFaces::testOblicej4() {
    Face& fourth = *mFaces.back();
    // Nothing to do while the fourth agrees with the first two. If both are lit and it is dark, or
    // one has gone dark and it is still lit, it is toggled and the game saved.
    if (fourth.isLit() == (mFaces[0]->isLit() && mFaces[1]->isLit()))
        return;
    fourth.toggle();
    global().autosave(Autosave::Forced);
}

void RockFaces::onAddAch() {
    Soundtrack::playEcho();
    global().addAchievement("Xicht", *mMiddle, {1036, 554}, {1036, 504});
}

} // namespace q3::mustek
