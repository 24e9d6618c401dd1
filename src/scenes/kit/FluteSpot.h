#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "game/core/camera/Camera.h"
#include "scenes/kit/Feature.h"

#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace q3 {

class Container;
class SoundChannel;

/// Where the gnome uses the flute, and the way he faces there (`kLeft` or `kRight`).
struct FluteStand {
    int waypoint = 0;
    int side = 1;
};

/// Music and atmosphere levels with their fade times in seconds. NaN leaves a level as it is.
struct Ducking {
    static constexpr double kKeep = std::numeric_limits<double>::quiet_NaN();

    double music = kKeep;
    double musicSeconds = 0;
    double atmosphere = kKeep;
    double atmosphereSeconds = 0;
};

/// A tune and the way it reaches the ear.
struct Tune {
    enum class Route {
        /// The one flute channel, at full level; the scene's end cuts it.
        FluteChannel,
        /// Straight from the pack at full level, past the global volume; fades out with the scene.
        Direct,
        /// A one-shot sound at `volume` times the global volume; fades out with the scene.
        Sound,
    };

    std::string_view name;
    double volume = 1;
    Route route = Route::FluteChannel;
    /// For a family of numbered variants, whose name ends in "v": the count that picks one, as for any
    /// family. 0 plays the name itself.
    int variants = 0;
};

/// Listening: the gnome's gaze (`Directions`), how long, and how long he then plays along (0: not at all).
struct Listening {
    int direction = 0;
    int ms = 10000;
    int playAlongMs = 0;
    Ducking ducking;
    /// When listening is over or cut short, without a play-along. Music returns only while one plays.
    Ducking after;
    /// The spirit's own; the row says when it starts.
    Tune tune;
};

/// Playing the tune back, which calls the spirit. Without `ms` the spot only listens.
struct Playing {
    int direction = 0;
    int ms = 0;
    Ducking ducking;
    /// Starts at the gnome's label `cue`.
    Tune tune;
    std::string_view cue = "FletnaStart2";
};

/// Everything that one flute spot does differently from the next.
struct FluteRow {
    /// What the bar does while the flute is in use: stay away until `finish`, or come back with the flute.
    enum class Bar { HeldHidden, Returns };
    /// Marker and hotspots close while the flute is in use, or stay as they are.
    enum class InUse { Closed, Open };
    /// What of a closed spot comes back after a listening without play-along: both, or the marker alone.
    enum class Reopening { Spot, Marker };
    /// When the tune counts as heard: at the action, or once the gnome holds the flute to his ear.
    enum class Heard { OnAction, WhenListening };
    /// When the spirit's tune begins: as it counts as heard, or once the gnome holds the flute to his ear.
    enum class TuneStarts { WhenHeard, WhenListening };
    /// Whether listening here ends the hints at the house.
    enum class Tutorial { Stays, Ends };

    // The spot.
    std::string_view marker;
    Point at;
    double scale = 1;
    double alpha = 0.35;
    /// Switched with the marker; they take the flute.
    std::vector<std::string_view> hotspots;
    /// The first is where a drop sends him; he may use the flute at once at any.
    std::vector<FluteStand> stands;

    // The protocol.
    std::string_view listenAction = "ListenFluete";
    std::string_view playAction = "PlayFluete";
    Listening listening;
    Playing playing;
    /// Where the camera turns while he listens or plays; the player's zoom is off until he is done, or until
    /// the spirit has gone. None: camera and zoom stay as they are.
    std::optional<Shot> shot;
    std::string_view atmosphere;
    Bar bar = Bar::HeldHidden;
    InUse inUse = InUse::Closed;
    Reopening reopening = Reopening::Spot;
    /// The marker's scale when it comes back after a listening; 0 keeps `scale`.
    double scaleAfter = 0;
    Heard heard = Heard::OnAction;
    TuneStarts tuneStarts = TuneStarts::WhenHeard;
    Tutorial tutorial = Tutorial::Stays;
};

/// What a spot adds to the shared steps. Each runs after the step of its name, and only for this spot's
/// own use of the flute.
struct FluteHooks {
    /// The listening or playing action has begun.
    std::function<void()> listen;
    std::function<void()> play;
    /// The gnome holds the flute to his ear.
    std::function<void()> listening;
    /// The calling tune begins.
    std::function<void()> playing;
    std::function<void()> listenEnding;
    /// The gnome is the player's again, and so are zoom and bar where the row took them.
    std::function<void()> listenComplete;
    /// Played to its end here, whether or not the flute glows: the spirit comes. Gnome and zoom are the
    /// hook's.
    std::function<void()> summon;
    /// Cut short by a walk, or with no spirit to come: gnome, zoom and bar are back.
    std::function<void()> unsummoned;
};

/// A place where the gnome listens to a tune and plays it back. It runs the steps that every spot shares
/// from its row: the action closes the spot, lowers the sounds, turns the camera, and starts the gnome; the
/// gnome's labels and hooks play the tunes, bring the sounds back and reopen the spot. The feature that holds
/// it offers the spot as the gnome comes near, answers drops, and adds the rest through its hooks:
///
///     mSpot(scene, layer, record().slyselDucha, kRow, {.summon = [this] { appear(); }})
///     onEnter("P7", [this] { mSpot.open(); mSpot.glowIfHeard(); });
///     onDrop(Items::fletna, [this](const Drop& drop) { return mSpot.take(drop); });
///     onLabel("DuchEnd", [this] { mSpot.finish(); mSpot.open(); });
class FluteSpot : public Feature {
public:
    /// `heard` is the flag of the scene's record.
    FluteSpot(ScriptedScene& scene, Container& layer, bool& heard, FluteRow row, FluteHooks hooks = {});
    /// A spot whose tune is forgotten with the scene.
    FluteSpot(ScriptedScene& scene, Container& layer, FluteRow row, FluteHooks hooks = {});
    ~FluteSpot() override;

    // Marker and hotspots together, or the marker alone.
    void open();
    void close();
    void addMarker() { addMarker(mRow.scale); }
    void addMarker(double scale);
    void removeMarker();
    /// Also while the marker fades out.
    [[nodiscard]] bool marked() const;
    /// Marked, with every hotspot enabled.
    [[nodiscard]] bool available() const;

    [[nodiscard]] bool heard() const { return *mHeard; }
    void glowIfHeard() const;

    // Answers to a drop of the flute.
    /// On one of the hotspots or on the gnome in sight: `use` when the spot is available, else `refuse`.
    /// False anywhere else.
    [[nodiscard]] bool take(const Drop& drop) const;
    /// Its action, listening or playing by the flag: at once when he stands at a stand (true), else after a
    /// run to the first (false).
    [[nodiscard]] bool use() const;
    /// The same, with a run to the stand at `runTo` (a waypoint) where he stands at none.
    [[nodiscard]] bool use(int runTo) const;
    /// Its action at that waypoint now.
    void act(int waypoint) const;
    /// He shakes his head and the flute flies home. Always true: the drop is dealt with.
    static bool refuse();

    /// The spirit has left: gnome, zoom and bar are the player's again. The spot stays as it is.
    void finish();

private:
    enum class Phase { Idle, Starting, Listening, Ended, Playing };

    void addProtocol();
    void start(int waypoint, bool play);
    void listen(const FluteStand& stand);
    void play(const FluteStand& stand);
    void begin(const Ducking& ducking);
    void hear();
    void listeningBegins();
    void playing();
    void listeningEnds();
    void listeningDone();
    void playingDone(int waypoint);
    void releaseBar();
    void playTune(const Tune& tune);
    void duck(const Ducking& ducking, bool musicOnlyIfPlaying) const;
    [[nodiscard]] const FluteStand* standAt(int waypoint) const;
    [[nodiscard]] bool playable() const { return mRow.playing.ms > 0; }
    void setHotspotsEnabled(bool enabled) const;
    static void call(const std::function<void()>& hook);

    Ref<Container> mLayer;
    bool mForgotten = false;
    bool* mHeard;
    FluteRow mRow;
    FluteHooks mHooks;
    Phase mPhase = Phase::Idle;
    Ref<SoundChannel> mTune;
};

} // namespace q3
