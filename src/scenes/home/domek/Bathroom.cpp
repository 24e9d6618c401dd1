/*
 * Lets the gnome carry the bathtub or the stool off to the cave, and runs the tap. Both pieces
 * take the same route through the code, driven by a table: a touch sends him to the piece's
 * waypoint, he turns left if needed, and then he carries it or declines. The carrying clip's label
 * starts the fade to the next scene. Flags in the game state let a later visit leave out a taken
 * piece or resume the carrying.
 */
#include "scenes/home/domek/Bathroom.h"

#include "scenes/home/domek/House.h"
#include "scenes/home/domek/Layout.h"
#include "scenes/home/domek/Soundtrack.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::domek {

// All that differs between the two pieces. The flags are pointers to members, so the same code
// reads and writes the state of either.
struct Bathroom::Piece {
    /// Of its hotspot, its action and the cave's entry tag.
    std::string_view name;
    std::string_view picture;
    std::string_view shadow;
    std::string_view sound;
    std::string_view carryClip;
    // The label at which the screen starts to fade towards the cave.
    std::string_view fadeLabel;
    /// He takes it from here, facing left.
    int waypoint;
    // When set, the scene is built with the piece's pictures hidden.
    bool StatesDomek::*taken;
    // Set as he sets out, and looked up on resuming to find the piece he had.
    bool StatesKonstrukter::*carried;
    /// His answer while he knows of no use for it.
    void (*decline)();
};

const Bathroom::Piece Bathroom::kPieces[] = {
    {"Vana", "VanaDomek", "VanaStinDomek", "Domek/VanaBrani02", "SkretVana", "ZatmeniVana", kDoor,
     &StatesDomek::vzalVanu, &StatesKonstrukter::neseVanu, [] { gnome().ne(); }},
    {"Stolicka", "Stolicka", "StolickaStin", "Domek/ZidleVziti102", "SkretStolicka", "ZatmeniStolicka",
     kBesideStool, &StatesDomek::vzalStolicku, &StatesKonstrukter::neseStolicku, [] { gnome().nevi(); }},
};

Bathroom::Bathroom(ScriptedScene& scene, House& house) : Feature(scene), mHouse(house) {
    addTap();
    for (const Piece& piece : kPieces)
        addPiece(piece);

    // A piece can be touched only while its picture is visible, so one that is gone stays out of
    // play however often he comes in.
    onEnter({"P13", "P21", "P22"}, [this] {
        sensors().enableSensor("Kohoutek");
        for (const Piece& piece : kPieces)
            sensors().setSensorEnabled(piece.name, mHouse.picture(piece.picture).visible());
    });
    const auto outOfReach = [] { sensors().disableSensors({"Vana", "Stolicka", "Kohoutek"}); };
    onLeave({"P21", "P22"}, outOfReach);
    // From P13 only the step to kDoorstep turns the sensors off; on the way to any other waypoint
    // they stay on.
    onLeave("P13", [outOfReach](int next) {
        if (next == kDoorstep)
            outOfReach();
    });

    onLabel({"SkretVanaKonec", "SkretStolickaKonec"}, [this] { mHouse.gnomeClip().clear(); });
    onLabel("SkretVanaKonec", [] { gnome().show(); });
}

// The first piece in the table with its flag set wins. It goes through carry() like a fresh start,
// so the same clip leads to the same fade.
bool Bathroom::resumeCarrying() {
    for (const Piece& piece : kPieces) {
        if (!(states().Konstrukter.*piece.carried))
            continue;
        states().Domek.*piece.taken = true;
        mHouse.takeGnome();
        gnome().moveToWaypoint(piece.waypoint);
        carry(piece);
        return true;
    }
    return false;
}

void Bathroom::addTap() {
    const auto tap = make<ClipSlot>(Placement{{657.5, 599.5}});
    // Above the bathtub's picture, which would otherwise cover the tap.
    insertAbove(mHouse.picture("VanaDomek"), tap);
    // Chosen once, as the scene is built: a different clip is used when the bathtub has already
    // been taken.
    tap->show(states().Domek.vzalVanu ? "Kohoutek2" : "Kohoutek");
    onRelease("Kohoutek", [tap] { tap->clip().play(); });
    onLabel("KohoutekStop", [tap] { tap->clip().stop(); });
}

void Bathroom::addPiece(const Piece& piece) {
    if (states().Domek.*piece.taken)
        removePictures(piece);
    // The handlers may keep a reference to the piece because kPieces is static and outlives them.
    onRelease(piece.name, [this, &piece] { onTouched(piece); });
    onAction(piece.name, [this, &piece] { tryToTake(piece); });
    onLabel(piece.fadeLabel, [this, &piece] {
        // The piece's name goes along as the entry tag, which tells the cave what he brings.
        global().zatmeni(Fade::ToBlack, 1.5, "Konstrukter", piece.name);
        feature<Soundtrack>().leaveForCave();
    });
}

void Bathroom::onTouched(const Piece& piece) {
    if (gnome().cannotAct())
        return;
    sounds().playSound(piece.sound, 0.7);
    // If he has to walk first, the action bearing the piece's name brings him to tryToTake() on
    // arrival.
    if (gnome().atPosition() == piece.waypoint)
        tryToTake(piece);
    else
        gnome().walkToAndDo(piece.waypoint, piece.name);
}

void Bathroom::tryToTake(const Piece& piece) {
    // He takes pieces facing left. The action is registered again for the same waypoint, so this
    // method gets another call after the turn and then goes past this branch.
    if (gnome().poseDirection() == kRight) {
        gnome().turn();
        gnome().addOnWPAction(piece.waypoint, piece.name);
    } else if (states().Konstrukter.mluvil) {
        carry(piece);
    } else {
        piece.decline();
    }
}

// The clip replaces both the gnome and the piece, so their own pictures are hidden. The sensor
// goes off too, or the piece could be touched again while he carries it.
void Bathroom::carry(const Piece& piece) {
    states().Konstrukter.*piece.carried = true;
    sensors().disableSensor(piece.name);
    removePictures(piece);
    mHouse.gnomeClip().show(piece.carryClip, {{624, 659}});
    gnome().hide();
}

// Hides them without removing them: the house can still be asked for the picture, and onEnter
// reads its visibility.
void Bathroom::removePictures(const Piece& piece) {
    mHouse.picture(piece.picture).setVisible(false);
    mHouse.picture(piece.shadow).setVisible(false);
}

} // namespace q3::domek
