/*
 * Turns taps, clip labels and the gnome's steps into the devils' singing and idling. A tap
 * advances a devil's tune cycle and starts a solo or its voice in the song; a later label from its
 * clip decides whether the tune repeats or the devil rests. Idle labels draw the next frame at
 * random, weighted by where the gnome stands. The walk handlers keep bUCertu and the hotspots in
 * step with him. Every devil must have been placed before any of this runs, since all of it works
 * on the placed movies.
 */
#include "scenes/spout/certi/Devils.h"

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/certi/Cauldron.h"

#include <fmt/format.h>

namespace q3::certi {

namespace {

struct DevilRow {
    std::string_view timeline;
    Point at;
    DevilFrames frames;
};

// The four numbers are the song, resting, hauled and not hauled frames. Solos lie just below the
// song frame: for devil A, solo 2 shows frame 13 - 2 = 11 and plays "Certi/CertA2".
constexpr std::array<DevilRow, kDevils> kRows{{
    {"CertAVse", {934, 253.4}, {13, 5, 4, 4}},
    {"CertBVse", {1063, 631}, {8, 1, 1, 3}},
    {"CertCVse", {1159, 661}, {12, 2, 1, 2}},
    {"CertDVse", {1368.5, 568.9}, {11, 5, 1, 6}},
}};

constexpr std::array<std::string_view, kDevils> kPassLabels{"CertAHraje", "CertBHraje", "CertCHraje",
                                                            "CertDHraje"};

constexpr double kSoloVolume = 3;
constexpr double kEchoVolume = 1;
constexpr double kSoloFadeSeconds = 0.3;
constexpr double kEmphasisFadeSeconds = 1;

// Devil A's idle frames: up on its perch, climbing down, climbing up, and down by the cauldron.
constexpr int kAHigh = 2;
constexpr int kAClimbingDown = 3;
constexpr int kAClimbingUp = 4;
constexpr int kADown = 5;
constexpr int kAWatching = 7;
// Devil B watches the gnome from its third frame; C jumps on (naskocil) at the fifth and hops (hup) at the
// seventh; D turns to the gnome at the second and stands (stoji) from the fourth, sulking at the sixth.
constexpr int kBWatching = 3;
constexpr int kCJumping = 5;
constexpr int kCSitting = 6;
constexpr int kCHopping = 7;
constexpr int kDWatching = 2;
constexpr int kDStanding = 4;
constexpr int kDSulking = 6;

constexpr int kA = 1;
constexpr int kB = 2;
constexpr int kC = 3;
constexpr int kD = 4;

// Devils count from 1 and arrays from 0. A devil 0 would wrap round to a huge index, which the
// at() calls answer with an exception.
std::size_t index(int devil) {
    return static_cast<std::size_t>(devil - 1);
}

/// One of `count` frames from `first` on, with equal chances.
int anyOf(int first, int count) {
    return first + rng().below(count);
}

} // namespace

Devils::Devils(ScriptedScene& scene) : Feature(scene) {
    // Each devil draws its own starting point in the round, so the first taps on different devils
    // need not give the same tune number.
    for (Devil& each : mDevils)
        each.cycle = TuneCycle(rng().below(TuneCycle::kLastStart + 1));
    for (int devil = 1; devil <= kDevils; ++devil) {
        onPress(std::string(kDevilHotspots.at(index(devil))), [this, devil] { tap(devil); });
        onLabel(std::string(kPassLabels.at(index(devil))), [this, devil] { pass(devil); });
    }
    addIdleLabels();
    addWalkLabels();
    sends({"CertiFinale", "CertiFinaleEnd"});
    // The song calls back through the DevilStage interface, hence *this. The handlers registered
    // above use songCerti unchecked, so it must exist before any of them fires.
    songCerti.emplace(scope(), *this, music());
    onDispose([this] { songCerti->dispose(); });
}

TimelineMovie& Devils::place(Container& layer, int devil) {
    const DevilRow& row = kRows.at(index(devil));
    TimelineMovie& movie = addMovie(layer, row.timeline, row.at);
    mDevils.at(index(devil)).movie = movie;
    return movie;
}

TimelineMovie& Devils::movie(int devil) const {
    return *mDevils.at(index(devil)).movie;
}

Devils::Devil& Devils::devil(int devil) {
    return mDevils.at(index(devil));
}

int Devils::frameOf(int devil) const {
    return movie(devil).currentFrame();
}

void Devils::tap(int number) {
    Devil& one = devil(number);
    const int tune = one.cycle.tap();
    // The devil's own earlier solo fades out whichever way the tap goes, so it never sings over
    // itself.
    sounds().stopChannel(one.channel, kSoloFadeSeconds);
    if (tune == TuneCycle::kSong)
        sing(number);
    else
        solo(number, tune);
}

/// The pose clip waits, stopped, for the song's next bar line.
void Devils::sing(int number) {
    TimelineMovie& clip = movie(number);
    // The jump comes first because the inner clip to be stopped belongs to the song frame.
    // playPose starts it later.
    clip.jumpToFrame(kRows.at(index(number)).frames.song);
    innerClip(clip).stop();
    songCerti->enableSound(number);
}

void Devils::solo(int number, int tune) {
    Devil& one = devil(number);
    songCerti->disableSound(number);
    // Only the newest solo stands out. Tap A and then B: A sinks from volume 3 to 1 over a second
    // while B starts at 3. If the latest solo was this devil's own, tap() is already fading it
    // out, so it is left alone.
    if (one.channel != chCertLast)
        sounds().volumeChannel(chCertLast, kEchoVolume, kEmphasisFadeSeconds);
    one.channel = chCertLast =
        sounds().playSound(fmt::format("Certi/{}{}", kDevilHotspots.at(index(number)), tune), kSoloVolume);
    one.movie->jumpToFrame(kRows.at(index(number)).frames.song - tune);
}

void Devils::pass(int number) {
    Devil& one = devil(number);
    // Read before pass() is called, so both branches below deal with the tune that was on when the
    // label came.
    const int tune = one.cycle.tune();
    switch (one.cycle.pass()) {
    case TuneCycle::Pass::Nothing: return;
    case TuneCycle::Pass::Rest:
        one.movie->jumpToFrame(kRows.at(index(number)).frames.resting);
        if (tune == TuneCycle::kSong)
            songCerti->disableSound(number);
        return;
    case TuneCycle::Pass::Repeat:
        // A repeat plays at echo volume, so it gives up its place as the loud solo. The comparison
        // needs the old channel and must come before the new one is stored.
        if (one.channel == chCertLast)
            chCertLast = {};
        one.channel = sounds().playSound(fmt::format("Certi/{}{}", kDevilHotspots.at(index(number)), tune),
                                         kEchoVolume);
        return;
    }
}

void Devils::addIdleLabels() {
    onLabel("CertADown", [this] {
        // With him at 6, A picks frame 5, 6 or 7 and stays down. Otherwise r above 0.4 gives 5,
        // above 0.2 gives 6, and the rest sends it climbing.
        if (standsAt(kFirstAmongDevils)) {
            showDevil(kA, anyOf(kADown, 3));
            enableDevil(kA);
            return;
        }
        const double r = rng().next();
        showDevil(kA, r > 0.4 ? kADown : r > 0.2 ? kADown + 1 : kAClimbingUp);
    });
    onLabel("CertAUp", [this] {
        if (bUCertu) {
            showDevil(kA, kAClimbingDown);
            enableDevil(kA);
            return;
        }
        const double r = rng().next();
        showDevil(kA, r > 0.5 ? 1 : r > 0.3 ? kAHigh : kAClimbingDown);
    });
    onLabel("CertB", [this] { showDevil(kB, anyOf(1, standsAt(kDevilB) ? 3 : 2)); });
    onLabel("CertC", [this] {
        const double r = rng().next();
        // One draw serves both tests. A low r makes C jump only when the gnome stands at 8;
        // without him the same r, say 0.3, falls through to frame 2.
        if (r < 0.4 && standsAt(kDevilC))
            return showDevil(kC, kCJumping);
        showDevil(kC, r > 0.9 ? 3 : r > 0.8 ? 4 : r > 0.6 ? 1 : 2);
    });
    onLabel("CertCNaskocil", [this] { showDevil(kC, kCSitting); });
    onLabel("CertCHup", [this] {
        if (standsAt(kDevilC) || rng().chance(0.3))
            showDevil(kC, kCHopping);
    });
    onLabel("CertD", [this] {
        const double r = rng().next();
        // The odds depend on the present frame: r = 0.5 keeps D at 1 if it is there already, but
        // sends it to 3 from elsewhere.
        if (frameOf(kD) == 1)
            showDevil(kD, r < 0.4 && standsAt(kDevilD) ? kDWatching : r < 0.7 ? 1 : 3);
        else
            showDevil(kD, r > 0.6 ? 1 : 3);
    });
    onLabel("CertDStoji", [this] {
        // Alone, D may pick 4, 5 or 6, the last being the sulk. With the gnome among them only 4
        // and 5 remain, so its hotspot can come on.
        if (!bUCertu)
            return showDevil(kD, anyOf(kDStanding, 3));
        showDevil(kD, anyOf(kDStanding, 2));
        enableDevil(kD);
    });
}

/// Among them the devils turn to him, and their hotspots come on; leaving them switches those off.
void Devils::addWalkLabels() {
    onEnter("P6", [this] {
        gnome().requirePoseDirection = kRight;
        // A devil turns to him only if his path ends here and its frame is an idle one. Singing
        // frames have higher numbers, so a tune is not interrupted; the same holds for B, C and D
        // below.
        if (noFurtherWaypoint(kFirstAmongDevils) && (frameOf(kA) == kADown || frameOf(kA) == kADown + 1))
            showDevil(kA, kAWatching);
        gnomeAmong();
    });
    onEnter("P7", [this] {
        if (noFurtherWaypoint(kDevilB) && frameOf(kB) < kBWatching)
            showDevil(kB, kBWatching);
        gnomeAmong();
    });
    onEnter("P8", [this] {
        if (noFurtherWaypoint(kDevilC) && frameOf(kC) < 3)
            showDevil(kC, kCJumping);
        gnomeAmong();
    });
    onEnter("P9", [this] { gnomeAmong(); });
    onEnter("P10", [this] {
        if (noFurtherWaypoint(kDevilD) && frameOf(kD) < kDSulking)
            showDevil(kD, kDWatching);
        gnomeAmong();
    });
    onLeave("P6", [this](int toward) {
        if (toward == kPushPlace)
            bUCertu = false;
        gnome().requirePoseDirection = 0;
        disableAll();
    });
    // Between neighbours, say from 7 to 8, the flag stays set and the hotspots go off only until
    // the next onEnter. Walking on to 11 clears it.
    onLeave({"P7", "P8", "P9", "P10"}, [this](int toward) {
        if (toward == kPastDevils)
            bUCertu = false;
        disableAll();
    });
}

void Devils::gnomeAmong() {
    bUCertu = true;
    // The cauldron is looked up at call time because it is created after the devils.
    if (!songCerti->finale() && feature<Cauldron>().resting())
        enableAll();
}

void Devils::placeGnome() const {
    insertAbove(movie(kC), gnome());
}

void Devils::enableAll() const {
    if (frameOf(kD) != kDSulking)
        sensors().enableSensor(kDevilHotspots.at(index(kD)));
    if (frameOf(kA) != kAHigh)
        sensors().enableSensor(kDevilHotspots.at(index(kA)));
    sensors().enableSensor(kDevilHotspots.at(index(kB)));
    sensors().enableSensor(kDevilHotspots.at(index(kC)));
}

void Devils::disableAll() const {
    for (const std::string_view name : kDevilHotspots)
        sensors().disableSensor(name);
}

void Devils::afterFinale(bool hauled) const {
    for (int number = 1; number <= kDevils; ++number) {
        const DevilFrames& frames = kRows.at(index(number)).frames;
        // For D this means frame 1 after a successful haul and the sulk at 6 after a failed one.
        movie(number).jumpToFrame(hauled ? frames.hauled : frames.notHauled);
    }
}

void Devils::emptyAll() const {
    for (const Devil& each : mDevils)
        each.movie->disposeChildren();
}

void Devils::songLabel(std::string_view label) {
    scene().onAnimLabel(nullptr, label);
}

void Devils::enableDevil(int number) {
    sensors().enableSensor(kDevilHotspots.at(index(number)));
}

void Devils::showDevil(int number, int frame) {
    movie(number).jumpToFrame(frame);
}

void Devils::playPose(int number, int frame) {
    TimelineMovie& clip = movie(number);
    // After emptyAll() the movie has no inner clip, so the song's pose is dropped.
    if (clip.numChildren() > 0)
        innerClip(clip).gotoAndPlay(frame);
}

} // namespace q3::certi
