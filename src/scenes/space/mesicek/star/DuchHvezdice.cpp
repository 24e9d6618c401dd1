/*
 * Runs the star from its arrival to its departure. A press on the centre either eats the innermost
 * cell of the active arm or spits out the one in the mouth. Both switch the hotspots off, and the
 * labels of the swallow clip switch them on again, so one move ends before the next begins. After
 * a spit that solves the puzzle the star departs by itself, and its last label goes on to the
 * scene. Once mPhase has left Playing, takeTouches() does nothing, so a late label can't revive
 * the hotspots.
 */
#include "scenes/space/mesicek/star/DuchHvezdice.h"

#include "scenes/kit/Kit.h"

namespace q3::mesicek {

namespace {

constexpr double kCentreRotation = -0.07353 * kPi;
constexpr double kSpin = 10 * kPi;
constexpr double kArrivalSeconds = 5;
constexpr double kDepartureSeconds = 3;
constexpr double kBobHeight = 50;
constexpr int kFirstSwallowFrame = 2;

void refuseTouches() {
    sensors().disableSensors({"HvezdiceStred", "HvezdiceRamena"});
}

void putAway(TimelineMovie& clip) {
    clip.stop();
    clip.setVisible(false);
}

} // namespace

DuchHvezdice::DuchHvezdice() {
    mArrivalAndDeparture = addClip(*this, "HvezdiceOut");
    sounds().playSound("Mesicek/HvezduchPrilet");

    // The centre and the arms share this container, so that spinTo() turns and fades them as one,
    // apart from the arrival clip.
    mBody = emplaceChild<Container>();
    mIdleCentre = addCentre("BublinaHlavniStat");
    mWhiteSwallow = addCentre("BublinaHlavniChlamstBila");
    mDarkSwallow = addCentre("BublinaHlavniChlamstTmava");
    putAway(*mWhiteSwallow);
    putAway(*mDarkSwallow);
    mArms = mBody->emplaceChild<Arms>();
    mBody->setAlpha(0);
    spinTo(1, kArrivalSeconds, Ease::Out);

    // The loop runs silently from the start, so a turn of the arms just has to change its volume.
    mWail = assets().getSoundByName("Mesicek/HvezduchMeluzinaLoop")->play(0, Sound::kForever, {.volume = 0});
    takeTouches();
}

DuchHvezdice::~DuchHvezdice() = default;

void DuchHvezdice::startPohupovani() {
    // The swing is measured from the present y, so the star has to be in its place first: from y
    // 100 it moves between 100 and 150.
    tween(scope(), *this, 3).y(y() + kBobHeight).ease(Ease::InOut).repeat(Tween::kForever).reverse();
}

void DuchHvezdice::onStredPressed() {
    const StarRules& rules = mArms->rules();
    // A full mouth comes first, however many cells the arm has. With an empty mouth and an empty
    // arm the press does nothing and the hotspots stay on.
    if (const auto eaten = rules.mouth()) {
        refuseTouches();
        // Goes on from the frame at which onSwallowed() stopped the clip.
        swallowOf(*eaten).play();
        mArms->spit(aktivniRameno);
    } else if (rules.count(aktivniRameno) > 0) {
        refuseTouches();
        eat();
    }
}

void DuchHvezdice::onRotationStart() {
    sounds().volumeChannel(mWail, 1, 1);
}

void DuchHvezdice::onRotationStop() {
    sounds().volumeChannel(mWail, 0, 1);
}

void DuchHvezdice::remove() {
    refuseTouches();
    if (mPhase == Phase::Playing)
        mPhase = Phase::Dismissed;
    // The clip is visible while the star arrives and again while it departs. An arriving star is
    // thus just marked as dismissed, and a second call during the departure starts nothing anew.
    if (mArrivalAndDeparture->visible())
        return;
    mPhase = Phase::Departing;
    spinTo(0, kDepartureSeconds, Ease::In);
    mArrivalAndDeparture->setVisible(true);
    mArrivalAndDeparture->play();
    sounds().playSound("Mesicek/HvezduchOdlet");
    sounds().volumeChannel(mWail, 0, kDepartureSeconds);
}

void DuchHvezdice::dispose() {
    // The loop has no end of its own and would go on sounding without the star.
    sounds().stopChannel(mWail);
    Container::dispose();
}

Ref<TimelineMovie> DuchHvezdice::addClip(Container& parent, std::string_view name) {
    auto clip = assets().getMovie(name);
    parent.addChild(clip);
    clip->setFps(kStarFps);
    clip->onFrameLabel.set(scope(), [this](DisplayObject& sender, std::string_view label) {
        onLabel(static_cast<TimelineMovie&>(sender), label);
    });
    return clip;
}

Ref<TimelineMovie> DuchHvezdice::addCentre(std::string_view name) {
    auto clip = addClip(*mBody, name);
    clip->setRotation(kCentreRotation);
    return clip;
}

TimelineMovie& DuchHvezdice::swallowOf(Cell cell) const {
    return cell == Cell::White ? *mWhiteSwallow : *mDarkSwallow;
}

void DuchHvezdice::spinTo(double alpha, double seconds, Ease ease) {
    // Drops a spin still under way, or two tweens would set the same alpha. On arrival, 10 pi from
    // rest makes five full turns in 5 seconds.
    mBody->removeTweens();
    tween(scope(), *mBody, seconds).rotation(kSpin).alpha(alpha).ease(ease);
}

void DuchHvezdice::eat() {
    // Read before the rules lose the cell, as it decides the clip and the sound.
    const Cell cell = mArms->rules().arm(aktivniRameno).front();
    mArms->eat(aktivniRameno);
    putAway(*mIdleCentre);
    swallowOf(cell).setVisible(true);
    swallowOf(cell).gotoAndPlay(kFirstSwallowFrame);
    if (cell == Cell::White)
        sounds().playSoundVariation("Mesicek/HvezduchHlt", 4);
    else
        sounds().playSoundVariation("Mesicek/HvezduchTransSnezeni", 2);
}

void DuchHvezdice::onLabel(TimelineMovie& clip, std::string_view label) {
    // The scene disposes the star at its last label.
    const Ref<DuchHvezdice> keepAlive(this);
    if (label == "Snezena")
        onSwallowed(clip);
    else if (label == "Vyplivnuta")
        onSpatOut(clip);
    else if (label == "sndZvejkani")
        sounds().playSoundVariation("Mesicek/HvezduchTransZvejkani", 2);
    else if (label == "sndVypliv")
        sounds().playSoundVariation("Mesicek/HvezduchTransVypliv", 2);
    else if (label == "sndOdstrel")
        sounds().playSoundVariation("Mesicek/HvezduchOdstrel", 6);
    else if (label == "sndPrilet")
        sounds().playSoundVariation("Mesicek/HvezduchPrilet", 6);
    else if (label == "Stop" || label == "Pryc")
        putAway(clip);
    else if (label == "HvezdicePryc")
        global().currentScene()->onAnimLabel(this, label);
}

void DuchHvezdice::onSwallowed(TimelineMovie& swallow) {
    takeTouches();
    // The clip stays visible at this frame, with the cell in the mouth, until the next press plays
    // it on.
    swallow.stop();
    mArms->closeUp(aktivniRameno);
}

void DuchHvezdice::onSpatOut(TimelineMovie& swallow) {
    takeTouches();
    // Has to follow takeTouches(), so that remove() has the last word and the hotspots end up off.
    // The rest still runs, as the star stays in sight while it fades.
    if (solved())
        remove();
    // Back to the first frame, ready for the next eat(), which starts at frame 2.
    swallow.gotoAndStop(1);
    swallow.setVisible(false);
    mArms->showInnermost(aktivniRameno);
    mIdleCentre->setVisible(true);
    mIdleCentre->play();
}

void DuchHvezdice::takeTouches() const {
    if (mPhase == Phase::Playing)
        sensors().enableSensors({"HvezdiceStred", "HvezdiceRamena"});
}

} // namespace q3::mesicek
