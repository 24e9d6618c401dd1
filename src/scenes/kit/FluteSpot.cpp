/*
 * Runs one use of the flute as a state machine driven by the scene's actions and the gnome's
 * labels and endings. A full listening goes from Starting through Listening and Ended to Idle; a
 * play-back goes from Playing straight to Idle. The start is filtered by waypoint and the later
 * steps by mPhase, which keeps the spot to its own use. The start takes away the gnome and, by the
 * row, bar and zoom; the closing steps give them back, except after a summon, when the scene has
 * to call finish.
 */
#include "scenes/kit/FluteSpot.h"

#include "engine/Engine.h"
#include "game/core/Scene.h"
#include "game/core/Sensors.h"
#include "game/core/sound/AtmoLoops.h"
#include "game/core/sound/Music.h"
#include "game/core/sound/Sounds.h"
#include "game/gnome/Skritek.h"
#include "game/gui/Fletna.h"
#include "game/gui/Inventory.h"
#include "game/pathfinding/Graph.h"
#include "scenes/kit/DirectSound.h"
#include "scenes/kit/ScriptedScene.h"
#include "scenes/kit/Services.h"
#include "state/States.h"

#include <algorithm>
#include <cmath>

namespace q3 {

namespace {

constexpr double kTuneFadeSeconds = 1.5;

} // namespace

// The flag is kept as a pointer, so the record must outlive the spot. The row must be in place
// before addProtocol, which reads its action names and cue.
FluteSpot::FluteSpot(ScriptedScene& scene, Container& layer, bool& heard, FluteRow row, FluteHooks hooks)
    : Feature(scene), mLayer(layer), mHeard(&heard), mRow(std::move(row)), mHooks(std::move(hooks)) {
    addProtocol();
}

// Only the address of mForgotten is taken before that member is initialised; the other constructor
// then sets it to false, so the spot starts unheard.
FluteSpot::FluteSpot(ScriptedScene& scene, Container& layer, FluteRow row, FluteHooks hooks)
    : FluteSpot(scene, layer, mForgotten, std::move(row), std::move(hooks)) {}

FluteSpot::~FluteSpot() = default;

void FluteSpot::addProtocol() {
    // With one name for both, the action cannot say which is meant, so the flag decides when it
    // arrives. With two names the name decides, whatever the flag says.
    if (mRow.listenAction == mRow.playAction) {
        Feature::onAction(mRow.listenAction,
                          [this](int waypoint) { start(waypoint, heard() && playable()); });
    } else {
        Feature::onAction(mRow.listenAction, [this](int waypoint) { start(waypoint, false); });
        if (playable())
            Feature::onAction(mRow.playAction, [this](int waypoint) { start(waypoint, true); });
    }
    onLabel("NaslouchaStart", [this] { listeningBegins(); });
    if (playable())
        onLabel(mRow.playing.cue, [this] {
            // Keeps the calling tune from starting on a cue that falls outside this spot's own
            // play-back, such as during a play-along.
            if (mPhase == Phase::Playing)
                playing();
        });
    onListenEnding([this] { listeningEnds(); });
    onListenComplete([this] { listeningDone(); });
    onPlayComplete([this](int waypoint) { playingDone(waypoint); });
    onDispose([this] { sounds().stopChannel(mTune, kTuneFadeSeconds); });
}

// Offering the spot

void FluteSpot::open() {
    addMarker();
    setHotspotsEnabled(true);
}

void FluteSpot::close() {
    removeMarker();
    setHotspotsEnabled(false);
}

void FluteSpot::addMarker(double scale) {
    scene().ripples().addKruh(*mLayer, mRow.at, mRow.marker, scale, mRow.alpha);
}

void FluteSpot::removeMarker() {
    scene().ripples().removeKruh(mRow.marker);
}

bool FluteSpot::marked() const {
    return scene().ripples().getKruh(mRow.marker) != nullptr;
}

bool FluteSpot::available() const {
    // With no hotspots in the row the marker alone decides, since all_of is true for an empty
    // list.
    return marked() &&
           std::ranges::all_of(mRow.hotspots, [](std::string_view name) { return hotspot(name).enabled(); });
}

void FluteSpot::glowIfHeard() const {
    if (heard())
        fletna().setGlow();
}

// Drops

bool FluteSpot::take(const Drop& drop) const {
    const bool onSpot =
        std::ranges::any_of(mRow.hotspots, [&](std::string_view name) { return drop.on(name); });
    if (!onSpot && !drop.onVisibleGnome())
        return false;
    return available() ? use() : refuse();
}

bool FluteSpot::use() const {
    // The row needs at least one stand: front on an empty list is undefined.
    return use(mRow.stands.front().waypoint);
}

bool FluteSpot::use(int runTo) const {
    const bool play = heard() && playable();
    const std::string_view action = play ? mRow.playAction : mRow.listenAction;
    for (const FluteStand& stand : mRow.stands)
        if (gnome().isStandingAt(stand.waypoint)) {
            scene().onWPAction(stand.waypoint, action);
            return true;
        }
    // The run is forced only while this order is given, so that it does not carry over to later
    // walks.
    gnome().setForceRun(true);
    gnome().walkToAndDo(runTo, action);
    gnome().setForceRun(false);
    return false;
}

void FluteSpot::act(int waypoint) const {
    scene().onWPAction(waypoint, heard() && playable() ? mRow.playAction : mRow.listenAction);
}

bool FluteSpot::refuse() {
    gnome().ne();
    inventory().releaseFletna();
    return true;
}

// The action

void FluteSpot::start(int waypoint, bool play) {
    const FluteStand* stand = standAt(waypoint);
    if (!stand)
        return; // Another spot's, or none.
    if (play)
        this->play(*stand);
    else
        listen(*stand);
}

void FluteSpot::listen(const FluteStand& stand) {
    // Set before the gnome is started, so that his label finds the phase that listeningBegins asks
    // for.
    mPhase = Phase::Starting;
    if (mRow.tutorial == FluteRow::Tutorial::Ends)
        states().Domek.tutorial = StatesDomek::kTutorialOver;
    const Listening& listening = mRow.listening;
    gnome().listenFluete(listening.direction, stand.side, listening.ms, listening.playAlongMs);
    begin(listening.ducking);
    // Listening was chosen before this point, so setting the flag here does not turn the current
    // use into a play-back.
    if (mRow.heard == FluteRow::Heard::OnAction)
        hear();
    call(mHooks.listen);
}

void FluteSpot::play(const FluteStand& stand) {
    mPhase = Phase::Playing;
    fletna().setGlow();
    gnome().playFluete(mRow.playing.ms, mRow.playing.direction, stand.side);
    begin(mRow.playing.ducking);
    call(mHooks.play);
}

/// What listening and playing share: the spot closes, everything waits for the tune.
void FluteSpot::begin(const Ducking& ducking) {
    if (mRow.inUse == FluteRow::InUse::Closed)
        close();
    if (mRow.bar == FluteRow::Bar::HeldHidden)
        inventory().isHiddenRequired = true;
    gnome().setEnabled(false);
    duck(ducking, false);
    if (mRow.shot) {
        camera().focusTo(*mRow.shot);
        camera().setZoomEnabled(false);
    }
}

/// The flag is set, the flute glows where it can call a spirit, and the spirit's tune sounds.
void FluteSpot::hear() {
    *mHeard = true;
    if (playable())
        fletna().setGlow();
    // With WhenListening the tune is left to listeningBegins. The two checks exclude each other,
    // so one listening starts it once.
    if (mRow.tuneStarts == FluteRow::TuneStarts::WhenHeard)
        playTune(mRow.listening.tune);
}

// The gnome's labels and hooks

void FluteSpot::listeningBegins() {
    // Only the first label after the start counts; a repeat would start the tune and run the hook
    // again.
    if (mPhase != Phase::Starting)
        return;
    mPhase = Phase::Listening;
    if (mRow.heard == FluteRow::Heard::WhenListening)
        hear();
    if (mRow.tuneStarts == FluteRow::TuneStarts::WhenListening)
        playTune(mRow.listening.tune);
    call(mHooks.listening);
}

void FluteSpot::playing() {
    playTune(mRow.playing.tune);
    call(mHooks.playing);
}

void FluteSpot::listeningEnds() {
    // It comes again when a walk order cuts the end short; the sounds have come back already.
    if (mPhase != Phase::Listening)
        return;
    mPhase = Phase::Ended;
    duck(mRow.listening.after, true);
    call(mHooks.listenEnding);
}

void FluteSpot::listeningDone() {
    // Starting passes too, so a listening that ends before the gnome's label still gives back
    // gnome, zoom, bar and marker.
    if (mPhase == Phase::Idle || mPhase == Phase::Playing)
        return;
    mPhase = Phase::Idle;
    gnome().setEnabled(true);
    if (mRow.shot)
        camera().setZoomEnabled(true);
    releaseBar();
    if (mRow.inUse == FluteRow::InUse::Closed) {
        // With scaleAfter 0 and scale 1 the marker returns at 1; with scaleAfter 0.6 it returns at
        // 0.6.
        addMarker(mRow.scaleAfter > 0 ? mRow.scaleAfter : mRow.scale);
        if (mRow.reopening == FluteRow::Reopening::Spot)
            setHotspotsEnabled(true);
    }
    call(mHooks.listenComplete);
}

void FluteSpot::playingDone(int waypoint) {
    // A listening with a play-along ends here too.
    if (mPhase == Phase::Idle)
        return;
    mPhase = Phase::Idle;
    // A walk order that cut the playing short has him on his way by now, turning or walking.
    const bool walkingOff = gnome().nextWaypointId() != kNoWaypoint;
    // The return skips all that follows, so gnome, zoom and bar stay taken for the spirit's visit.
    // Otherwise they come back at once, while a closed marker and its hotspots stay closed unless
    // a hook opens them.
    if (standAt(waypoint) && !walkingOff && mHooks.summon)
        return mHooks.summon();
    gnome().setEnabled(true);
    camera().setZoomEnabled(true);
    releaseBar();
    call(mHooks.unsummoned);
}

/// No spirit is coming to hold the bar away.
void FluteSpot::releaseBar() {
    // With Bar::Returns the start never asked for the bar to stay hidden, so there is nothing to
    // undo.
    if (mRow.bar == FluteRow::Bar::HeldHidden)
        inventory().show(Motion::Animated, Showing::Forced);
}

void FluteSpot::finish() {
    gnome().setEnabled(true);
    camera().setZoomEnabled(true);
    inventory().show(Motion::Animated, Showing::Forced);
}

// Helpers

void FluteSpot::playTune(const Tune& tune) {
    if (tune.name.empty())
        return;
    const std::string name = tune.variants > 0 ? fmt::format("{}{}", tune.name, rng().rounded(tune.variants))
                                               : std::string(tune.name);
    // Direct and Sound keep their channel in mTune for the fade at disposal, and a later tune
    // replaces it. The flute channel is not kept, so that fade does not reach it.
    switch (tune.route) {
    case Tune::Route::FluteChannel: return sounds().playFletna(name);
    case Tune::Route::Direct: mTune = playDirectly(name); return;
    case Tune::Route::Sound: mTune = sounds().playSound(name, tune.volume); return;
    }
}

void FluteSpot::duck(const Ducking& ducking, bool musicOnlyIfPlaying) const {
    // NaN equals nothing, not even itself, so kKeep has to be found with isnan. A level of 0 is a
    // real order: music 0 with atmosphere kKeep silences the music alone.
    if (!std::isnan(ducking.music) && (!musicOnlyIfPlaying || music().currentMusic()))
        music().volumeMusic(ducking.music, ducking.musicSeconds);
    if (!std::isnan(ducking.atmosphere))
        atmoLoops().volumeAtmoLoop(mRow.atmosphere, ducking.atmosphere, ducking.atmosphereSeconds);
}

const FluteStand* FluteSpot::standAt(int waypoint) const {
    const auto found = std::ranges::find(mRow.stands, waypoint, &FluteStand::waypoint);
    return found == mRow.stands.end() ? nullptr : &*found;
}

void FluteSpot::setHotspotsEnabled(bool enabled) const {
    for (const std::string_view name : mRow.hotspots)
        sensors().setSensorEnabled(name, enabled);
}

void FluteSpot::call(const std::function<void()>& hook) {
    // Hooks are optional, and calling an empty std::function throws.
    if (hook)
        hook();
}

} // namespace q3
