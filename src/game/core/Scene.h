#pragma once

#include "engine/display/Container.h"
#include "game/core/Ripples.h"
#include "game/core/SensorQuad.h"
#include "game/core/SideCovers.h"
#include "game/core/camera/CameraGestures.h"

namespace q3 {

class IItem;
class Skritek;

/// The base of every scene: its life cycle, its camera and hotspots, and the hooks through which the rest of
/// the game talks to it. Its `scope()` closes for good when it is disposed.
class Scene : public Container {
public:
    /// Starts the fade in from black.
    Scene();
    ~Scene() override;

    /// Builds the scene, once it is on the root and current. An override calls this first.
    virtual void onInit();
    void dispose() override;
    virtual void onResize();
    /// Places the layers; the base keeps the camera's bounds in line with its zoom.
    virtual void updateParalax(double passedTime);

    /// A label of a clip or of the gnome, or, with a null `anim`, a notice such as "onZatmeni".
    virtual void onAnimLabel(DisplayObject* /*anim*/, std::string_view /*label*/) {}
    /// A touch event whose current target is a hotspot.
    virtual void onTouchSensor(TouchEvent& /*event*/) {}
    virtual void onAddNamedObject(DisplayObject& /*object*/) {}
    virtual void onPlayFlueteComplete(int waypoint);
    virtual void onListenFlueteEnding(int /*waypoint*/) {}
    virtual void onListenFlueteComplete(int /*waypoint*/) {}
    /// True when the scene takes the item over; false sends it back with a shake of the head.
    virtual bool onItemReleased(IItem& /*item*/, ISensor& /*target*/) { return false; }
    virtual void onItemDrag(IItem& /*item*/) {}
    virtual void onWPAction(int /*wpId*/, std::string_view /*action*/) {}
    virtual void onMusicEnded(std::string_view /*name*/) {}
    virtual void onContinueMusic() {}

    [[nodiscard]] Camera& camera() { return mCamera; }
    [[nodiscard]] Ripples& ripples() { return mRipples; }
    [[nodiscard]] SideCovers& covers() { return mCovers; }
    /// Puts the side covers on top of the scene and saves: call it once the gnome is placed.
    void addBoky();

    /// The gnome (skret), once the scene has taken him; null in a scene without him.
    [[nodiscard]] Skritek* animSkret() const { return mAnimSkret; }
    void setAnimSkret(Skritek* gnome) { mAnimSkret = gnome; }
    /// The layer at whose points the camera aims: the one that was set, else the gnome's parent, else null.
    [[nodiscard]] Container* animSkretLayer();
    void setAnimSkretLayer(Ref<Container> layer) { mAnimSkretLayer = std::move(layer); }

    enum class Pace { Slow, Unchanged };
    /// Aims at a walk's goal, a point of the gnome's layer, unless the player or a script has the camera.
    void focusOnPoint(Point point, Pace pace = Pace::Slow);
    void setPositionFocusOnSkritek();
    /// Also at once when the gnome is hidden.
    void focusOnSkritek(Motion motion = Motion::Animated);

    /// A new hotspot on top of `target`, or the one of that name moved there. "P" and a number anywhere in
    /// the name make it a walk hotspot for that waypoint.
    ISensor& addQuadSensor(Container& target, std::string_view name, const Rect& area);
    void removeQuadSensor(std::string_view name);

    /// A timeline object from the registry, named after its id, on top of `target`.
    Ref<DisplayObject> addAnimation(Container& target, std::string_view id, Point position,
                                    Point scale = {1, 1}, double rotation = 0);

protected:
    /// The first frame after `onInit`; the base starts `onEnterFrame` for the frames after it.
    virtual void startLevel();
    virtual void onEnterFrame(double /*passedTime*/) {}
    /// One step of the camera and the ripple markers.
    void updateFocus();
    /// Comes before `tree` is disposed. A disposed timeline only lets go of what the scene put into it: its
    /// hotspots would stay registered, and a clip of a pack that stays loaded would play on.
    static void emptyTimelines(Container& tree);

private:
    void initFocus();
    void resumeStoredMusic();

    Camera mCamera;
    CameraGestures mGestures{mCamera};
    Ripples mRipples{scope()};
    SideCovers mCovers;
    Skritek* mAnimSkret = nullptr;
    Ref<Container> mAnimSkretLayer;
    TaskHandle mFirstFrame;
    /// False for the title at start-up, which is built before the inventory bar and does not show it.
    bool mHasInventory;
    bool mInitialised = false;
};

} // namespace q3
