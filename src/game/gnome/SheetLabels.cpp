/*
 * Decides what follows when one of the gnome's sheets reaches a label. A label is tried as a sound
 * cue, then against the table of reactions, then as a jump within the sheet, and at last it goes
 * to the scene. Most reactions start another animation or hand over to the walker, the idler or
 * the flute, and the labels of that animation come back here. This circle keeps him moving, so a
 * reaction that ends an animation has to see to the next one.
 */
#include "game/gnome/SheetLabels.h"

#include "engine/Engine.h"
#include "game/core/Global.h"
#include "game/core/Scene.h"
#include "game/gnome/GnomeParts.h"

#include <algorithm>
#include <array>

namespace q3 {
namespace {

using Gnome = GnomeParts&;

void tellScene(DisplayObject* anim, std::string_view label) {
    if (const Ref<Scene> scene = global().currentScene())
        scene->onAnimLabel(anim, label);
}

void idle(Gnome g) {
    g.idler.choose();
}

/// The one point of the walking cycle at which he can turn back.
void reachTurnPoint(Gnome g) {
    // With no turn wanted the cycle simply goes on as a walk.
    if (!g.state.wantsToTurn) {
        g.state.walkType = WalkType::Walking;
        return;
    }
    // The timeline is reversed now, but the row of either turn also stops it. It runs on only when
    // the closing label calls `resumeStretch`.
    g.timeline.turnBack();
    g.poses.start(g.state.speed == Speed::Walk ? "OtockaChuze1" : "BehOtocka");
    // Set after `start`, which has just written `Turning` there.
    g.state.walkType = WalkType::NoAction;
}

// Asks for the panting at the end of each cycle; while its channel is held, the repeated calls do
// nothing.
void loopRun(Gnome g) {
    g.figure.jumpTo("BehA");
    g.sounds.startBreath();
}

void endBend(Gnome g) {
    // `settle` returns early while the pose is still Naklon, so this has to come first.
    g.state.pose = kIdlePose;
    g.poses.settle();
}

void endStandingTurn(Gnome g) {
    g.figure.stopAtFirstFrame();
    // He has to face the new way before `settle`, which would otherwise find him on the wrong side
    // and start the same turn again.
    g.figure.turnRound();
    g.state.walkType = WalkType::Idle;
    if (g.walker.goPath())
        return;
    // While he is disabled he does not settle: he only breathes if he is visible, and otherwise
    // stays on the first frame.
    if (g.state.enabled)
        g.poses.settle();
    else if (g.self.visible())
        g.poses.start("Dycha0");
}

void endObliqueTurn(Gnome g) {
    g.state.walkType = WalkType::Walking34;
    g.faceForward();
    g.walker.goOn();
}

// Takes up the walk again but leaves the way to the caller: OtockaChuze1 goes back along the same
// stretch, while OtockaChuze2 goes on to the next.
void endWalkingTurn(Gnome g) {
    g.faceForward();
    g.state.wantsToTurn = false;
    g.poses.start("ChuzeStart2");
    g.figure.stopEasing();
    g.timeline.updateFrame();
}

void endRunningTurn(Gnome g) {
    g.faceForward();
    g.poses.start("BehA");
    g.timeline.updateFrame();
    // The row of BehA leaves the steps alone, so the running loop is started here.
    g.sounds.restartSteps(g.self.sndBeh);
}

void endCrawlingTurn(Gnome g) {
    g.figure.turnRound();
    // The row of Plazeni keeps whatever type it finds, so crawling must be set here to replace
    // `Turning`.
    g.state.walkType = WalkType::Crawling;
    g.timeline.updateFrame();
    if (!g.itinerary.path.empty())
        g.poses.start("Plazeni");
    g.walker.resumeStretch();
}

// Serves both lying down and getting up. `settle` then finds out whether a path, a turn, an action
// or idling comes next.
void endPostureChange(Gnome g) {
    g.figure.stop();
    g.poses.settle();
}

void endMounting(Gnome g) {
    // Replaces the `Turning` that ClimbStart has set, before the walker goes on.
    g.state.walkType = WalkType::Climbing;
    g.walker.goOn();
}

void endDismounting(Gnome g) {
    g.figure.face(Directions::DIRECTION_LEFT);
    g.state.walkType = WalkType::Idle;
    g.walker.goOn();
}

// The dance figures have no sheet of their own in the table of `Poses`, so it is named here.
void dance(Gnome g, std::string_view figure) {
    g.poses.start(figure, gnome_sheet::kSecond);
}

// Rows with fewer than six labels are filled up with empty ones. They match nothing, since
// `onChangeMoveState` drops an empty label first.
struct Reaction {
    std::array<std::string_view, 6> labels;
    void (*react)(Gnome);
};

// clang-format off
constexpr Reaction kReactions[] = {
    // Idling.
    {{"_Dycha", "_Kuk", "_Nuda", "_NudaAno", "_NudaNe", "_NudaNevim"}, idle},
    {{"_Nuda1", "_Nuda2", "_Nuda3", "_Nuda4", "_Nuda5"},               idle},
    {{"_Nuda6", "_Nuda7", "_Nuda8", "_Nuda9", "_Nuda10"},              idle},
    {{"_Nuda11", "_Nuda12", "_Nuda13", "_Nuda14", "_Nuda15"},          idle},
    {{"_KoukaNahoru"},           [](Gnome g) { g.idler.continueLook(Gaze::Up, "KoukaNahoru"); }},
    {{"_KoukaVys"},              [](Gnome g) { g.idler.continueLook(Gaze::High, "KoukaVys"); }},
    {{"ChuzeKonecB", "_Naklon"}, endBend},
    {{"onTleskani"},             [](Gnome) { tellScene(nullptr, "onTleskani"); }},

    // Cycles.
    {{"StartChuzeA", "ChuzeB"}, [](Gnome g) { g.figure.jumpTo("ChuzeA"); }},
    {{"StartChuzeB"},           [](Gnome g) { g.sounds.keepSteps(g.self.sndKroky); }},
    {{"ChuzeOtocit1"},          reachTurnPoint},
    {{"DopreduB"},              [](Gnome g) { g.figure.jumpTo("DopreduA"); }},
    {{"DozaduB"},               [](Gnome g) { g.figure.jumpTo("DozaduA"); }},
    {{"PlazeniB"},              [](Gnome g) { g.figure.jumpTo("PlazeniA"); }},
    {{"BehB"},                  loopRun},
    {{"BehKonecB"},             [](Gnome g) { g.walker.goOn(); }},
    {{"_Skok"},                 [](Gnome g) { g.state.walkType = WalkType::Idle; }},

    // The ends of turns and other preparations.
    {{"_Otocka"},                             endStandingTurn},
    {{"OtocSibrVpredEnd", "OtocSibrVzadEnd"}, endObliqueTurn},
    {{"OtockaChuze1End"},                     [](Gnome g) { endWalkingTurn(g); g.walker.resumeStretch(); }},
    {{"OtockaChuze2End"},                     [](Gnome g) { endWalkingTurn(g); g.walker.goOn(); }},
    {{"BehOtockaB"},                          [](Gnome g) { endRunningTurn(g); g.walker.resumeStretch(); }},
    {{"BehOtocka2B"},                         [](Gnome g) { endRunningTurn(g); g.walker.goOn(); }},
    {{"PlazeniOtockaEnd"},                    endCrawlingTurn},
    {{"PlazeniDoluEnd", "PlazeniNahoruEnd"},  endPostureChange},
    {{"ClimbStartEnd"},                       endMounting},
    {{"ClimbEndEnd"},                         endDismounting},
    {{"PoskokEnd"},                           [](Gnome g) { g.poses.settle(); }},

    // The flute.
    {{"_PlayStart"},                                       [](Gnome g) { g.flute.onRaising(); }},
    {{"_FletnaStart"},                                     [](Gnome g) { g.flute.onPlayingStarted(); }},
    {{"_Hraje", "_HrajeDolu", "_HrajeNahoru"},             [](Gnome g) { g.flute.onPlayingLoopEnd(); }},
    {{"_FletnaKonec"},                                     [](Gnome g) { g.flute.onPlayingOver(); }},
    {{"_NaslouchaStart"},                                  [](Gnome g) { g.flute.onListeningStarted(); }},
    {{"_Nasloucha", "_NaslouchaNahoru", "_NaslouchaDolu"}, [](Gnome g) { g.flute.onListeningLoopEnd(); }},
    {{"_NaslouchaKonec"},                                  [](Gnome g) { g.flute.onListeningOver(); }},

    // The dance.
    {{"Tanci"},   [](Gnome g) { g.self.isDancePerefered ? g.idler.danceFigure() : dance(g, "TanecEnd"); }},
    {{"TanecO"},  [](Gnome g) { g.idler.danceFigure(); g.figure.turnRound(); }},
    {{"TanecH"},  [](Gnome g) { if (rng().chance(0.7)) dance(g, "Tanec3"); }},
    {{"_Tanec3"}, [](Gnome g) { dance(g, rng().chance(0.3) ? "Tanec3" : "TanecH"); }},
};
// clang-format on

} // namespace

void SheetLabels::onChangeMoveState(std::string_view label) {
    // A cue that stays silent by chance ends here too, and the scene does not hear of it.
    if (label.empty() || mGnome.sounds.playCue(label))
        return;
    for (const Reaction& reaction : kReactions)
        if (std::ranges::count(reaction.labels, label) > 0)
            return reaction.react(mGnome);
    // A leading underscore without a row means a jump to the label named after it, so _Tanec1
    // would go to Tanec1. Loops can thus be written into a sheet without a row in the table.
    if (label.starts_with('_'))
        mGnome.figure.jumpTo(label.substr(1));
    else
        tellScene(&mGnome.self, label);
}

} // namespace q3
