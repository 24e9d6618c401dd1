/*
 * Moves the seed between the inventory and the robot, with the gnome's double acting both scenes.
 * A drop or a touch starts an action at the seed place, the action brings in the double, and
 * labels in the clips then drive the robot's poses. Both scenes end at the same label, where the
 * double retires.
 */
#include "scenes/space/robot/Seed.h"

#include "scenes/kit/GnomeDouble.h"
#include "scenes/kit/Kit.h"
#include "scenes/space/robot/Guard.h"
#include "scenes/space/robot/Layout.h"
#include "state/States.h"

namespace q3::robot {

Seed::Seed(ScriptedScene& scene, Guard& guard, GnomeDouble& gnomeDouble)
    : Feature(scene), mGuard(guard), mDouble(gnomeDouble) {
    // The robot comes alive (oziv) and sits down (sed).
    onDrop(Items::sem, {"Robot", "Mec", "P7", "P8"}, [this](const Drop& drop) { return offer(drop); });
    onAction("DavaSem", [this] { give(); });
    onLabel("RobOziv", [this] { mGuard.show(ComingAlive); });
    onLabel("RobSed", [this] { mGuard.sitDown(); });

    // The gnome has taken it (vzal), and the robot sleeps on (usnul).
    onAction("BereSem", [this](int waypoint) { take(waypoint); });
    onLabel("SBere", [this] { mGuard.show(Robbed); });
    onLabel("SVzal", [this] { pocket(); });
    onLabel("RobUsnul", [this] { mGuard.show(Asleep); });

    // The end of either.
    onLabel("SRob", [this] { comeBack(); });
}

bool Seed::offer(const Drop& drop) {
    // The record leaves OnGuard as soon as the seed is given, so a second offer is refused even
    // while the robot is still waking.
    if (states().Robot.robot != OnGuard)
        return false;
    camera().focusTo(kRobotView);
    // If the action is not accepted, the seed goes back to the player.
    if (!actAt(kSeedPlace, "DavaSem"))
        drop.giveBack();
    return true;
}

void Seed::give() {
    music().stopMusic(10);
    mDouble.standIn(kDoubleGivingSeed);
    // The record runs ahead of the clip, which has yet to show ComingAlive. A scene reopened from
    // this record has the robot already sitting.
    states().Robot.robot = Sitting;
    states().Robot.sem = true;
    inventory().removeItem(Items::sem);
    sensors().disableSensors({"Robot", "Mec"});
    camera().setZoomEnabled(false);
    camera().focusTo(kRobotView);
}

void Seed::take(int waypoint) {
    // The action may run twice: called at waypoint 5, it sends him to 8 under the same name, and
    // the second call goes on below.
    if (waypoint != kSeedPlace)
        return gnome().walkToAndDo(kSeedPlace, "BereSem");
    gnome().stopWalk();
    mDouble.standIn(kDoubleTakingSeed);
    camera().focusTo(kSeedView);
}

void Seed::pocket() {
    states().Robot.robot = Asleep;
    states().Robot.sem = false;
    inventory().addItem(Items::sem, gnome().getPosition(inventory()));
    gnome().hide();
}

void Seed::comeBack() {
    mDouble.retire();
    // ComingAlive is on screen here only after a giving. After a theft the robot sleeps on, so the
    // gnome is not sent to the talking place.
    if (!mGuard.shows(ComingAlive))
        return;
    gnome().onSensorPressed(kTalkingPlace);
    camera().setZoomEnabled(true);
}

} // namespace q3::robot
