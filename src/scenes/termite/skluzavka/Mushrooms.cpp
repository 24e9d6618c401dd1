/*
 * Lets the tendrils peek by chance or by touch, and takes the mushroom bed from its idle loop
 * through a dance into a song. The tendrils are collected as the level places them, and that order
 * is the index by which the touch sectors find them. Labels in the bed's clips drive the rest:
 * while no dance is on, beats and breaths change the speed and may trigger a peek. Once startDance
 * has set bHoubaTanec, the next of them starts the song instead. Timers then clear the flags and
 * award the achievement.
 */
#include "scenes/termite/skluzavka/Mushrooms.h"

#include "engine/core/Log.h"
#include "game/core/camera/Camera.h"

#include "engine/input/TouchEvent.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/skluzavka/Layout.h"
#include <cmath>

#include <fmt/format.h>

namespace q3::skluzavka {

namespace {

constexpr std::string_view kBed = "Tancici";
// Seven sectors of 22 make 154 units, enough for the bed's hotspot, which is 153 wide.
constexpr double kSectorWidth = 22;
constexpr int kSectors = 7;
constexpr double kNoteVolume = 0.7;
constexpr double kNoteVolumeSpread = 0.3;
constexpr double kRandomPeekFps = 20;
constexpr double kRandomPeekPeak = 30;
constexpr double kRandomPeekSeconds = 0.4;
constexpr double kPeekFps = 60;
constexpr double kBeatFps = 25;
constexpr double kBreathFps = 15;
constexpr double kBreathPeak = 20;
constexpr double kBreathPeakSpread = 20;
constexpr double kBreathSeconds = 1.4;
constexpr double kBeatPeekChance = 0.3;
constexpr double kBreathPeekChance = 0.2;
constexpr double kSongSeconds = 7.5;
constexpr double kPraiseDelay = 3;
constexpr Shot kDanceShot{0.7021739130434783, 1, 0.30666666666666664};
constexpr double kDancePanSlowness = 3;
constexpr double kDanceZoomSlowness = 6;
constexpr Point kBadgeFrom{436, 423};
constexpr Point kBadgeTo{436, 187};

// A peek by chance or by touch skips a tendril that is on another frame; the start of the dance
// does not ask.
bool isIn(const TimelineMovie& tendril) {
    return tendril.currentFrame() == 1;
}

} // namespace

Mushrooms::Mushrooms(ScriptedScene& scene, Clips& clips) : Feature(scene), mClips(clips) {
    onPlaced("Slahoun", [this](DisplayObject& tendril) {
        if (auto* movie = asMovie(&tendril)) {
            movie->stop();
            mSlahouny.emplace_back(movie);
        }
    });
    onPlaced("HoubaZare", [this](DisplayObject& glows) { objZare = dynamic_cast<Container*>(&glows); });
    onRelease(kBed, [this](const Touch& touch) { touched(touch); });

    onLabel("TanecD", [this](DisplayObject& sender) {
        if (auto* movie = asMovie(&sender); movie && !bHoubaTanec)
            movie->stop();
    });
    onLabel("TanecA", [this](DisplayObject& sender) {
        if (bHoubaTanec)
            return sing(sender);
        if (auto* movie = asMovie(&sender))
            movie->setFps(kBeatFps);
        if (rng().next() < kBeatPeekChance)
            onSlahounKuk();
    });
    onLabel("TanecDech", [this](DisplayObject& sender) {
        if (bHoubaTanec)
            return sing(sender);
        // The peak lies between 20 and 40; a draw of 0.5 gives 30.
        if (auto* movie = asMovie(&sender))
            movie->speedUp(kBreathPeak + kBreathPeakSpread * rng().next(), kBreathSeconds, kBreathFps);
        if (rng().next() < kBreathPeekChance)
            onSlahounKuk();
    });
    onLabel("TanecB", [this](DisplayObject& sender) {
        if (auto* movie = asMovie(&sender); movie && bHoubaTanec)
            movie->gotoAndPlay(1);
    });
    onLabel("TanecC", [](DisplayObject& sender) {
        if (auto* bed = parentMovie(sender))
            bed->gotoAndStop(1);
    });
    // Unlike TanecC, which resets the bed unconditionally, this leaves a dancing bed alone.
    onLabel("TanecLoop", [this](DisplayObject& sender) {
        if (auto* bed = parentMovie(sender); bed && !bHoubaTanec)
            bed->gotoAndStop(1);
    });
    onLabel("StartTanec", [this] { startDance(); });
}

void Mushrooms::onSlahounKuk(int sector) {
    if (mSlahouny.empty())
        return;
    // There is one draw and no second try: if the drawn tendril is not on frame 1, nothing peeks
    // this time.
    if (sector < 0) {
        const auto drawn =
            std::min(static_cast<std::size_t>(rng().next() * mSlahouny.size()), mSlahouny.size() - 1);
        TimelineMovie& tendril = *mSlahouny.at(drawn);
        if (!isIn(tendril))
            return;
        if (TimelineMovie* peek = firstMovie(&tendril, "a tendril")) {
            peek->setFps(kRandomPeekFps);
            peek->play();
            peek->speedUp(kRandomPeekPeak, kRandomPeekSeconds, kRandomPeekFps);
        }
        return;
    }
    if (sector >= kSectors)
        return;
    // Neighbouring sectors share a tendril: sector 2 moves 4, 5 and 6, sector 3 moves 6, 7 and 8.
    // The last sector, 6, ends at tendril 14.
    for (int k = 0; k < 3; ++k)
        slahouKuk(static_cast<std::size_t>(2 * sector + k));
    // The note belongs to one of the same three indices, and rounding makes the middle one about
    // twice as likely as either neighbour. In sector 3, a draw of 0.6 gives 1.2, rounded to 1, so
    // note 7.
    const int note = 2 * sector + static_cast<int>(std::lround(2 * rng().next()));
    sounds().playSound(fmt::format("Skluzavka/HoubaKlik{}", note),
                       kNoteVolume + kNoteVolumeSpread * rng().next());
}

/// The level places the tendrils; one that it has not placed stays still.
void Mushrooms::slahouKuk(std::size_t tendril) {
    if (tendril >= mSlahouny.size()) {
        q3::log("[Skluzavka] tendril {} of {} has not been placed", tendril, mSlahouny.size());
        return;
    }
    TimelineMovie& clip = *mSlahouny.at(tendril);
    if (!isIn(clip))
        return;
    if (TimelineMovie* peek = firstMovie(&clip, "a tendril")) {
        peek->setFps(kPeekFps);
        peek->play();
    }
}

void Mushrooms::touched(const Touch& touch) {
    const double x = touch.locationIn(*sensors().getSensor(kBed)).x;
    // Measured from the sensor's own origin: x = 75 gives 3.4, so sector 3.
    onSlahounKuk(static_cast<int>(std::trunc(x / kSectorWidth)));
    if (objZare)
        objZare->addChild(assets().getTimelineObject("Zare"));
    else
        q3::log("[Skluzavka] no glow holder has been placed");
}

void Mushrooms::sing(DisplayObject& sender) {
    // Beats and breaths both lead here and keep coming during the song, so the flag lets the first
    // one through and drops the rest.
    if (bHoubaZpiva)
        return;
    bHoubaZpiva = true;
    sounds().playSound("Skluzavka/HoubaZpev");
    if (auto* bed = parentMovie(sender))
        bed->gotoAndStop(2);
    // Both flags fall together after 7.5 seconds, which returns the labels to their idle
    // behaviour. The achievement follows 3 seconds later, 10.5 seconds after the song began.
    dcTanecEnd.replace(after(kSongSeconds, [this] {
        bHoubaTanec = false;
        bHoubaZpiva = false;
        dcTanecAch.replace(after(kPraiseDelay, [this] {
            global().addAchievement("ZpivajiciHouba", *mClips.front, kBadgeFrom, kBadgeTo);
        }));
    }));
}

void Mushrooms::startDance() {
    camera().focusTo(kDanceShot);
    camera().setFocusAC2(kDancePanSlowness, kDanceZoomSlowness);
    // This merely arms the song; sing runs when the bed's next TanecA or TanecDech label arrives.
    bHoubaTanec = true;
    for (const Ref<TimelineMovie>& tendril : mSlahouny)
        if (TimelineMovie* peek = firstMovie(tendril.get(), "a tendril"))
            peek->play();
}

} // namespace q3::skluzavka
