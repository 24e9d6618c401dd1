#include "scenes/yellow/klicnice/Pedestal.h"

#include "scenes/kit/Kit.h"
#include "scenes/yellow/klicnice/Chamber.h"
#include "scenes/yellow/klicnice/Layout.h"
#include "scenes/yellow/klicnice/ModeSwitch.h"
#include "scenes/yellow/klicnice/Rope.h"
#include "state/States.h"

namespace q3::klicnice {

namespace {

constexpr double kMusicOutFade = 8;

} // namespace

Pedestal::Pedestal(ScriptedScene& scene, Chamber& chamber) : Feature(scene), mChamber(chamber) {
    onPlaced("klic", [this](DisplayObject& key) {
        mKey = key;
        key.setVisible(!states().Klicnice.vzalKlic);
    });
    onLabel("DiraOpen", [this] { rise(); });
    onLabel("PodstavecPsycho", [this] { stand(); });
    onLabel("PsychoEnd", [this] { onPsychoEnd(); });
    onLabel("PodstavecPsychoEnd", [this] { sink(); });
    onLabel("DiraPryc", [this] {
        mChamber.psychoHole().clear();
        feature<ModeSwitch>().changeMode();
    });
    onLabel("PodstavecPryc", [this] { mChamber.normalHole().clear(); });
}

bool Pedestal::holeShown() const {
    return !mChamber.psychoHole().empty();
}

void Pedestal::hideKey() {
    if (mKey)
        mKey->setVisible(false);
}

void Pedestal::rise() {
    mChamber.psychoHole().show("HolePsychoUp", {kHolePlace});
}

/// With the key still there the gnome reaches for it at his next swing; else the exit is open at once.
void Pedestal::stand() {
    if (holeShown())
        mChamber.psychoHole().show("HolePsycho", {kHolePlace}).stop();
    if (!states().Klicnice.vzalKlic) {
        feature<Rope>().takeKeyNext();
        gnome().ano();
        camera().setZoomEnabled(false);
        camera().setFocusAC2(0.5, 0.9);
        camera().focusTo(kPedestalClose);
        return;
    }
    camera().setZoomEnabled(true);
    hotspot(kExit).setEnabled(true);
    gnome().setEnabled(true);
}

/// The end of the psycho tune's spell: the pedestal goes down, or without one the chamber turns back.
void Pedestal::onPsychoEnd() {
    music().stopMusic(kMusicOutFade);
    if (!states().Klicnice.isPsychoMode) {
        if (!mChamber.normalHole().empty())
            mChamber.normalHole().clip().play();
        return;
    }
    if (holeShown())
        mChamber.psychoHole().show("HolePsychoDown", {kHolePlace});
    else
        feature<ModeSwitch>().changeMode();
}

/// The plain hole waits unseen below the psycho art, to fade in with the normal mode.
void Pedestal::sink() {
    if (holeShown())
        mChamber.psychoHole().clip().stop();
    Placement hidden{kHolePlace};
    hidden.alpha = 0;
    mChamber.normalHole().show("HoleDown", hidden);
}

} // namespace q3::klicnice
