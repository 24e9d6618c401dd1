#pragma once

#include "scenes/kit/Feature.h"

#include <array>
#include <optional>

namespace q3::jezero {

class Monks;
class Scenery;

/// Monk A's boat. Once he has spoken, a touch on it sends him into it; the gnome boards from the pier's end,
/// sits, and either sails with him to the anteater's garden or gets out again. The boat also brings him
/// back from there and carries the gardens' pumpkin on.
class Boat final : public Feature {
public:
    // Monk A's states in the boat's story.
    static constexpr int kGoesAboard = 3;
    static constexpr int kWaits = 4;
    static constexpr int kGnomeBoards = 5;
    static constexpr int kGnomeSeated = 6;
    static constexpr int kGnomeAlights = 7;
    static constexpr int kSailsAway = 8;
    static constexpr int kComesBack = 9;
    static constexpr int kDockedAfterReturn = 10;

    Boat(ScriptedScene& scene, Scenery& scenery, Monks& monks);

    // The ways in by boat, at their steps of the entry.
    /// Monk A waits in his boat from the visit on in which he first went into it.
    void resume();
    /// A pumpkin still on its way takes the ride up again, with its music.
    void rejoinPumpkinRide();
    void returnFromAnthill();
    void carryPumpkin();
    /// After a load: seated at the pier when the save had him in the boat.
    void resumeSeated();

private:
    enum Trip { AtPier = 1, SailingAway, ComingBack };
    /// Which holder pair he is in while the boat has him.
    enum Holder { Seat, Boarding, Alighting };

    void addMonkLabels();
    void addSeatLabels();
    void addTripLabels();
    void addTaps();
    void addWalkLabels();

    void seat(Holder holder);
    void leaveHolder();
    void sitDown();
    void board();
    void depart();
    void offerBoat();
    void wishToGetOut();
    void tapBoat();
    void startTrip(Trip trip);
    void followMarker();
    [[nodiscard]] int monkA() const;

    Scenery& mScenery;
    Monks& mMonks;
    Ref<TimelineMovie> mTrip;
    Ref<DisplayObject> mMarker;
    Ref<DisplayObject> mPumpkin;
    std::array<Ref<Container>, 3> mHolders;
    std::array<Ref<Container>, 3> mMirrors;
    /// The holder he sits in, which he moves with when a clip places it anew.
    std::optional<Holder> mIn;
    bool mChcePlout = false;
    bool mChceDoLodi = false;
    bool mChceZLodi = false;
    bool mMoznyKonec = false;
    bool mDyne = false;
};

} // namespace q3::jezero
