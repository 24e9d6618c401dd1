/*
 * Drives the tea maker's clip from the labels it reaches: handlers look at the frame, the waiting
 * request and the other features, then jump the clip to its next state. A request goes into
 * mRequest through ask or queue and stays there until serve takes it out, at the end of an idle
 * loop or at DTest. The stain, the wiping clip and the seated gnome change along with some of
 * those jumps, so a change of state can touch more than one clip.
 */
#include "scenes/termite/cajovnik/TeaMaker.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/cajovnik/Cicadas.h"
#include "scenes/termite/cajovnik/Kettle.h"
#include "scenes/termite/cajovnik/Layout.h"
#include "scenes/termite/cajovnik/NextState.h"
#include "scenes/termite/cajovnik/Seat.h"
#include "scenes/termite/cajovnik/Stage.h"
#include "scenes/termite/cajovnik/Views.h"
#include "state/States.h"

namespace q3::cajovnik {

namespace {

// How a request hurries him: a peak rate whose extra fades over so many seconds, and the rate it leaves.
constexpr double kHurryPeak = 25;
constexpr double kHurrySeconds = 8;
constexpr double kRequestFps = 40;

constexpr double kStaySleepingChance = 0.5;
constexpr double kEndMeditationChance = 0.3;
/// The seated gnome's movie of going to the pipe has reached the pipe from this frame on.
constexpr int kAtPipeFrame = 16;

constexpr std::string_view kFright = "Univerzal/SkretLek01v";
constexpr int kFrightVariants = 2;
constexpr double kLeastFrightVolume = 0.5;
constexpr double kFrightVolumeSpread = 0.3;

constexpr Point kSmokeBadgeFrom{970, 530};
constexpr Point kSmokeBadgeTo{970, 330};

constexpr BubbleClip kCookingBubble{"Bublina", {512, 512, {173, 466}}};
constexpr Point kCookingBubbleAt{865, 520};
constexpr BubbleClip kBubble{"BublinaM", {512, 512, {203, 466}}};
constexpr Point kBubbleAt{1048, 480};
constexpr double kBubbleViewSlowness = 3;

} // namespace

TeaMaker::TeaMaker(ScriptedScene& scene, Container& stage)
    : Feature(scene), mStage(stage), mClip(stageClip(stage, "CajovnikVse")),
      mWiping(stageClip(stage, "CajHovno")), mTobacco(stageClip(stage, "Tabak")),
      mStain(stage.childByName(kStain)), mBubble(scene) {
    mStain->setVisible(false);
    answerStates();
    answerSeatedGnome();
    answerBubbles();
}

void TeaMaker::start() {
    mClip->jumpToFrame(CajLoop1);
}

int TeaMaker::frame() const {
    return mClip->currentFrame();
}

void TeaMaker::jumpTo(int frame) {
    mClip->jumpToFrame(frame);
}

void TeaMaker::hurry(double fps) const {
    if (mClip->numChildren() > 0)
        innerClip(*mClip).speedUp(kHurryPeak, kHurrySeconds, fps);
}

bool TeaMaker::stainShown() const {
    return mStain->visible();
}

void TeaMaker::showStain() {
    mStain->setVisible(true);
}

void TeaMaker::cajToAnim(int frame) {
    ask(frame, kRequestFps);
    setHotspotsEnabled(kTentHotspots, false);
    gnome().setVisible(false);
}

// The test comes before mRequest is overwritten, so that only a request that finds none waiting
// hurries him. Asked for one frame and then another before serve runs, he speeds up once and goes
// to the second.
void TeaMaker::ask(int frame, double fps) {
    if (mRequest == 0)
        hurry(fps);
    assets().setSoundGroupVolume(kMumbling, 0);
    mRequest = frame;
}

// The exchange empties the request before the jump begins, so a label answered during the jump
// can't serve it a second time.
void TeaMaker::serve() {
    assets().setSoundGroupVolume(kMumbling, 1);
    mClip->jumpToFrame(std::exchange(mRequest, 0));
}

// Gathers what the choice depends on into one TentMoment and leaves the decision to
// chooseNextState; the changes to the clip, the stain and the request are carried out here.
void TeaMaker::chooseNext(std::string_view loopLabel) {
    const StatesCajovnik& record = states().Cajovnik;
    const TentMoment moment{.gnomeAtPipe = feature<Seat>().shows(sSkretKDymce),
                            .requestPending = mRequest != 0,
                            .mustSleep = feature<Kettle>().mustSleep(),
                            .stainShown = stainShown(),
                            .cooking = record.vari,
                            .cupBack = record.salekVzal};
    const NextState next = chooseNextState(loopLabel, moment, [] { return rng().next(); });
    switch (next.kind) {
    case NextState::Kind::Serve: serve(); break;
    case NextState::Kind::Wipe: wipe(); break;
    case NextState::Kind::Frame: mClip->jumpToFrame(next.frame); break;
    }
}

void TeaMaker::answerStates() {
    for (const std::string_view loop : {"CajLoop", "CajLoop2", "CajLoop3", "CajLoop4"}) {
        // The kettle is asked first at the end of a loop; when it takes over, chooseNext doesn't
        // run and a waiting request isn't served here.
        onLabel(loop, [this, loop] {
            if (!feature<Kettle>().handOverAtLoopEnd())
                chooseNext(loop);
        });
    }
    onLabel("CajMeditaceEnd", [this] { chooseNext("CajLoop"); });
    // While the seat shows sSkretKDymce, that goes before a request, which keeps waiting, unless
    // he is at CajPryc. With the seat's inner frame at 15 he goes to CajLoop1, at 16 to CajDymka.
    onLabel("DTest", [this] {
        const Seat& seat = feature<Seat>();
        if (seat.shows(sSkretKDymce) && frame() != CajPryc)
            mClip->jumpToFrame(seat.innerFrame() < kAtPipeFrame ? CajLoop1 : CajDymka);
        else if (mRequest != 0)
            serve();
    });
    onLabel("DTest2", [this] {
        if (feature<Seat>().shows(sSkretKDymce)) {
            // The wiping is broken off here, so its clip goes back to frame 1; wipe starts it
            // again from frame 2.
            mWiping->gotoAndStop(1);
            mClip->jumpToFrame(CajDymka);
        }
    });
    onLabel("CajUtrel", [this] {
        mClip->jumpToFrame(CajLoop1);
        mWiping->gotoAndStop(1);
    });
    onLabel("CajUsnul", [this] { mClip->jumpToFrame(states().Cajovnik.salekVzal ? CajSpi : CajProbuzeni); });
    onLabel("CajSpi", [this] { sleepOn(); });
    onLabel("CajMeditace", [this] { meditate(); });
}

void TeaMaker::answerSeatedGnome() {
    onLabel("KDymce", [this] {
        if (frame() != CajDymka && frame() != CajPryc)
            mClip->jumpToFrame(CajDymka);
    });
    onLabel("UDymky", [this] { reachPipe(); });
    onLabel("KourPryc", [this] { global().addAchievement("Kour", mStage, kSmokeBadgeFrom, kSmokeBadgeTo); });
    onLabel("CajNalilSkretovi2", [this] {
        mClip->jumpToFrame(CajBublina);
        feature<Seat>().show(sSkretPosloucha);
    });
    // The outro is left out during the cicadas' finale, so that the two don't sound together.
    onLabel("CajNapilSe", [this] {
        mClip->jumpToFrame(CajNalevaSkretovi2);
        if (!feature<Cicadas>().finale())
            music().playMusic("PlanetaTermiti/HuOutro");
    });
}

void TeaMaker::answerBubbles() {
    onLabel("BublinaStart", [this] {
        if (states().Cajovnik.vari)
            mBubble.show(kCookingBubble, mStage, kCookingBubbleAt);
        else
            mBubble.show(kBubble, mStage, kBubbleAt);
    });
    onLabel("BublinaPraska", [] { SpeechBubble::burst(); });
    onLabel("BublinaComplete", [this] {
        mBubble.remove();
        camera().focusTo(tentView());
        camera().setFocusAC(kBubbleViewSlowness);
    });
}

// The stain is hidden before the jump, so that stainShown no longer calls for wiping or cuts a
// meditation short.
void TeaMaker::wipe() {
    mStain->setVisible(false);
    mWiping->gotoAndPlay(2);
    mClip->jumpToFrame(CajPryc);
}

void TeaMaker::sleepOn() {
    const Skritek& him = gnome();
    const bool quiet = mRequest == 0 && !feature<Kettle>().spiritShown() && !him.isPlayingOnFlute() &&
                       !him.isListeningOnFlute();
    mClip->jumpToFrame(quiet && rng().next() > kStaySleepingChance ? CajSpi : CajProbuzeni);
}

// The first pass enters CajMeditaceLoop; from then on a pass ends it on a draw below 0.3 and
// otherwise makes no jump. A stain or a request ends it at once, even on the first pass.
void TeaMaker::meditate() {
    if (stainShown() || mRequest != 0)
        mClip->jumpToFrame(CajMeditaceEnd);
    else if (frame() != CajMeditaceLoop)
        mClip->jumpToFrame(CajMeditaceLoop);
    else if (rng().next() < kEndMeditationChance)
        mClip->jumpToFrame(CajMeditaceEnd);
}

/// With the tea maker away he may take a puff; otherwise he starts at being caught.
void TeaMaker::reachPipe() {
    if (frame() == CajPryc) {
        feature<Seat>().show(sSkretFouka);
        mTobacco->play();
    } else {
        // The volume lies between 0.5 and 0.8; a draw of 0.5 gives 0.65.
        sounds().playSoundVariation(kFright, kFrightVariants,
                                    kLeastFrightVolume + kFrightVolumeSpread * rng().next());
    }
}

} // namespace q3::cajovnik
