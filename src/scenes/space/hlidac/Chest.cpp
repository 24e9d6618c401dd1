/*
 * Handles the chest's lid and the handing over of the seed. Trying the lid and giving the seed
 * both hide the gnome while a clip plays, and a label in that clip brings him back. A dropped seed
 * goes through offerSeed, which either interrupts the monk's story or sends him to the monk for
 * handOver. That sets dalSem, and the NaTruhle label later grants the achievement.
 */
#include "scenes/space/hlidac/Chest.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/hlidac/Layout.h"
#include "scenes/space/hlidac/Monk.h"
#include "scenes/space/hlidac/Story.h"
#include "state/States.h"

#include <algorithm>

namespace q3::hlidac {

namespace {

enum LidFrame { Shut = 1, Tried = 2 };

constexpr std::string_view kAchievement = "Truhlice";

} // namespace

Chest::Chest(ScriptedScene& scene, Monk& monk, Story& story) : Feature(scene), mMonk(monk), mStory(story) {
    onPlaced("Poklop", [this](TimelineMovie& lid) {
        mLid = lid;
        lid.setVisible(!states().Hlidac.dalSem);
    });
    faceAt("P14", kLeft);

    onRelease("Poklop", [this] { states().Hlidac.dalSem ? gnome().ne() : act("Poklop"); });
    onAction("Poklop", [this](int waypoint) { tryLid(waypoint); });
    // The counterpart of tryLid: it shuts the lid, shows him and gives back the two sensors.
    onLabel("SPoklop", [this] {
        mLid->gotoAndStop(Shut);
        gnome().show();
        sensors().enableSensors({"Poklop", "Mnich"});
    });

    onDrop(Items::sem, [this](const Drop& drop) { return offerSeed(drop); });
    onAction("DavaSem", [this] { handOver(); });
    onLabel("SDalSem", [] {
        gnome().moveToWaypoint(kOnChest, -1, kLeft);
        gnome().show();
    });
    onLabel("NaTruhle", [this, &scene] {
        global().addAchievement(kAchievement, *scene.animSkretLayer(), {960, 620}, {960, 400});
        mMonk.rest();
    });
}

Chest::~Chest() = default;

void Chest::resume() {
    if (!states().Hlidac.dalSem || states().hasAchievement(kAchievement))
        return;
    gnome().moveToWaypoint(kOnChest, -1, kLeft);
    gnome().hide();
    mMonk.show(TakingSeed);
    sensors().disableSensors({"Mnich", "Mnich2"});
}

void Chest::tryLid(int waypoint) {
    // Once on the chest, the same action calls this again with kOnChest, and the lid is tried.
    if (waypoint != kOnChest)
        return gnome().walkToAndDo(kOnChest, "Poklop");
    mLid->gotoAndStop(Tried);
    gnome().hide();
    sensors().disableSensors({"Poklop", "Mnich"});
}

// False leaves the drop unhandled. The monk and the lid count as targets from anywhere, the gnome
// himself only when he stands before the monk.
bool Chest::offerSeed(const Drop& drop) {
    const bool beforeMonk = gnome().positionId() == kBeforeMonk;
    const bool aimed = drop.on("Mnich") || drop.on("Poklop") || (beforeMonk && drop.onVisibleGnome());
    if (states().Robot.robot != StatesRobot::kAsleep || !aimed)
        return false;
    drop.giveBack();
    // With the story up and him already there, the monk is offered the seed directly; otherwise he
    // goes to kBeforeMonk and does DavaSem.
    if (beforeMonk && mStory.isShown()) {
        mStory.loseListener();
        mMonk.offerSeed();
        gnome().setEnabled(false);
    } else {
        actAt(kBeforeMonk, "DavaSem");
    }
    return true;
}

void Chest::handOver() {
    // Asked again, because he may have walked between the drop and this action. On a refusal the
    // seed is released from the cursor and stays his.
    if (states().Robot.robot != StatesRobot::kAsleep) {
        gnome().ne();
        return inventory().releaseItemDraggedByName(Items::sem);
    }
    gnome().hide();
    mMonk.show(TakingSeed);
    mLid->setVisible(false);
    inventory().removeItem(Items::sem);
    atmoLoops().stopAtmoLoop("Univerzal/SemKurzorLoop01", 1);
    // From here until the achievement, a saved game is one that resume picks up.
    states().Hlidac.dalSem = true;
    sensors().disableSensor("Mnich");
    camera().focusTo(kChestView);
    mStory.interrupt();
}

} // namespace q3::hlidac
