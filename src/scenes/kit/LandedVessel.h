#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"

namespace q3 {

/// What differs from one landing site to the next without being a step of its own.
struct VesselSite {
    /// `Release` is the end of any touch, however far it has moved.
    enum class Gesture { Tap, Release };
    /// `TurnOrHop`: a gnome who faces away from the hatch turns to it instead of hopping.
    enum class Boarding { TurnOrHop, Hop };

    Placement holder;
    /// Of every clip in the holder but the landing.
    Placement clip;
    std::string_view landingClip = "UfoPrilet";
    Placement landing;
    std::string_view exitClip = "UfoVystup";
    int cockpitWaypoint = 0;
    /// Where the breathing clip takes over from the inflating one.
    int inflatedFrame = 14;
    /// What "UfoOdlet" and "UfoVystup" answer to.
    Gesture cockpitGesture = Gesture::Tap;
    Boarding boarding = Boarding::TurnOrHop;
};

/// The puffball vessel (prasivka, also ufo) on the ground: it lands, breathes, lets the gnome out and in, and
/// takes off. A request waits for the breathing clip's next chance, so that the clips always join up.
///
/// Here are the steps as all sites have them; a site overrides those that it adds to. The scene makes the
/// hotspots "UfoOdlet" (take off), "UfoVystup" (get out) and "Prasivka", and the site says what a touch on
/// the last one does.
class LandedVessel : public Feature {
public:
    /// The scene puts it into a layer.
    [[nodiscard]] const Ref<ClipSlot>& holder() const { return mHolder; }
    /// Shows that clip of the vessel in the holder, placed as `placementOf` says, in place of the one before.
    TimelineMovie& replacePrasivkaAnim(std::string_view name);

    /// The gain of its breath (dech), lowered while something else should be heard.
    double dechVolume = 1;

protected:
    enum class Request { None, Exit, Boarding, TakeOff };

    LandedVessel(ScriptedScene& scene, const VesselSite& site);

    /// The site's `landing` for its landing clip, its `clip` for any other.
    [[nodiscard]] virtual Placement placementOf(std::string_view clip) const;
    /// The volume of one breath.
    [[nodiscard]] virtual double breathVolume() = 0;

    // The player's requests.
    virtual void askToGetOut();
    virtual void askToTakeOff();

    // The steps, in the order of a visit.
    /// The vessel breathes again, with the gnome in the cockpit.
    virtual void seatGnome();
    virtual void climbOut();
    /// The climbing figure is down: the gnome takes over from it.
    virtual void stepOut() = 0;
    virtual void climbIn();
    virtual void startUp();
    virtual void flyOff();
    /// The vessel is out of sight.
    virtual void leave() = 0;

    /// A request for the next chance; the gnome only breathes until then.
    void request(Request what);
    [[nodiscard]] Request pending() const { return mPending; }
    /// The gnome hops for joy, or turns to the vessel first, and waits to board.
    void askToBoard();
    void putIntoCockpit();
    void takeGnomeOff();
    /// Of the three hotspots; "Prasivka" points down while he sits inside.
    void enableCockpitHotspots();
    void disableVesselHotspots();
    /// 1 beside the vessel's middle, falling to 0 at `radius` from it, less a little at random.
    [[nodiscard]] double breathByDistance(double radius, double offset) const;
    [[nodiscard]] static double breathFromInside();

private:
    void onChanceToOpen();
    void breathe();

    VesselSite mSite;
    Ref<ClipSlot> mHolder;
    Ref<Container> mCockpit;
    Request mPending = Request::None;
};

} // namespace q3
