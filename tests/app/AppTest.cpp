/*
 * Supplies the scenes and options that the app tests play in. fixtureGame registers Title as
 * "Vesmir" and a Yard under each of four level names; a touch that ends on the title's planet
 * starts the fade to "Domek". A Yard builds its hotspots in one layer, puts the gnome at waypoint
 * 1 and from then on places its layers anew in every frame. What it is told goes into `heard`,
 * where tests read it.
 */
#include "AppTest.h"

#include "engine/input/TouchEvent.h"
#include "game/gnome/Skritek.h"
#include "platform/files/DefaultFolders.h"

namespace q3 {

namespace {

class Title final : public Scene {
public:
    void onInit() override {
        Scene::onInit();
        addQuadSensor(*this, "PlanetaDomovska", {-200, -200, 400, 400}).setCursor(Cursor::Down);
    }

    void onTouchSensor(TouchEvent& event) override {
        const DisplayObject& hotspot = event.currentTarget();
        if (hotspot.cursor() == Cursor::Down && event.find(hotspot, TouchPhase::Ended))
            global().zatmeni(Fade::ToBlack, 1, "Domek", "Vesmir");
    }
};

} // namespace

void Yard::onInit() {
    Scene::onInit();
    entryTag = global().lastScenePosition();
    mLayer = emplaceChild<Container>();
    mLayer->setPivot(kGameCenter);
    addQuadSensor(*mLayer, "Bell", {10, 400, 80, 80});
    addQuadSensor(*mLayer, "Tree", {800, 300, 200, 200});
    addQuadSensor(*mLayer, "Bush", {850, 250, 300, 300});
    addQuadSensor(*mLayer, "Gate", {950, 350, 100, 100}).setEnabled(false);
    // The left edges come out at 200, 800 and 1400.
    for (int waypoint = 0; waypoint < 3; ++waypoint)
        addQuadSensor(*mLayer, fmt::format("P{}", waypoint), {200 + 600.0 * waypoint, 800, 200, 200});

    Skritek& gnome = global().getSkretAnim();
    setAnimSkret(&gnome);
    gnome.init(
        scope(), [](std::string_view) {}, [](std::string_view, int) {});
    mLayer->addChild(gnome);
    gnome.moveToWaypoint(1);
    gnome.show();
    addBoky();
    updateParalax(0);
}

void Yard::updateParalax(double passedTime) {
    camera().view().place(*mLayer, {});
    camera().view().place(*covers().layerBoky(), {});
    Scene::updateParalax(passedTime);
}

void Yard::onEnterFrame(double passedTime) {
    updateFocus();
    updateParalax(passedTime);
}

void Yard::onTouchSensor(TouchEvent& event) {
    const DisplayObject& hotspot = event.currentTarget();
    if (const Touch* began = event.find(hotspot, TouchPhase::Began))
        mPressed = began->position;
    // A release 10 or more pixels from the press counts as a drag and is not noted: 6 right and 8
    // down make exactly 10 and already fall out.
    const Touch* ended = event.find(hotspot, TouchPhase::Ended);
    if (!ended || (ended->position - mPressed).length() >= 10)
        return;
    heard.push_back(hotspot.name());
    if (isWalkCursor(hotspot.cursor()))
        animSkret()->onSensorPressed(hotspot.numId());
}

PlayerOptions fixtureGame(PixelSize size, Graphics graphics) {
    // Static, so that the file system outlives the returned options, whose data folder is opened
    // on it.
    static DiskFileSystem disk;
    PlayerOptions options{
        .data = openDataFolder(disk, QUENLITH_APP_DATA), .size = size, .graphics = graphics, .scenes = {}};
    options.scenes.add<Title>("Vesmir");
    for (const char* level : {"Domek", "Louka", "Pahyl", "Mesicek"})
        options.scenes.add<Yard>(level);
    return options;
}

} // namespace q3
