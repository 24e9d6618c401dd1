#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/yellow/mloci/LeverPump.h"

namespace q3 {
class ClipSlot;
class Container;
class Image;
class TimelineMovie;
} // namespace q3

namespace q3::mloci {

/// The cable car (lanovka) between the pond and the station. The gnome pumps a hand lever (paka), shown
/// close up at the foot of the screen; every two strokes push the ride clip on by a stretch. The ride lives
/// across the swaps of the halves, which hand it their car holder as they are built.
class Ride final : public Feature {
public:
    enum class Half { Pond, Station };

    explicit Ride(ScriptedScene& scene);
    ~Ride() override;

    /// The half that has been built gives its car holder.
    void useCarHolder(ClipSlot& holder, Half half);
    /// Puts that car clip into the car holder.
    void showCar(std::string_view clip);
    /// The same for a clip that the lever pushes on.
    TimelineMovie& showRide(std::string_view clip);
    [[nodiscard]] bool hasRideClip() const { return static_cast<bool>(mRideClip); }

    // At the pond.
    /// The gnome sits in the car: the lever may be pumped.
    void readyAtPond();
    /// Before the first push: he gets out again, and the lever goes.
    void getOutAtPond();
    /// The pond's ride clip has passed its swap: the station takes over.
    void leavePond();

    // At the station.
    /// The station has been built with the car on its way up: this clip is pumped from here on. A scene
    /// entered so, rather than swapped to, resumes the ride that was saved.
    void rideOnAtStation(TimelineMovie& clip);
    /// That clip has reached its first stop.
    void standAtStation(TimelineMovie& clip);
    /// The lever has gone: the gnome gets out at the top.
    void getOutAtTop();
    void levelOut() { mSwingTarget = 0; }
    /// The car has come down: the pond takes over.
    void arriveAtPond(TimelineMovie& clip);

    void showLever();
    void hideLever();

private:
    void onTouchLever(TouchEvent& event);
    void grabLever(const Touch& touch);
    void moveLever(const Touch& touch);
    void stepLever();
    void followPump();
    void swing();
    void startPush(double seconds, bool moves);
    void onPush(double value);
    void onPushComplete();
    void release();
    void restore();
    void fadeLever(double alpha, double seconds, std::string_view label);
    void placeLever();

    Ref<Container> mLeverLayer;
    Ref<Image> mLever;
    /// The gnome in the car, the wheel and the swinging part: the same object in every ride clip.
    Ref<Container> mRideHolder;
    Ref<TimelineMovie> mPumping;
    Ref<DisplayObject> mWheel;
    Ref<ClipSlot> mCarHolder;
    Half mHalf = Half::Pond;
    /// The car clip that the lever pushes on; empty when no ride is possible.
    Ref<TimelineMovie> mRideClip;

    LeverPump mPump;
    TaskHandle mPush;
    TaskHandle mLeverFade;
    bool mPushMade = false;
    int mPushStart = 0;
    bool mWorking = false; ///< a finger works the lever
    double mGrabOffset = 0;
    bool mStanding = true;
    bool mAtTop = false;

    bool mSwingOn = false;
    double mSwingPhase = 0;
    double mSwingAmp = 0;
    double mSwingTarget = 0;
};

} // namespace q3::mloci
