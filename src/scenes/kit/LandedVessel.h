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
    /// When a breath sounds as heard from inside: while the gnome is off the stage, climbing in or out, or
    /// also while he idles in the cockpit.
    enum class BreathInside { WhileOffStage, WhileSeated };
    /// What `dechVolume` quiets: a breath heard outside only, or one heard from inside too.
    enum class BreathGain { OutsideOnly, Everywhere };
    /// What the site's clips let the gnome do after he has been thrown down in the cockpit: nothing, stand up
    /// again ("UfoSkretVstal"), or that after a struggle against what holds the vessel down ("UfoBojEnd").
    enum class Recovery { None, StandingUp, AfterStruggle };

    Placement holder;
    /// Of every clip in the holder but the landing.
    Placement clip;
    std::string_view landingClip = "UfoPrilet";
    Placement landing;
    std::string_view exitClip = "UfoVystup";
    int cockpitWaypoint = 0;
    /// The label on which the vessel, down, begins to inflate: "UfoStoji" where it settles first, the
    /// landing's own last label where it does not.
    std::string_view landingEnd = "UfoStoji";
    /// The landing's rate from the moment it touches the ground ("PristaniZem"); 0 keeps its own.
    double touchdownFps = 0;
    Recovery recovery = Recovery::None;
    /// Where the breathing clip takes over from the inflating one, and from the gnome standing up again.
    int inflatedFrame = 14;
    int stoodUpFrame = 11;
    /// The fade to the space map after the take-off, the entry tag it leaves there, and the fade of every
    /// atmosphere loop.
    std::string_view takeOffTag;
    double takeOffFadeSeconds = 1.5;
    double atmosphereFadeSeconds = 2.5;
    /// Elsewhere a breath falls off with the gnome's distance across from the vessel, `breathOffset` added to
    /// his x in the holder, to nothing at `breathRadius`. A site without a radius gives its own
    /// `breathVolume`.
    double breathRadius = 0;
    double breathOffset = 0;
    BreathInside breathInside = BreathInside::WhileOffStage;
    BreathGain breathGain = BreathGain::OutsideOnly;
    /// What "UfoOdlet" and "UfoVystup" answer to.
    Gesture cockpitGesture = Gesture::Tap;
    Boarding boarding = Boarding::TurnOrHop;
};

class Exhaust;

/// The puffball vessel (prasivka, also ufo) on the ground: it lands, breathes, lets the gnome out and in, and
/// takes off. A request waits for the breathing clip's next chance, so that the clips always join up.
///
/// Here are the steps as all sites have them; a site overrides those that it adds to. The scene makes the
/// hotspots "UfoOdlet" (take off), "UfoVystup" (get out) and "Prasivka", and the site says what a touch on
/// the last one does. Where something holds the vessel down, a take-off ends in a struggle ("UfoBoj") after
/// which the gnome stands up in the cockpit again ("UfoSkretVstava") and shrugs.
class LandedVessel : public Feature {
public:
    /// How far the vessel's labels steer its exhaust.
    enum class Steering {
        /// It goes when the landing ends.
        None,
        /// Besides, it obeys "SmokePause", "SmokeResume" and "SmokeSpeedUp", pauses at the touchdown and
        /// after the struggle, and goes when the gnome has climbed out.
        ByLabels,
    };

    /// The scene puts it into a layer.
    [[nodiscard]] const Ref<ClipSlot>& holder() const { return mHolder; }
    /// Shows that clip of the vessel where the last one was, placed as `placementOf` says, in its place.
    TimelineMovie& replacePrasivkaAnim(std::string_view name);
    /// Moves the clip now shown into `carrier`, at its origin; the clips after it show there too.
    void carryInto(Container& carrier);

    /// The gain of its breath (dech), lowered while something else should be heard.
    double dechVolume = 1;

protected:
    enum class Request { None, Exit, Boarding, TakeOff };

    LandedVessel(ScriptedScene& scene, const VesselSite& site);

    /// The exhaust that the vessel's clips place, removed when the landing ends; with a fade of that many
    /// seconds, if any.
    void useExhaust(Exhaust& exhaust, Steering steering = Steering::None, double fadeSeconds = 0);
    /// Whether a take-off now ends in a struggle, where the site's `recovery` allows one.
    [[nodiscard]] virtual bool heldDown() const { return false; }

    /// The site's `landing` for its landing clip, its `clip` for any other.
    [[nodiscard]] virtual Placement placementOf(std::string_view clip) const;
    /// The volume of one breath.
    [[nodiscard]] virtual double breathVolume();

    // The player's requests.
    virtual void askToGetOut();
    virtual void askToTakeOff();

    // The steps, in the order of a visit.
    /// The landing is over: the vessel breathes, and the gnome is seated.
    virtual void inflated();
    /// The vessel breathes again, with the gnome in the cockpit.
    virtual void seatGnome();
    virtual void climbOut();
    /// The climbing figure is down: the gnome takes over from it.
    virtual void stepOut() = 0;
    virtual void climbIn();
    virtual void startUp();
    virtual void flyOff();
    /// Held down, it pulls and falls back.
    virtual void struggle();
    /// The vessel is out of sight: the fade to the space map.
    virtual void leave();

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
    /// Where the clips show: the holder, or what carries the vessel.
    Ref<ClipSlot> mSlot;
    Ref<Container> mCockpit;
    Request mPending = Request::None;
    bool mShrugWhenSeated = false;
};

} // namespace q3
