#pragma once

#include "drive/Hand.h"
#include "drive/HeadlessGame.h"

namespace q3 {

class DisplayObject;
class Scene;
class SensorQuad;
class Skritek;

/// Plays the real application on a virtual clock, through real touch and key events. What cannot be done,
/// or does not happen in time, throws an `Error` that says where the game stood.
///
///     Player player;
///     player.start();
///     player.set("Domek.videlIntro=true");
///     player.goTo("Domek", "Mustek");
///     player.walkTo(27);
///     player.drop(Items::fletna, "Datel");
///     player.waitUntil("the gnome has listened", [] { return states().Domek.naslouchal; });
///
/// While it lives, `global()`, `states()`, `assets()` and `engine()` are those of its game.
/// Points are on the stage, and times are seconds of the game.
class Player {
public:
    static constexpr double kPatience = 60;

    explicit Player(PlayerOptions options = {});

    // Getting somewhere.
    /// Runs until the title screen is built.
    void start();
    /// Ends the run without a save, as a power cut does, and starts another on the same storage.
    void restart();
    /// "Record.field=value".
    void set(std::string_view assignment);
    void addItem(std::string_view id);
    /// By the normal scene switch; runs until the scene's `onInit` is done. An empty tag keeps the last one.
    void goTo(std::string_view level, std::string_view tag = {});
    /// Touches the title's planet and runs until the next scene's `onInit` is done.
    void resume();
    /// Where a touch would now land on that planet.
    [[nodiscard]] Point reachPlanet();
    /// Leaves the scene, reads the pack and shows that timeline alone at the top left.
    void show(std::string_view pack, std::string_view timeline);

    // Waiting.
    void wait(double seconds);
    void waitFrames(int frames) { mGame.step(frames); }
    /// Tests the condition now and after every frame. `what` completes "waited until ...".
    void waitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = kPatience);
    /// Until that level's scene is built.
    void waitForLevel(std::string_view level, double seconds = kPatience);
    /// Until the fade to that level has begun, which must be with that entry tag.
    void waitForExit(std::string_view level, std::string_view tag, double seconds = kPatience);
    /// Until no fade covers the screen.
    void waitForFade(double seconds = kPatience);
    /// Until the hotspot is there and enabled.
    void waitForHotspot(std::string_view name, double seconds = kPatience);
    /// Until the gnome stands still and takes orders.
    void waitForControl(double seconds = kPatience);
    /// The same, at that waypoint.
    void waitForArrival(int waypoint, double seconds = kPatience);
    void waitForItem(std::string_view id, double seconds = kPatience);

    // Hotspots. One that is off the screen is first brought in by dragging the camera.
    /// Taps `target(name)` where it is top-most.
    void tap(std::string_view name) { tap(target(name)); }
    /// The hotspot of that name, which must be enabled. Without a hotspot of that name, the object of that
    /// name on the stage, preferring one that a touch reaches: a tab of the menu, for instance.
    [[nodiscard]] DisplayObject& target(std::string_view name);
    /// Waits for the hotspot and, in a scene with the gnome, for control; then taps.
    void tapWhenReady(std::string_view hotspot, double seconds = kPatience);
    /// Waits for control, taps "P" and the number, and waits for him to arrive.
    void walkTo(int waypoint, double seconds = kPatience);
    /// Drags an item, or the flute, from the inventory bar onto the hotspot.
    void drop(std::string_view item, std::string_view hotspot);
    /// Where a touch would now land on the hotspot.
    [[nodiscard]] Point reach(std::string_view hotspot);

    // Any display object, touched where it or something inside it is top-most.
    void tap(const DisplayObject& object) { mHand.tap(reach(object)); }
    void drag(const DisplayObject& object, Point to, double seconds = 0.3) {
        mHand.drag({reach(object), to}, seconds);
    }
    [[nodiscard]] Point reach(const DisplayObject& object);
    /// At those fractions of its bounds in its own space (`pointAt`), where the touch must land on it.
    void tap(const DisplayObject& object, Point fraction) { mHand.tap(reach(object, fraction)); }
    [[nodiscard]] Point reach(const DisplayObject& object, Point fraction);
    /// The top-most object of that name on the stage; throws when there is none.
    [[nodiscard]] DisplayObject& object(std::string_view name) const;

    // The menu, by touches.
    /// Taps the star unless the menu is open, and then the tab: `Menu::MENU_SAVE`, for instance.
    void openMenu(std::string_view tab);
    void closeMenu();
    /// Saves into an empty slot, from 1 to 15, and closes the menu again.
    void saveInto(int slot);
    /// Runs until the saved scene's `onInit` is done. Slot 0 starts a new game.
    void loadFrom(int slot);

    /// Presses, moves, drags along paths, pinches, the wheel and the keys.
    [[nodiscard]] Hand& hand() { return mHand; }
    void key(Key key) { mHand.key(key); }

    // The machine.
    void resize(PixelSize size);
    /// Replaces the GPU's context and runs until the textures are back.
    void loseContext();
    /// Draws the present frame, which needs `Graphics::Gl`.
    [[nodiscard]] Bitmap screenshot() { return mGame.screenshot(); }
    void screenshot(const std::string& pngPath);
    /// The window, the storage, the errors, the fallbacks and the log.
    [[nodiscard]] HeadlessGame& game() { return mGame; }

    // Looking. What is not there throws.
    [[nodiscard]] Scene& scene() const;
    [[nodiscard]] Skritek& gnome() const;
    [[nodiscard]] SensorQuad& hotspot(std::string_view name) const;
    [[nodiscard]] bool isEnabled(std::string_view hotspot) const;
    [[nodiscard]] bool hasItem(std::string_view id) const;
    [[nodiscard]] bool hasAchievement(std::string_view name) const;
    /// He stands and takes orders; in a level off the walk graph, he is enabled.
    [[nodiscard]] bool hasControl() const;
    /// Or the scene is one without the gnome, such as the space map.
    [[nodiscard]] bool hasControlOrNoGnome() const;

private:
    /// Throws `problem`, followed by where the game stands.
    [[noreturn]] void giveUp(std::string_view problem) const;
    void waitForNextScene();
    /// Moves the camera until `find` gives a point. Throws when that does not help, saying `why` or, without
    /// it, `whyUntouchable`.
    Point bringIntoReach(const DisplayObject& object, const std::function<std::optional<Point>()>& find,
                         const std::function<std::string()>& why = {});
    void panToward(const DisplayObject& object);
    [[nodiscard]] SensorQuad& enabledHotspot(std::string_view name) const;

    HeadlessGame mGame;
    Hand mHand{mGame};
};

} // namespace q3
