/*
 * Keeps the robot's clip, its sword and its breathing in step with the saved record. The clip's
 * frame number is the pose, so the other features ask shows() what is on screen, while the record
 * says what a reopened scene must show. The two differ for a while in the passing poses. The clips
 * arrive through the placement handlers, so the layers must be built before the other methods are
 * called.
 */
#include "scenes/space/robot/Guard.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/robot/Layout.h"
#include "state/States.h"

namespace q3::robot {

namespace {

constexpr int kSwordLaidDown = 2;

// Asks the record and not the clip, so the answer does not depend on the order in which the parts
// are placed.
bool sleepsWithoutSeed() {
    return states().Robot.robot == Asleep && !states().Robot.sem;
}

void startBassLoop() {
    atmoLoops().playAtmoLoop(kBassLoop, 1, 0.5);
}

} // namespace

Guard::Guard(ScriptedScene& scene) : Feature(scene) {
    onPlaced("Robot", [this](TimelineMovie& clip) {
        mClip = clip;
        clip.jumpToFrame(states().Robot.robot);
    });
    onPlaced("RobotMec", [this](TimelineMovie& sword) { mSword = sword; });

    // Its eyes (oci), breath (dech) and palms (dlan) move only while it holds the seed (sem).
    onPlaced({"OciBdi", "DechLezi"}, [](TimelineMovie& part) {
        if (!sleepsWithoutSeed())
            return;
        part.stopAll();
        part.setVisible(false);
    });
    onPlaced("SemBdi", [](DisplayObject& seed) { seed.setVisible(!sleepsWithoutSeed()); });
    onPlaced({"DlanBdi1", "DlanBdi2"}, [](TimelineMovie& palm) {
        if (sleepsWithoutSeed())
            palm.stop();
    });

    onPress({"Robot", "Mec"}, [this] {
        if (shows(OnGuard) || shows(Asleep))
            sounds().playSound("Robot/RobotDotek01");
    });
    onRelease("Mec", [] { gnome().ne(); });
    onRelease("Robot", [this] { onTouched(); });

    // Out (vydech) and in (nadech). A breath overlay asks at each round whether it is still wanted.
    onLabel("sndVydech", [this] { breathe("Robot/RobotDechVydech03v"); });
    onLabel("sndNadech", [this] { breathe("Robot/RobotDechNadech03v"); });
    // Breath is wanted from a sitting robot and from a sleeper with the seed. Once leave() has
    // moved the clip to frame 5, for example, the sitting overlay removes itself at its next
    // round.
    onLabel("DTest", [this](DisplayObject& puff) {
        if (!shows(Sitting) && !(shows(Asleep) && states().Robot.sem))
            Ref<Container>(puff.parent())->removeAndDispose();
    });
}

Guard::~Guard() = default;

const DisplayObject& Guard::clip() const {
    return *mClip;
}

void Guard::show(Pose pose) {
    mClip->jumpToFrame(pose);
}

bool Guard::shows(Pose pose) const {
    return mClip->currentFrame() == pose;
}

void Guard::enableHotspots() {
    // Sitting offers its own hotspot, and a robot that is leaving offers none. The comparison
    // relies on OnGuard and Asleep being the lowest poses.
    const int state = states().Robot.robot;
    if (state <= Asleep)
        sensors().enableSensors({"Robot", "Mec"});
    else if (state == Sitting)
        sensors().enableSensor("RobotSed");
}

void Guard::resume() {
    auto& record = states().Robot;
    if (record.robot == Sitting) {
        startBassLoop();
        putBreathOverlay("SedDech");
    } else if (record.robot == Asleep && record.sem) {
        putBreathOverlay("LehDech");
    }
    // A sitting or leaving robot was woken by the seed, so the record is made to agree.
    if (record.robot > Asleep)
        record.sem = true;

    if (shows(Leaving))
        mSword->setVisible(false);
    else if (shows(Asleep))
        mSword->gotoAndStop(kSwordLaidDown);
}

void Guard::sitDown() {
    // Counts on the clip standing at ComingAlive: one step on from frame 3 is Sitting, 4.
    mClip->nextFrame();
    putBreathOverlay("SedDech");
    sensors().enableSensor("RobotSed");
    states().Robot.robot = Sitting;
    startBassLoop();
}

void Guard::hurry() {
    // Speeds up the clip inside the present pose; the pose itself does not change.
    innerClip(*mClip).speedUp(60, 3, 25);
}

void Guard::leave() {
    mSword->setVisible(false);
    // Steps from Sitting, 4, to Leaving, 5, so it must not be called from another pose.
    mClip->nextFrame();
    states().Robot.robot = Leaving;
    sounds().stopChannel(mBreath, 0.2);
}

void Guard::onTouched() {
    // Goes by the visible pose, so touches during a passing pose do nothing. The action for the
    // sleeper with the seed is handled by Seed.
    if (shows(OnGuard))
        gnome().nevi();
    else if (shows(Asleep) && states().Robot.sem)
        act("BereSem");
    else if (shows(Asleep))
        gnome().ne();
}

void Guard::putBreathOverlay(std::string_view name) {
    insertAbove(*mClip, assets().getTimelineObject(name));
}

void Guard::breathe(std::string_view family) {
    // Breath labels that come in other poses stay silent. The channel is kept so that leave() can
    // cut the last breath short.
    if (shows(Sitting) || shows(Asleep))
        mBreath = sounds().playSoundVariation(family, 3);
}

} // namespace q3::robot
