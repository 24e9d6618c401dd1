/*
 * Starts a named animation together with all that belongs to it: walk type, sheet, sprite rate,
 * timeline rate and steps. `start` looks the name up in a table, applies the few effects that do
 * not fit its columns, then sets the sounds, the figure and the timeline. `settle` is the way out
 * of an action: it tries the path, a required turn and the waypoint's action before it falls back
 * on idling. Both work on the state shared through `GnomeParts`, so the order of their steps
 * matters.
 */
#include "game/gnome/Poses.h"

#include "game/core/Global.h"
#include "game/core/sound/Sounds.h"
#include "game/gnome/GnomeParts.h"

#include <algorithm>
#include <array>

namespace q3 {
namespace {

/// What an animation does to the loop of steps. Only `Run` replaces a loop that is playing.
enum class Steps { Same, Stop, Walk, Run, Climb, Crawl };

// For the columns of the table.
constexpr std::nullopt_t kSameType = std::nullopt;
// Being empty, it makes `start` use the sheet that it was given.
constexpr std::string_view kCallers;
// The timeline keeps both its rate and its motion.
constexpr double kSameRate = 0;
// Stops the timeline, so he stays where he is while the animation plays.
constexpr double kStopWalk = -1;

} // namespace

struct Poses::Row {
    // Unused places are empty, which is why `rowFor` must refuse an empty id: it would match the
    // first row with a place to spare.
    std::array<std::string_view, 3> ids;
    std::optional<WalkType> type;
    std::string_view sheet;
    double spriteFps = 0;
    double walkFps = kSameRate;
    Steps steps = Steps::Same;
    std::string_view label; ///< where it is not the id
};

// Chuze: walk, beh: run, sibr: three-quarter walk, vpred and dopredu: toward the viewer, vzad and dozadu:
// away, skok: jump, poskok: hop, schod: stair, otocka: turn, plazeni: crawling, dolu: down, nahoru: up,
// hraje: plays, nasloucha: listens, konec: end, naklon: bend, opras: dusts himself off, tanec: dance.
Poses::Row Poses::rowFor(std::string_view id) const {
    using enum WalkType;
    using namespace gnome_sheet;
    // The table is built anew at each call because its rates, and some of its labels, depend on
    // the current settings and speed.
    const GnomeTuning& rates = mGnome.self;
    const bool running = mGnome.state.speed == Speed::Run;
    const double obliqueFps = running ? kHurryFps : rates.FPS_Walk;
    const std::string_view flute = Flute::sheet();

    // clang-format off
    const Row rows[] = {
        {{"ChuzeA"},                         kSameType, kCallers, 20},
        {{"StartChuzeA"},                    Walking,   kCallers, 25, rates.FPS_Walk, Steps::Walk},
        {{"ChuzeStart2"},                    Walking,   kCallers, 20, rates.FPS_Walk, Steps::Walk},
        {{"BehStartA"},                      Walking,   kCallers, 20, rates.FPS_Run, Steps::Run, "BehA"},
        {{"BehA"},                           Walking,   kCallers, 20, rates.FPS_Run},
        {{"SibrVpred"},                      Walking34, kCallers, 25, obliqueFps, Steps::Walk,
                                             running ? "SibrVpredBeh" : id},
        {{"SibrVzad"},                       Walking34, kCallers, 25, obliqueFps, Steps::Walk,
                                             running ? "SibrVzadBeh" : id},
        {{"DozaduA", "DopreduA"},            kSameType, kCallers, running ? 35.0 : 25.0,
                                             running ? rates.FPS_Run : rates.FPS_Walk, Steps::Walk},
        {{"Skok", "Poskok"},                 kSameType, kCallers, 25, 50, Steps::Stop},
        {{"SchodU", "SchodD"},               kSameType, kFlute,   25, rates.FPS_Walk, Steps::Walk},
        {{"ClimbUpStart", "ClimbDownStart"}, kSameType, kSecond,  20, 40, Steps::Climb},
        {{"ClimbStart", "ClimbEnd"},         Turning,   kSecond,  20, 50, Steps::Stop},
        {{"Plazeni"},                        kSameType, kSecond,  25, rates.FPS_Crawl, Steps::Crawl},
        {{"PlazeniDolu", "PlazeniNahoru"},   Turning,   kSecond,  25, kStopWalk, Steps::Stop},

        {{"Otocka"},                         Turning,   kCallers, 25, kSameRate, Steps::Stop},
        {{"OtockaChuze1", "BehOtocka"},      Turning,   kCallers, 35, kStopWalk},
        {{"OtocSibrVzad", "OtocSibrVpred"},  Turning,   kCallers, 30, kSameRate, Steps::Stop},
        {{"PlazeniOtocka"},                  Turning,   kSecond,  20, kStopWalk, Steps::Stop},

        {{"FletnaStart"},                                   NoAction,  flute,  12},
        {{"Hraje", "HrajeNahoru", "HrajeDolu"},             Playing,   flute,  12},
        {{"FletnaKonec"},                                   NoAction,  flute,  20},
        {{"NaslouchaStart"},                                NoAction,  kFlute, 12},
        {{"Nasloucha", "NaslouchaNahoru", "NaslouchaDolu"}, Listening, kFlute, 12},

        {{"Naklon"},                         None,      kSecond,  18, kStopWalk, Steps::Stop},
        {{"Nevim", "Ne", "Ano"},             kSameType, kCallers, 25},
        {{"Opras"},                          kSameType, kSecond,  25},
        {{"Tanec0", "Tanec1", "Tanec3"},     kSameType, kCallers, rates.FPS_Dance},
        {{"Tanec2"},                         kSameType, kCallers, rates.FPS_DanceTurn},
    };
    // clang-format on

    for (const Row& row : rows)
        if (!id.empty() && std::ranges::count(row.ids, id) > 0)
            return row;
    // An id without a row, such as Dycha0 or TanecEnd, is played as a label of the caller's sheet.
    // It leaves the walk type and the steps alone but sets the timeline to 50.
    return {{}, kSameType, kCallers, 25, 50};
}

// For example, SibrVpred at a run sets `Walking34`, plays the label SibrVpredBeh at 25 frames per
// second, sets the timeline to `kHurryFps` and keeps a loop of steps going. The pose is still
// SibrVpred, since it records the id and not the label.
void Poses::start(std::string_view id, std::string_view sheet) {
    if (id == kIdlePose)
        return mGnome.idler.choose();
    // He cannot bend while crawling, so he gets up instead. The bend is not remembered; what
    // follows is up to `settle` at the end of getting up.
    if (id == "Naklon" && !mGnome.state.standing)
        id = "PlazeniNahoru";

    const Row row = rowFor(id);
    mGnome.state.walkType = row.type.value_or(mGnome.state.walkType);
    // This must come before the sounds: for Naklon it asks whether he is stepping, and the row's
    // `Stop` would already have ended the loop.
    applySideEffects(id);
    playSounds(row);
    mGnome.figure.play(row.label.empty() ? id : row.label, row.sheet.empty() ? sheet : row.sheet,
                       row.spriteFps);
    if (row.walkFps == kStopWalk)
        mGnome.timeline.stop();
    else if (row.walkFps != kSameRate)
        mGnome.timeline.setFps(static_cast<int>(row.walkFps));
    mGnome.state.pose = id;
}

// Getting up counts as standing from its first frame. `wantsToTurn` is cleared as the turn begins,
// so the wish is not met a second time.
void Poses::applySideEffects(std::string_view id) {
    if (id == "Skok")
        GnomeSounds::playOnce(mGnome.self.sndJump);
    else if (id == "Poskok")
        GnomeSounds::playOnce(mGnome.self.sndPoskok);
    else if (id == "PlazeniDolu")
        global().sounds().playSound("Univerzal/SkritekDoPlazu01");
    else if (id == "PlazeniOtocka")
        global().sounds().playSound("Univerzal/SkritekPlazOtocka02");
    else if (id == "PlazeniNahoru")
        mGnome.state.standing = true;
    else if (id == "ClimbStart" || id == "ClimbEnd")
        mGnome.figure.face(Directions::DIRECTION_LEFT);
    else if (id == "OtockaChuze1" || id == "BehOtocka")
        mGnome.state.wantsToTurn = false;
    else if (id == "Naklon" && mGnome.sounds.stepping())
        mGnome.sounds.stopBreath();
}

// The loops for walking, climbing and crawling start only when none is playing, so consecutive
// walks sound unbroken. A change of kind therefore needs a `Stop` in between, as ClimbStart gives
// before ClimbUpStart.
void Poses::playSounds(const Row& row) {
    GnomeSounds& sounds = mGnome.sounds;
    switch (row.steps) {
    case Steps::Same: return;
    case Steps::Stop: return sounds.stopSteps();
    case Steps::Walk: return sounds.keepSteps(mGnome.self.sndKroky);
    case Steps::Run: return sounds.restartSteps(mGnome.self.sndBeh);
    case Steps::Climb: return sounds.keepSteps(mGnome.self.sndClimb);
    case Steps::Crawl: return sounds.keepSteps("Univerzal/SkritekPlaz07");
    }
}

// Idle comes first, because the test after the waypoint's action takes any other walk type as a
// sign that he was given something to do. A bend is left to finish: `endBend` changes the pose
// before it calls here again.
void Poses::settle() {
    GnomeState& state = mGnome.state;
    state.walkType = WalkType::Idle;
    if (mGnome.walker.goPath() || mGnome.itinerary.current == kNoWaypoint || state.pose == "Naklon")
        return;

    mGnome.sounds.stopSteps();
    mGnome.sounds.stopBreath();
    // A turn ends this call. Its closing label leads on from there, and by then the facing has
    // changed, so he does not turn again.
    if (mGnome.facesWrongSide() && !mGnome.timeline.playing())
        return start(state.standing ? "Otocka" : "PlazeniOtocka");

    // An action that gives him nothing to do would leave him running on the spot.
    const unsigned cues = mGnome.figure.cueCount();
    // The action counts only if it returned true and also started a cue or changed the walk type.
    // Otherwise he goes on to idle.
    if (mGnome.walker.processWPActions() &&
        (mGnome.figure.cueCount() != cues || state.walkType != WalkType::Idle))
        return;
    mGnome.timeline.updateFrame();
    mGnome.idler.choose();
}

} // namespace q3
