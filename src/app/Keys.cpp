/*
 * Turns key presses into game actions and runs the way out of the program. onKey picks one action
 * per key, testing Escape, back and full screen before the camera, which takes keys only while it
 * is steerable. Quitting takes two steps: onBack puts the question, and the answer arrives later
 * as a signal that leads to quit.
 */
#include "app/Keys.h"

#include "engine/Engine.h"
#include "engine/time/Delay.h"
#include "game/core/Global.h"
#include "game/core/Scene.h"
#include "game/core/sound/AtmoLoops.h"
#include "game/core/sound/Music.h"
#include "game/core/sound/Sounds.h"
#include "game/gui/Inventory.h"
#include "game/gui/menu/Menu.h"
#include "game/gui/saves/SaveScreen.h"
#include "game/system/SystemExtension.h"
#include "platform/Window.h"

namespace q3 {

namespace {

constexpr double kPageUpZoom = 0.4;
constexpr double kZoomStep = 0.05;
constexpr double kQuitFadeSeconds = 0.4;
// Longer than the fade: 0.4 s are 400 ms, so the sound has been silent for 100 ms when the engine
// stops.
constexpr double kQuitDelayMs = 500;

void toggleFullScreen() {
    Window& window = engine().platform().window;
    const bool normal = window.displayState() == DisplayState::Normal;
    window.setDisplayState(normal ? DisplayState::FullScreen : DisplayState::Normal);
}

void toggleMenu() {
    const Ref<Menu>& menu = global().guiMenu();
    // The inventory's alpha must be exactly 1, so Escape does nothing while the inventory is
    // partly faded.
    if (!menu || global().guiInventory()->alpha() != 1)
        return;
    if (menu->isOpen())
        return menu->close(Motion::Animated);
    menu->enableMenuByName(Menu::MENU_ABOUT);
    menu->open(Motion::Animated);
}

void steerCamera(Scene& scene, Key key) {
    Camera& camera = scene.camera();
    CameraSpring& spring = camera.spring;
    switch (key) {
    case Key::Space:
        scene.setPositionFocusOnSkritek();
        // Works as a switch: a focus zoom of 0 takes on the camera's present zoom factor, and any
        // other value goes back to 0.
        spring.focusZoom = spring.focusZoom == 0 ? camera.zoomFactor : 0;
        break;
    case Key::PageUp: spring.focusZoom = kPageUpZoom; break;
    case Key::PageDown: spring.focusZoom = 0; break;
    case Key::Left: spring.focusX = camera.fit.stageCenterX; break;
    case Key::Right: spring.focusX = -camera.fit.stageCenterX; break;
    case Key::Up: camera.updateFocusZoom(kZoomStep); break;
    case Key::Down: camera.updateFocusZoom(-kZoomStep); break;
    default: break;
    }
}

} // namespace

Keys::Keys() {
    engine().keyPressed.connect(mScope, [this](Key key) { onKey(key); });
    global().systemExtension().onAlertDialog.connect(mScope, [this](std::string_view answer) {
        if (answer == "yes")
            quit();
    });
}

void Keys::onKey(Key key) {
    const Ref<Scene> scene = global().currentScene();
    // The order matters: Escape never reaches the camera. Zero and F need a scene, and without one
    // they do nothing, since the last branch needs it too.
    if (key == Key::Escape)
        toggleMenu();
    else if (key == Key::Back || (key == Key::Zero && scene))
        onBack();
    else if (key == Key::F && scene)
        toggleFullScreen();
    else if (scene && scene->camera().steerable())
        steerCamera(*scene, key);
}

void Keys::onBack() {
    // Without a current scene the menu counts as absent, so the back key goes straight to the quit
    // question.
    const Ref<Menu> menu = global().currentScene() ? global().guiMenu() : nullptr;
    if (menu && menu->isOpen()) {
        // One press undoes one layer: if a confirm window was cancelled the menu stays open, and
        // the next press closes it.
        if (!menu->saveScreen().cancelConfirmWindow())
            menu->close(Motion::Animated);
    } else if (!mQuitting) {
        global().systemExtension().showAlertDialog(SystemExtension::getResourceString("quitQuestion"));
    } else if (menu) {
        menu->open(Motion::Animated);
    }
}

void Keys::quit() {
    mQuitting = true;
    if (global().currentScene()) {
        global().music().volumeMusic(0, kQuitFadeSeconds);
        global().atmoLoops().stopAllAtmoLoop(kQuitFadeSeconds);
        global().sounds().setGlobalVolume(0, kQuitFadeSeconds);
    }
    setTimeout(mScope, kQuitDelayMs, [] { engine().quit(); });
}

} // namespace q3
