/*
 * Lets the gnome take the book from beside the bed and then opens the menu on it. A touch leads
 * through onTouched(), which first brings him to the bedside, awake and facing right, and the
 * action "Kniha" ends in vezmiKnihu(). The hotspot is on only at P19 and P20, and only until the
 * book is taken.
 */
#include "scenes/home/domek/PictureBook.h"

#include "game/gui/books/Book.h"
#include "game/gui/menu/Menu.h"
#include "scenes/home/domek/Bed.h"
#include "scenes/home/domek/Layout.h"
#include "scenes/home/domek/Light.h"
#include "scenes/kit/DirectSound.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::domek {

namespace {

constexpr double kSecondsUntilMenu = 2;

} // namespace

PictureBook::PictureBook(ScriptedScene& scene, Bed& bed, Light& light)
    : Feature(scene), mBed(bed), mLight(light) {
    onEnter({"P19", "P20"}, [] { sensors().setSensorEnabled("Kniha", !states().Domek.vzalKnihu); });
    onLeave({"P19", "P20"}, [] { sensors().disableSensor("Kniha"); });
    onRelease("Kniha", [this] { onTouched(); });
    onAction("Kniha", [this] { vezmiKnihu(); });
}

void PictureBook::onTouched() {
    if (gnome().cannotAct())
        return;
    if (gnome().atPosition() != kBedside) {
        gnome().walkToAndDo(kBedside, "Kniha");
    } else if (states().Domek.spi) {
        // A touch while he sleeps only wakes him here and does not take the book.
        mBed.wake();
    } else if (gnome().poseDirection() == kLeft) {
        gnome().turn();
        // The taking is left to the action, so that it comes after the turn has been ordered.
        gnome().addOnWPAction(kBedside, "Kniha");
    } else {
        vezmiKnihu();
    }
}

void PictureBook::vezmiKnihu() {
    states().Domek.vzalKnihu = true;
    // The flag is set before saving, so that the save already holds the taken book.
    global().autosave(Autosave::Forced);
    gnome().radost(Skritek::RADOST_HOPSA);
    playDirectly("Domek/KnihaVzani01");
    mLight.updateBook();
    sensors().disableSensor("Kniha");

    Menu& menu = *global().guiMenu();
    if (states().Sopouchy.vzalKnihu)
        menu.bookB().reset();
    menu.enableMenuByName(Menu::MENU_BOOK);
    // The handle keeps the pending opening, and a new one takes its place.
    mMenuDelay.replace(after(kSecondsUntilMenu, [&menu] { menu.open(Motion::Animated); }));
}

} // namespace q3::domek
