/*
 * Keeps each cicada's clip and sound in step: a tap switches both, and from then on the clip's
 * frame tells whether that cicada sings. Taps, arrivals, departures and the end of a listening all
 * lead to cikadyListeningUpdate, which offers or withdraws the flute marker, and a dropped flute
 * is accepted only while that marker is there. Listening turns the music and the atmosphere down
 * until it ends. The finale arrives as labels that drive the clips and the gnome's dance, unless
 * his sitting down on the seat cuts it short.
 */
#include "scenes/termite/cajovnik/Cicadas.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/cajovnik/Layout.h"
#include "scenes/termite/cajovnik/Seat.h"
#include "scenes/termite/cajovnik/Stage.h"

#include <algorithm>

namespace q3::cajovnik {

namespace {

// Frames of a cicada's clip. Whatever lies above kSilent counts as singing, so a cicada that is
// still starting up is counted too.
constexpr int kSilent = 1;
constexpr int kSinging = 2;
constexpr int kStarting = 3;

constexpr std::string_view kListenAction = "ListenCikady";
constexpr std::string_view kMarker = "Cikady";
constexpr Point kMarkerAt{431, 496};

constexpr double kDuckSeconds = 1.5;
constexpr double kMusicWhileListening = 0.02;
constexpr double kAtmosphereWhileListening = 0.05;
constexpr double kBackSeconds = 3;
constexpr double kFinaleBackSeconds = 5;
/// A listening with no cicada singing ends after this long.
constexpr double kNothingToHearMs = 2000;
/// The spot is offered or withdrawn a moment after he reaches or leaves one of its waypoints.
constexpr double kArrivalCheckMs = 10;
constexpr double kLeavingCheckMs = 1;

// The dance begins at 25 and gains 2 with each beat, so after five beats it runs at 35; the ending
// then sets it to 20, whatever it had reached.
constexpr double kFirstDanceFps = 25;
constexpr double kBeatFps = 2;
constexpr double kLastDanceFps = 20;
constexpr Point kBadge{469, 524};

/// Entering the seat during the finale fades it out over this long, and then silences the cicadas.
constexpr double kSeatFadeSeconds = 6;
constexpr double kLeavingFadeSeconds = 1.5;

// Wider than the places where he can listen: the marker may also show at kBelowCicadas, but from
// there listenAt first walks him to one of the other two.
bool nearCicadas(int waypoint) {
    return waypoint == kCicadaSpot || waypoint == kLowCicadaSpot || waypoint == kBelowCicadas;
}

/// Where he is headed, or where he stands.
int goal() {
    // A negative target is taken to mean that no walk is under way.
    const Skritek& him = gnome();
    return him.WPToId() >= 0 ? him.WPToId() : him.WPCurrentId();
}

} // namespace

Cicadas::Cicadas(ScriptedScene& scene, Container& stage)
    : Feature(scene), mStage(stage), mClips{stageClip(stage, "Cikada1Vse"), stageClip(stage, "Cikada2Vse"),
                                            stageClip(stage, "Cikada3Vse")},
      mSound(scope(), {.distance = [](double x, double y) { return gnome().getDistance(x, y); },
                       .danceOver = [] { gnome().isDancePerefered = false; }}) {
    answerTaps();
    answerFlute();
    answerFinale();
    answerWay();
    onDispose([this] { mSound.dispose(); });
}

void Cicadas::fadeOutFinale() {
    if (mSound.finale())
        sounds().stopChannel(mSound.channel(), kLeavingFadeSeconds);
}

void Cicadas::answerTaps() {
    for (int cicada = 1; cicada <= SoundCikady::kCicadas; ++cicada) {
        onRelease(fmt::format("Cikada{}", cicada), [this, cicada] { toggle(cicada); });
        // The label comes from a movie inside the cicada's clip, so the clip to put on its singing
        // frame is the sender's parent.
        onLabel(fmt::format("Cikada{}C", cicada), [](DisplayObject& sender) {
            if (auto* clip = dynamic_cast<TimelineMovie*>(sender.parent()))
                clip->gotoAndStop(kSinging);
        });
    }
}

void Cicadas::toggle(int cicada) {
    // Cicadas count from 1 and clips from 0, so cicada 3 is mClips[2]; at() throws for a number
    // outside 1 to 3.
    TimelineMovie& clip = *mClips.at(static_cast<std::size_t>(cicada - 1));
    if (clip.currentFrame() == kSilent) {
        clip.gotoAndStop(kStarting);
        mSound.enableSound(cicada);
    } else {
        clip.gotoAndStop(kSilent);
        mSound.disableSound(cicada);
    }
    // Must come after the frame has changed, because anySinging reads the frames. Silencing the
    // last singer while he listens starts the wait that ends the listening.
    cikadyListeningUpdate();
}

bool Cicadas::singing(int cicada) const {
    return mClips.at(static_cast<std::size_t>(cicada - 1))->currentFrame() > kSilent;
}

bool Cicadas::anySinging() const {
    return singing(1) || singing(2) || singing(3);
}

void Cicadas::answerFlute() {
    onDrop(Items::fletna, {"Cikady", "Cikada1", "Cikada2", "Cikada3", "P0", "P8", "P9"},
           [this](const Drop& drop) { return offerFlute(drop); });
    onAction(kListenAction, [this](int waypoint) { listenAt(waypoint); });
    // The kettle answers this label as well, so whatever happens on the seat is left to it.
    // Elsewhere, with no cicada singing, the listening is broken off at once.
    onLabel("NaslouchaStart", [this] {
        if (gnome().positionId() == kSeat || anySinging())
            return;
        setHotspotsEnabled(kCicadaHotspots, false);
        gnome().stopListening();
        gnome().addIdleAction("Nevim");
    });
    onListenComplete([this] {
        if (gnome().positionId() != kSeat)
            listened();
    });
}

/// Only while the spot is offered, and not from the seat; at 8 and 9 only when he stands there.
bool Cicadas::offerFlute(const Drop& drop) {
    if (!scene().ripples().getKruh(kMarker) || feature<Seat>().frame() > sSkretPryc)
        return false;
    const Skritek& him = gnome();
    if ((drop.on("P8") && him.positionId() != kLowCicadaSpot) ||
        (drop.on("P9") && him.positionId() != kBelowCicadas))
        return false;
    // The order names the waypoint he is walking to, if there is one; listenAt then decides
    // whether that place will do.
    scene().onWPAction(goal(), kListenAction);
    return true;
}

void Cicadas::listenAt(int waypoint) {
    Skritek& him = gnome();
    // Only two waypoints serve for listening. From any other he is sent on with the same action,
    // so that this method runs again when he gets there; a target beyond kMeadowEdge picks the low
    // spot.
    if (waypoint != kCicadaSpot && waypoint != kLowCicadaSpot) {
        him.walkToAndDo(him.WPToId() > kMeadowEdge ? kLowCicadaSpot : kCicadaSpot, kListenAction);
        inventory().releaseFletna();
        return;
    }
    // With the marker gone, offerFlute turns down a second flute while he listens.
    scene().ripples().removeKruh(kMarker);
    // Neither call sets a length, so the listening has to be stopped from outside: by
    // cikadyListeningUpdate when nobody sings, or by the finale's labels.
    if (waypoint == kLowCicadaSpot)
        him.listenFluete(Directions::DIRECTION_UP_ONLY, kRight, Skritek::kEndless);
    else
        him.listenFluete(0, kLeft, Skritek::kEndless);
    music().volumeMusic(kMusicWhileListening, kDuckSeconds);
    atmoLoops().volumeAtmoLoop(kAtmosphere, kAtmosphereWhileListening, kDuckSeconds);
    atmoLoops().stopAtmoLoop(kBreedingLoop, kDuckSeconds);
    mSound.setNasloucha(true);
}

void Cicadas::listened() {
    gnome().setEnabled(true);
    mSound.setNasloucha(false);
    cikadyListeningUpdate();
    if (music().currentMusic())
        music().volumeMusic(1, kBackSeconds);
    // While the finale plays, the hotspots stay off and the atmosphere stays low; the label
    // CikadyFinaleEnd restores both.
    if (!mSound.finale()) {
        setHotspotsEnabled(kCicadaHotspots, true);
        atmoLoops().volumeAtmoLoop(kAtmosphere, 1, kBackSeconds);
    }
}

void Cicadas::cikadyListeningUpdate() {
    // Each update first drops the pending stop, so a cicada set singing within the two seconds
    // saves the listening.
    mStopListening.cancel();
    const Skritek& him = gnome();
    if (him.isListeningOnFlute() && !anySinging())
        mStopListening = afterMs(kNothingToHearMs, [] { gnome().stopListening(); });
    if (him.isListeningOnFlute() || mSound.finale())
        return;
    if (nearCicadas(goal()) && anySinging())
        scene().ripples().addKruh(mStage, kMarkerAt, kMarker);
    else
        scene().ripples().removeKruh(kMarker);
}

void Cicadas::answerFinale() {
    sends({"CikadyFinale", "CikadyFinaleTakt", "CikadyFinaleEnding", "CikadyFinaleEnd"});
    onLabel("CikadyFinale", [] {
        setHotspotsEnabled(kCicadaHotspots, false);
        Skritek& him = gnome();
        him.FPS_Dance = kFirstDanceFps;
        him.isDancePerefered = true;
        him.stopListening();
        music().stopMusic(kDuckSeconds);
    });
    onLabel("CikadyFinaleTakt", [this] {
        // Sends all three clips back to their starting frame on each beat. Only the pictures are
        // touched here; the sound stays with mSound.
        setClips(kStarting);
        gnome().FPS_Dance += kBeatFps;
        gnome().isDancePerefered = true;
    });
    onLabel("CikadyFinaleEnding", [this] {
        setClips(kSilent);
        gnome().stopListening();
        gnome().FPS_Dance = kLastDanceFps;
        global().addAchievement("Cikady", mStage, kBadge, kBadge);
    });
    onLabel("CikadyFinaleEnd", [] {
        setHotspotsEnabled(kCicadaHotspots, true);
        gnome().isDancePerefered = false;
        atmoLoops().volumeAtmoLoop(kAtmosphere, 1, kFinaleBackSeconds);
    });
}

void Cicadas::answerWay() {
    onEnter({"P0", "P8", "P9"}, [this] { afterMs(kArrivalCheckMs, [this] { cikadyListeningUpdate(); }); });
    onLeave({"P0", "P8", "P9"}, [this] { afterMs(kLeavingCheckMs, [this] { cikadyListeningUpdate(); }); });
    // After the seat's own steps, which come first.
    onEnter("P18", [this] {
        if (mSound.finale())
            cutFinale();
    });
}

/// On the seat the finale fades away, and the trio has earned its achievement.
void Cicadas::cutFinale() {
    // This only lowers the volume. The channel plays on unheard until the timer of the same length
    // runs out and stopSndCikady really stops it.
    sounds().volumeChannel(mSound.channel(), 0, kSeatFadeSeconds);
    global().addAchievement("Cikady", mStage, kBadge, kBadge);
    mStop.replace(after(kSeatFadeSeconds, [this] { stopSndCikady(); }));
    gnome().isDancePerefered = false;
}

void Cicadas::stopSndCikady() {
    setClips(kSilent);
    for (int cicada = 1; cicada <= SoundCikady::kCicadas; ++cicada)
        mSound.disableSound(cicada);
    mSound.forceFinaleStop();
    gnome().isDancePerefered = false;
    // He may have got up during the fade. If he still sits there, the hotspots stay off.
    if (gnome().WPCurrentId() != kSeat)
        setHotspotsEnabled(kCicadaHotspots, true);
}

void Cicadas::setClips(int frame) {
    for (const Ref<TimelineMovie>& clip : mClips)
        clip->gotoAndStop(frame);
}

} // namespace q3::cajovnik
