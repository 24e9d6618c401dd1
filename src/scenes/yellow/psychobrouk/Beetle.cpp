/*
 * Keeps the beetle's two looks, plain and trance, and lets labels in their clips drive them.
 * build() adds both clips stopped and hands them to the scenery's twins; the head, the antennae,
 * their holders and the trance wings arrive later, through the placing callbacks set up in the
 * constructor, and their references are empty until then. Waking runs from wake() through the
 * head's labels to the cloud and, after a short wait, to the trance. The count of right plucks,
 * read from Antennae, sets how wildly the wing cases move in either look.
 */
#include "scenes/yellow/psychobrouk/Beetle.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/psychobrouk/Antennae.h"
#include "scenes/yellow/psychobrouk/Finale.h"
#include "scenes/yellow/psychobrouk/Layout.h"
#include "scenes/yellow/psychobrouk/Scenery.h"
#include "scenes/yellow/psychobrouk/Trance.h"
#include "state/States.h"

#include <fmt/format.h>

namespace q3::psychobrouk {

namespace {

constexpr Point kNormalAt{275, 53};
constexpr Point kTranceAt{72, 0};
constexpr int kPlacingFrame = 2;
constexpr double kTilt = -0.11313188205489308;

/// Antenna n's hotspot in its holder.
struct AntennaRow {
    Rect area;
    double rotation;
    /// Antenna 1 leans only in the trance.
    bool leansWhenPlain;
};

// Indexed by antenna number minus one, so the order of the rows is the order of the antennae.
constexpr AntennaRow kAntennaRows[] = {
    {{17, -29, 61, 134}, kTilt, false},
    {{-26, -24, 61, 134}, kTilt, true},
    {{27, -3, 64, 145}, -0.24179486042529638, true},
    {{76, 41, 64, 151}, -0.32178074567151893, true},
};

/// The wing cases' rub (treni), at a level from its least plus a random share.
struct WingSound {
    std::string_view label;
    std::string_view sound;
    double least;
};

// With a draw of 0.5, sndKrovky0 plays at 0.3 + 0.2 * 0.5 = 0.4, which playWingSound() then scales
// by mWingVolume.
constexpr WingSound kWingSounds[] = {
    {"sndKrovky0", "Psychobrouk/TreniBugSpeed1", 0.3},
    {"sndKrovky1", "Psychobrouk/TreniBugSpeed1", 0.5},
    {"sndKrovky2", "Psychobrouk/TreniBugSpeed2", 0.5},
    {"sndKrovky3", "Psychobrouk/TreniBugSpeed3", 0.3},
};
constexpr double kWingSoundSpread = 0.2;
constexpr int kWingFlapFrame = 88;
constexpr double kWingBaseFps = 1;
constexpr double kWingFpsSpread = 4;
constexpr double kWingOutSeconds = 2;
constexpr int kLoudWingsFrom = 17;
constexpr double kSpiritFps = 12;
constexpr double kTranceDelayMs = 200;

} // namespace

Beetle::Beetle(ScriptedScene& scene, Scenery& scenery) : Feature(scene), mScenery(scenery), mCloud(scene) {
    onPlaced("BroukHlava", [this](TimelineMovie& head) { mHead = head; });
    onPlaced("Tykadla", [this](TimelineMovie& antennae) {
        mAntennae = antennae;
        antennae.setTouchable(true);
    });
    // Each antenna has a holder in either look, the trance one with a P at the end of its name.
    // Both write to the same slot, so the look placed last owns it.
    for (int antenna = 1; antenna <= kAntennae; ++antenna) {
        onPlaced(fmt::format("Tykadlo{}", antenna),
                 [this, antenna](Container& holder) { takeHolder(holder, antenna, false); });
        onPlaced(fmt::format("Tykadlo{}P", antenna),
                 [this, antenna](Container& holder) { takeHolder(holder, antenna, true); });
    }
    onPlaced("PsychoKrovky", [this](Container& holder) {
        mTranceWings = holder;
        replaceKrovkyAnim("PsychoKrovky0");
    });

    onLabel("BroukSpi", [this] { settleHead(); });
    onLabel("BroukBdi", [this] { awoke(); });
    onLabel("OblakEnd", [this] { mCloud.remove(); });
    for (const std::string_view label : {"Krovky0", "Krovky1", "Krovky2"})
        onLabel(label, [this, label](TimelineMovie& wings) { flapNormalWings(wings, label); });
    // The level is drawn inside the callback, so each rub gets its own and not one fixed at
    // construction.
    for (const auto& [label, sound, least] : kWingSounds)
        onLabel(label,
                [this, sound, least] { playWingSound(sound, least + kWingSoundSpread * rng().next()); });
    // Each trance wing clip asks for a new choice through its own label, which keeps the wings in
    // step with the count without any timer.
    onLabel({"PsychoKrovky0", "PsychoKrovky1", "PsychoKrovky2", "PsychoKrovky3"},
            [this] { updateKrovkyAnim(); });
    // The pending wait must go too, as its callback reaches for the Trance feature. The rub still
    // sounding is given 3 seconds to fade.
    onDispose([this] {
        for (auto& holder : mHolders)
            discard(holder);
        mWaking.cancel();
        sounds().stopChannel(mWingChannel, kWingOutSeconds + 1);
    });
}

Beetle::~Beetle() = default;

void Beetle::build(Container& layer) {
    mLayer = layer;
    mNormal = scene().addAnimation(layer, "BroukNormal", kNormalAt).cast<TimelineMovie>();
    mNormal->setTouchable(true);
    mNormal->stop();
    mTrance = scene().addAnimation(layer, "BroukPsycho", kTranceAt).cast<TimelineMovie>();
    mTrance->setTouchable(true);
    mTrance->stop();
    auto& twins = mScenery.twins();
    twins.members(yellow::TwinFade::Set::Normal).push_back(mNormal);
    twins.members(yellow::TwinFade::Set::Psycho).push_back(mTrance);
}

// Compares by identity with the holders now in the slots, so a holder that the other look has
// since replaced gives 0.
int Beetle::antennaOf(const DisplayObject& holder) const {
    for (int index = 0; index < kAntennae; ++index)
        if (mHolders[index].get() == &holder)
            return index + 1;
    return 0;
}

/// A holder of the look now placed takes the antenna's hotspot, made with the first.
void Beetle::takeHolder(Container& holder, int antenna, bool trance) {
    const int index = antenna - 1;
    mHolders[index] = holder;
    holder.setName(std::to_string(antenna));
    holder.setTouchable(true);
    const AntennaRow& row = kAntennaRows[index];
    const bool leans = row.leansWhenPlain || trance;
    // The hotspot is made once per antenna and starts enabled only if P29 is enabled at that
    // moment. Later holders adopt the same object, so its state carries over from one look to the
    // other.
    if (!mHotspots[index]) {
        const std::string name = fmt::format("Tykadlo{}", antenna);
        const bool enabled = hotspot("P29").enabled();
        mHotspots[index] = scene().addHotspot(
            holder, {name, row.area, Cursor::Button, enabled ? Enabled : Disabled, leans ? row.rotation : 0});
        return;
    }
    // Antenna 1, first made upright in the plain look, gets its tilt here when its trance holder
    // is placed.
    holder.addChild(mHotspots[index]);
    if (leans)
        mHotspots[index]->setRotation(row.rotation);
}

// Needs the antenna's holder and hotspot to be there already; a number outside 1 to 4 throws from
// at().
void Beetle::restoreHotspot(int antenna) const {
    holder(antenna).addChild(mHotspots.at(antenna - 1));
}

// Only starts the clip. The rest follows when the head reaches BroukBdi, which calls awoke().
void Beetle::wake() {
    mHead->play();
}

/// Awake, the beetle breathes out a cloud (oblak), and the trunk turns into its trance.
void Beetle::awoke() {
    settleHead();
    // While this cloud is shown, flapNormalWings() stops the plain wings; the label OblakEnd takes
    // it away again.
    mCloud.show(*mLayer, "PsychoOblak",
                {.spirit = {{137, 470}}, .trail = {{581, 315}}, .upScale = 1, .fps = kSpiritFps});
    mCloud.trail().setName("Oblak");
    mWaking.replace(afterMs(kTranceDelayMs, [this] { feature<Trance>().changeMode(); }));
}

/// The head has settled: it rests, and the body that holds it breathes on.
void Beetle::settleHead() {
    mHead->stop();
    // The cast gives null when the head's parent is not a movie, and then only the head is
    // stopped.
    if (auto* body = dynamic_cast<TimelineMovie*>(mHead->parent()))
        body->play();
}

/// The plain wing cases twitch at random, faster with each right note; not while the trance shows.
void Beetle::flapNormalWings(TimelineMovie& wings, std::string_view label) {
    if (mCloud.shown() || mScenery.tranceShows())
        return wings.stop();
    const int count = feature<Antennae>().count();
    const auto setRate = [&wings, count] {
        // With three right notes and a draw of 0.5 the rate is (1 + 4 * 0.5) * (1 + 3) = 12 frames
        // a second.
        wings.setFps((kWingBaseFps + kWingFpsSpread * rng().next()) * (1 + count));
    };
    if (label == "Krovky0")
        return setRate();
    // The bar for starting over rises with the count: 0.5 with no right note, 0.8 with three. So
    // the more right notes, the more often the clip runs on past its first twitch.
    const double bar = 0.5 + 0.1 * count;
    if (rng().next() > bar) {
        wings.gotoAndPlay(1);
        // Starting over from the last twitch keeps the pace it had.
        if (label == "Krovky2")
            return;
    } else if (label == "Krovky1") {
        // At Krovky1 a draw within the bar jumps ahead to the flap, and a second draw decides
        // whether the wings go on from there or rest on that frame.
        wings.gotoAndStop(kWingFlapFrame);
        if (rng().next() > 0.5)
            wings.play();
    }
    setRate();
}

void Beetle::playWingSound(std::string_view sound, double volume) {
    // Only the latest rub's channel is kept, so softening and fading act on that one alone.
    mWingChannel = sounds().playSound(sound, volume * mWingVolume);
}

void Beetle::updateKrovkyAnim() {
    if (!mTranceWings)
        return;
    // The first match wins. Above 17 right notes the wings show clip 3, from 1 to 17 clip 2. With
    // none, a running carousel gives clip 2 half the time; failing that, the gnome on the antenna
    // platform or a draw under 0.2 gives clip 1, and otherwise clip 0 stays.
    const int count = feature<Antennae>().count();
    const bool carousel = feature<Finale>().carouselRuns();
    std::string_view chosen = "PsychoKrovky0";
    if (count > kLoudWingsFrom)
        chosen = "PsychoKrovky3";
    else if (count > 0 || (carousel && rng().next() < 0.5))
        chosen = "PsychoKrovky2";
    else if (onAntennaPlatform(gnome().WPCurrentId()) || rng().next() < 0.2)
        chosen = "PsychoKrovky1";
    // The clip already showing is left alone, so an unchanged choice does not start it over.
    if (mTranceWings->numChildren() > 0 && mTranceWings->childAt(0)->name() == chosen)
        return;
    if (chosen == "PsychoKrovky3" || chosen == "PsychoKrovky2")
        sounds().stopChannel(mWingChannel, kWingOutSeconds);
    replaceKrovkyAnim(chosen);
}

// Needs the holder of the trance wings to be placed. Emptying it first keeps the new clip at child
// 0, where updateKrovkyAnim() and playTranceWings() look for it.
void Beetle::replaceKrovkyAnim(std::string_view name) {
    const std::string clip(name);
    mTranceWings->disposeChildren();
    auto wings = assets().getTimelineObject(clip);
    // This name is what updateKrovkyAnim() compares with its next choice.
    wings->setName(clip);
    mTranceWings->addChild(wings);
    // The new clip's labels must reach the scene, or neither the rub's sounds nor the next choice
    // of wings would come from it.
    sendLabelsToScene(*wings.cast<TimelineMovie>());
}

void Beetle::playTranceWings() const {
    if (mTranceWings && mTranceWings->numChildren() > 0)
        if (auto* wings = dynamic_cast<TimelineMovie*>(mTranceWings->childAt(0).get()))
            wings->play();
}

// The share applies to the level the channel has now: at 0.4, a share of 0.5 takes it to 0.2. The
// volume is separate and holds for later rubs until the next call.
void Beetle::softenWings(double share, double seconds, double volume) {
    if (mWingChannel)
        sounds().volumeChannel(mWingChannel, mWingChannel->volume() * share, seconds);
    mWingVolume = volume;
}

void Beetle::fadeWingsOut(double seconds) {
    sounds().stopChannel(mWingChannel, seconds);
}

} // namespace q3::psychobrouk
