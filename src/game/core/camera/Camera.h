#pragma once

#include "engine/core/Scope.h"
#include "engine/time/Motion.h"
#include "game/core/camera/CameraFit.h"
#include "game/core/camera/CameraSpring.h"
#include "game/core/camera/Parallax.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace q3 {

/// A place for the camera: x and y from -1 to 1 across the pan range (positive looks left and up), and a
/// zoom.
struct Shot {
    double x = 0;
    double y = 0;
    double zoom = 0;

    friend bool operator==(const Shot&, const Shot&) = default;
};

inline constexpr Shot kWholeScene{0, 0, 0};

/// Whether a scripted move also gives the player's pan and zoom back.
enum class Zoom { Keep, Enable };

/// A scene's camera. It never moves the scene: it yields the `CameraView` by which the layers are placed.
/// Scripted moves blend into the spring's targets and then hand them back to the player.
class Camera {
public:
    Camera(Scope& owner, Point stageSize);
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;
    ~Camera();

    /// Scenes tune these directly.
    CameraSpring spring;
    CameraFit fit;
    double zoomFactor = 0.5;          ///< the largest zoom
    double focusOnPointStrange = 1.5; ///< how far ahead of a walk's goal the camera looks
    bool enabledVFocus = true;        ///< whether it follows walk goals vertically
    /// How much farther down than up the pan may reach where the bounds follow the zoom, for a scene whose
    /// pictures go on below the design area.
    double reachBelow = 1;

    // Every frame.
    void updateFocus();
    [[nodiscard]] CameraView view() const;
    /// Brings the bounds in line with the zoom, on the stages where they depend on it.
    void updateBounds();
    /// Keeps looking at the same place on a stage of another size.
    void resize(Point stageSize);

    // Scripted moves.
    void focusTo(const Shot& shot, Motion motion = Motion::Animated, Zoom zoom = Zoom::Keep);
    /// A weak move, which yields to a drag.
    void weekFocusTo(const Shot& shot, double slowness = 8);
    /// Sets the targets without blend or bounds.
    void changeFocusTo(const Shot& shot);
    void focusLeft(Motion motion = Motion::Animated) { focusOnEdge(edgeX(), spring.focusY, motion); }
    void focusRight(Motion motion = Motion::Animated) { focusOnEdge(-edgeX(), spring.focusY, motion); }
    void focusCenter(Motion motion = Motion::Animated);
    void focusBottom(Motion motion = Motion::Animated) {
        focusOnEdge(spring.focusX, lowest(fit.focusYMax), motion);
    }
    /// Lets a scripted move run out near where the camera is now.
    void stopCamera(double seconds = 1);
    /// How slowly the camera pans and zooms from now on (the spring's `focusAC`); larger is slower.
    void setFocusAC(double slowness) { setFocusAC2(slowness, slowness); }
    void setFocusAC2(double panSlowness, double zoomSlowness);

    // Following. An offset is a layer's pivot less the point of it to look at.
    /// Aims ahead of a walk's goal.
    void follow(Point offset);
    /// Slows the camera to a walking pace and restarts its ramp.
    void slowToWalk();
    void centerOn(Point offset);
    void jumpToFocus();

    // The player.
    [[nodiscard]] bool zoomEnabled() const { return mZoomEnabled; }
    /// Whether the player may pan and zoom, and the camera follows the gnome.
    void setZoomEnabled(bool enabled);
    /// Also ends a scripted move: the camera settles on its present targets.
    void disableZoomImmediate();
    void updateFocusZoom(double change);
    /// Holds the camera still for the player until the handle is cancelled or `owner` closes. While any
    /// hold lasts, fingers, wheel and keys leave it alone and it stops following the gnome; scripted moves
    /// go on, and the zoom switch keeps its own state.
    TaskHandle hold(Scope& owner);
    [[nodiscard]] bool held() const { return mHolds > 0; }
    /// The zoom is on and nothing holds the camera.
    [[nodiscard]] bool steerable() const { return mZoomEnabled && !held(); }
    [[nodiscard]] bool dragging() const { return mHands.dragging; }
    [[nodiscard]] bool pinching() const { return mHands.pinching; }
    /// The zoom that the last scripted move aimed at.
    [[nodiscard]] double focusCamZoom() const { return mScripted.zoom; }

private:
    friend class CameraGestures;

    /// What the player's fingers are doing.
    struct Hands {
        int touches = 0;
        std::optional<Point> firstMove;
        bool dragging = false;
        bool pinching = false;
    };

    /// The pan bounds at this zoom, with this share of the zoom extension, and never past the edge of the
    /// design area.
    [[nodiscard]] Point boundsAt(double zoomShare, double zoom) const;
    [[nodiscard]] double edgeX() const {
        return boundsAt(spring.scalePercent / zoomFactor, spring.scalePercent).x;
    }
    /// The bounds at the zoom that the camera is on its way to, where that is larger.
    [[nodiscard]] Point aimedBounds() const;
    void focusOnEdge(double x, double y, Motion motion);
    void jumpTo(const Shot& shot);
    void blendInto(const Shot& shot);
    void release();
    void handOver(double seconds);
    void endScript();
    void forgetGestures();
    static double within(double value, double bound);
    /// The lowest that the focus may go with this bound.
    [[nodiscard]] double lowest(double bound) const {
        return -bound * (fit.dependsOnZoom() ? reachBelow : 1);
    }
    [[nodiscard]] double withinHeight(double value, double bound) const {
        return std::max(lowest(bound), std::min(value, bound));
    }
    void clampFocus();

    Scope mScope;
    Hands mHands;
    bool mZoomEnabled = true;
    int mHolds = 0;
    std::vector<Ref<Task>> mHoldings;
    double mFocusUser = 1; ///< the weight of the player's gestures
    double mFocusCam = 0;  ///< the blend of the scripted target into the spring's
    Shot mScripted;        ///< that target, in pan units
    std::optional<Shot> mRequest;
    bool mBlendingIn = false;
    TaskHandle mBlend;
};

} // namespace q3
