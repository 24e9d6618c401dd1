#pragma once

#include "game/core/camera/Camera.h"

namespace q3 {

class Touch;
class TouchEvent;

/// The player's hands on the camera: drag, pinch and wheel.
class CameraGestures {
public:
    explicit CameraGestures(Camera& camera)
        : mCamera(camera), mHands(camera.mHands), mSpring(camera.spring) {}

    /// Only touches that began inside `scene` count.
    void onTouch(const TouchEvent& event, const DisplayObject& scene);
    /// Zooming in anchors the view only in a scene that has a layer for the gnome.
    void onMouseWheelEvent(double lines, const DisplayObject* gnomeLayer);

private:
    void letGo();
    void watchForDrag(Point position);
    void pan(Point movement);
    void pinch(double distance);
    void takeZoomAnchor();

    Camera& mCamera;
    Camera::Hands& mHands;
    CameraSpring& mSpring;
    double mPinchStartLength = 0;
    double mPinchStartZoom = 0;
    bool mWheelZoomedIn = false;
    double mWheelTime = 0;
    double mZoomAnchorY = 0;
};

} // namespace q3
