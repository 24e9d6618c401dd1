/*
 * Picks what the gnome does when nobody moves him, one animation at a time. `choose` first lets a
 * waiting path win, then decides by posture; the label at the end of the animation leads back to
 * `choose`. The choice weighs a required facing, the queue, the wished gaze and a random draw, in
 * that order. `mGaze` is where he looks now and `iKoukaNahoruPrefered` where he should, and a
 * difference between them starts a new look.
 */
#include "game/gnome/Idler.h"

#include "engine/Engine.h"
#include "game/core/Global.h"
#include "game/core/sound/Sounds.h"
#include "game/gnome/GnomeParts.h"

// Dycha: breathes, kuk and kouka: peeks and looks, vys: higher, nuda: a pastime against boredom.
namespace q3 {
namespace {

constexpr std::string_view kTurn = "Otocka";
constexpr std::string_view kYawn = "Nuda14";
constexpr int kPastimes = 14; ///< and after them the sneeze

double leisurelyFps() {
    return rng().between(12, 24);
}

} // namespace

void Idler::release() {
    queue.clear();
    mPreviousNuda.clear();
    resetGaze();
}

// Both sides are set together, so `chooseStanding` sees no difference and starts no look.
void Idler::resetGaze() {
    mGaze = mGnome.self.iKoukaNahoruPrefered = Gaze::Ahead;
}

void Idler::choose() {
    mGnome.state.walkType = WalkType::Idle;
    if (mGnome.walker.goPath())
        return;
    if (mGnome.state.standing)
        chooseStanding();
    else
        chooseCrawling();
}

// The branches share one draw. After a breath, with the gaze ahead and no other wish in force,
// 0.05 makes him look up, 0.12 peek, 0.2 take up a pastime and 0.5 breathe again. After any other
// label he does not peek or take up a pastime, so a breath comes in between.
void Idler::chooseStanding() {
    const Skritek& self = mGnome.self;
    const double r = rng().next();
    const bool heldByScene = !mGnome.state.enabled && self.parent() && self.visible();

    if (mGnome.facesWrongSide()) {
        mGnome.state.walkType = WalkType::Turning;
        play(kTurn, gnome_sheet::kMain, 20);
    } else if (!queue.empty()) {
        // The entry leaves the queue before it is started. An entry equal to `kIdlePose` leads
        // straight back to `choose`, which would otherwise find it again without end.
        const std::string id = std::move(queue.front());
        queue.pop_front();
        mGnome.poses.start(id);
    } else if (mGaze != self.iKoukaNahoruPrefered) {
        look(self.iKoukaNahoruPrefered);
    } else if (mGaze == Gaze::Ahead && r < 0.1 && !mGnome.figure.lastLabelWas("_Kuk")) {
        // Draws up to 0.025 give the higher look and the rest below 0.1 the look up, so looking up
        // is three times as likely.
        look(r > 0.025 ? Gaze::Up : Gaze::High);
    } else if (self.isDancePerefered) {
        play("Tanec", gnome_sheet::kSecond, leisurelyFps());
    } else if (self.noIdle || !mGnome.figure.lastLabelWas("_Dycha") || r > 0.3 || heldByScene) {
        const std::string_view breath = rng().next() > 0.5 ? "Dycha0" : "Dycha1";
        play(breath, gnome_sheet::kMain, rng().between(12, 22));
    } else if (r < 0.15) {
        play("Kuk", gnome_sheet::kSecond, leisurelyFps());
    } else {
        playPastime();
    }
}

void Idler::chooseCrawling() {
    // Getting up would stop the stretch that carries him.
    if (queue.empty() || mGnome.timeline.playing())
        return play("PlazeniIdle", gnome_sheet::kSecond, 12);
    // The queue is left as it is: once he is up, `settle` leads to `chooseStanding`, which takes
    // the entry. The pose is set afterwards because `start` writes its own id there.
    mGnome.poses.start("PlazeniNahoru");
    mGnome.state.pose = kIdlePose;
}

void Idler::look(Gaze gaze) {
    mGaze = gaze;
    play(gaze == Gaze::Up ? "KukNahoru" : "KukVys", gnome_sheet::kSecond, 25);
}

// Draws again until the result differs from the last one, so no pastime, turn or substituted
// breath comes twice running from here. With a count of 14 the names run from Nuda1 to Nuda14, and
// the sneeze adds Nuda15. A drawn yawn is kept only 1 time in 4 and otherwise becomes a breath.
void Idler::playPastime() {
    const int count = kPastimes + (mGnome.self.isEnabledKychnuti ? 1 : 0);
    double fps = 20;
    std::string pastime;
    do {
        if (mGnome.self.requirePoseDirection == 0 && rng().chance(0.06)) {
            pastime = kTurn;
        } else {
            fps = 12;
            pastime = fmt::format("Nuda{}", 1 + rng().below(count));
            if (pastime == kYawn && !rng().chance(0.25))
                pastime = "Dycha0";
        }
    } while (pastime == mPreviousNuda);
    mPreviousNuda = pastime;

    if (pastime == kTurn)
        mGnome.state.walkType = WalkType::Turning;
    else if (pastime == kYawn)
        global().sounds().playSoundVariation("Univerzal/SkretZivnuti01v", 3);
    play(pastime, pastime == kYawn ? gnome_sheet::kFlute : gnome_sheet::kMain, fps);
    global().autosave();
}

// Goes to the figure directly and not through `Poses::start`, so the walk type chosen by the
// caller stands, and neither the steps nor the walk timeline are touched.
void Idler::play(std::string_view label, std::string_view sheet, double fps) {
    mGnome.figure.play(label, sheet, fps);
    mGnome.state.pose = kIdlePose;
}

// A look that the scene wishes for goes on until the wish changes; one of his own ends after each
// loop with a chance of 3 in 10. Without the jump the sheet simply runs on past its loop.
void Idler::continueLook(Gaze gaze, std::string_view loop) {
    if (mGnome.self.iKoukaNahoruPrefered == gaze || rng().chance(0.7)) {
        mGnome.figure.jumpTo(loop);
        mGnome.figure.setFps(leisurelyFps());
    } else {
        mGnome.figure.setFps(25);
        mGaze = Gaze::Ahead;
    }
}

// The shares are 9% for Tanec2, 41% for Tanec0 and 50% for Tanec1.
void Idler::danceFigure() {
    const double r = rng().next();
    mGnome.poses.start(r < 0.09 ? "Tanec2" : r < 0.5 ? "Tanec0" : "Tanec1", gnome_sheet::kSecond);
}

} // namespace q3
