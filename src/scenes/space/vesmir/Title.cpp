#include "scenes/space/vesmir/Title.h"

#include "game/core/LoaderLogo.h"
#include "game/saves/SaveSlots.h"
#include "scenes/kit/Kit.h"
#include "scenes/space/vesmir/Theme.h"
#include "scenes/space/vesmir/Vesmir.h"
#include "state/Levels.h"
#include "state/States.h"

namespace q3::vesmir {

UfoState Title::offerResume() {
    mResumeLevel = global().saveSlots().getResumeLevel();
    const Level* level = findLevel(mResumeLevel);
    return level ? placeOnMap(*level, states()) : UfoState::UFO_DOMOVSKA;
}

void Title::approach() {
    constexpr double kFarOff = -0.25;
    // Relative to the base scale, which changes with the window.
    const auto scaleBy = [this](double offset) { scene().setScale(camera().fit.minScale + offset); };
    scaleBy(kFarOff);
    animate(12).value(kFarOff, 0, scaleBy).ease(Ease::Out);
}

void Title::resume() {
    constexpr double kFadeSeconds = 2;
    global().zatmeni(Fade::ToBlack, kFadeSeconds, {}, kResumeTag);
    global().loaderLogo().show(kFadeSeconds);
    mResumeLevel.clear();
    feature<Theme>().fadeOut();

    camera().focusTo({0, 1, 0.5});
    camera().setFocusAC2(1, 3);
    camera().spring.focusACStart = 0.1;
    camera().spring.focusACSpeed = 0.01;
}

void Title::loadGame() {
    // The screen is black by now, so a game that is refused must lead back to the title.
    if (!global().saveSlots().loadFromSlot(SlotStore::kResumeSlot))
        global().loadScene(kSpaceLevel);
}

void Title::startNewGame() {
    camera().focusTo({0, 0.5, 0.2});
    global().zatmeni(Fade::ToBlack, 2.5, kFirstLevel, Vesmir::kLandingTag, Atmo::Stop);
    feature<Theme>().fadeOut();
}

} // namespace q3::vesmir
