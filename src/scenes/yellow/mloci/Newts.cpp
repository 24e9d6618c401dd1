/*
 * Takes three newts between sleep and song, and starts the song once all of them sing. A tap flips
 * the newt's bit in mRequired, and update() compares that wish with the newt's state and starts a
 * waking or falling-asleep clip. The clip's label then calls onAwake() or onAsleep(), which settle
 * the state and check the wish again. Further labels lead on to the finale and the dance music,
 * whose end clears mRequired and sends the newts back to sleep.
 */
#include "scenes/yellow/mloci/Newts.h"

#include "engine/audio/Sound.h"
#include "engine/audio/SoundTransform.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/mloci/Handles.h"
#include "scenes/yellow/mloci/Layout.h"
#include "scenes/yellow/mloci/OldWillow.h"
#include "scenes/yellow/mloci/Song.h"
#include "scenes/yellow/mloci/SoundMloci.h"
#include "state/States.h"

namespace q3::mloci {

namespace {

constexpr SoundTransform kNewtsPan{.volume = 1, .pan = -0.7};
constexpr int kWakings = 3;
constexpr double kSnoreFade = 0.5;
constexpr double kSlowestZoomForNewts = 0.2;
constexpr Shot kNewtsView{0.6370106761565836, 0.96484375, 0.2};
constexpr double kPondLoopReturn = 6;

} // namespace

// The third value is the newt's bit in mRequired and mAwake, so all three together make 7.
Newts::Newts(ScriptedScene& scene, Container& middle)
    : Feature(scene), mNewts{{{"MlokBass", "Bass", 4, "Mloci/BaltazarSpanek"},
                              {"MlokTenor", "Tenor", 2, "Mloci/LeonardoSpanek"},
                              {"MlokSopran", "Sopran", 1, "Mloci/WolfgangSpanek"}}} {
    constexpr Point kSoprano{344, 252};
    constexpr Point kTenor{382, 357};
    constexpr Point kBass{334, 453.5};
    onPlaced("SopranHlava", [this](TimelineMovie& head) { mSopranoHead = head; });
    // Added from the soprano to the bass, so the bass is drawn in front.
    for (auto [newt, at] : {std::pair{&byName("MlokSopran"), kSoprano},
                            std::pair{&byName("MlokTenor"), kTenor}, std::pair{&byName("MlokBass"), kBass}}) {
        newt->holder = make<ClipSlot>(Placement{at});
        newt->holder->setName(newt->name);
        middle.addChild(newt->holder);
        show(*newt, "Spi");
        startSnoring(*newt);
        Newt* tapped = newt;
        onTap(newt->name, [this, tapped] { onTapped(*tapped); });
        onLabel(std::string(newt->clips) + "Probuzeny", [this, tapped] { onAwake(*tapped); });
        onLabel(std::string(newt->clips) + "Usnul", [this, tapped] { onAsleep(*tapped); });
    }
    onLabel("MlociSong", [this] { onFinale(); });
    onLabel("SopranSong", [this] {
        replaceMlokAnim("MlokSopran", "SopranUniverzal");
        if (mSopranoHead)
            mSopranoHead->jumpToFrame(SoundMloci::kDanceHead);
        if (SoundMloci* mixer = feature<Song>().mixer())
            mixer->updateSopranAnim();
    });
    onLabel("TenorSong2", [this] { replaceMlokAnim("MlokTenor", "TenorSong2"); });
    onLabel("BassSong2", [this] { replaceMlokAnim("MlokBass", "BassSong2"); });
    onLabel("StartSong", [this] { onDanceSong(); });
    onMusicEnd([this](std::string_view name) {
        if (name == kDanceSong)
            onDanceEnded();
    });
    onDispose([this] {
        feature<Song>().detach();
        // The snores loop for ever, so they have to be stopped here.
        for (Newt& newt : mNewts)
            sounds().stopChannel(newt.snoring, kSnoreFade);
    });
}

TimelineMovie* Newts::replaceMlokAnim(std::string_view newt, std::string_view clip) {
    ClipSlot& holder = *byName(newt).holder;
    if (!holder.shows(clip))
        holder.showAny(clip);
    return holder.childAt(0).as<TimelineMovie>().get();
}

void Newts::songLabel(std::string_view label) {
    // No clip goes with the label, so its handler, like the one for MlociSong, must do without
    // one.
    scene().onAnimLabel(nullptr, label);
}

void Newts::show(Newt& newt, std::string_view suffix) {
    replaceMlokAnim(newt.name, std::string(newt.clips) + std::string(suffix));
}

void Newts::startSnoring(Newt& newt) {
    // A newt that already snores must not get a second endless loop.
    if (newt.snoring)
        return;
    if (const Ref<Sound> sound = assets().getSoundByName(newt.snore))
        newt.snoring = sound->play(0, Sound::kForever, kNewtsPan);
}

void Newts::updateMlokStates() {
    for (Newt& newt : mNewts)
        update(newt);
}

void Newts::update(Newt& newt) {
    // With mRequired at 2 only the tenor is wanted: asleep, he starts to wake; awake or turning,
    // he is left alone. Those of the others that are awake head for sleep.
    if (mRequired & newt.bit) {
        mAwake |= newt.bit;
        if (!newt.asleep || newt.turning)
            return;
        newt.turning = true;
        newt.asleep = false;
        sensors().disableSensor(newt.name);
        show(newt, "Probuzeni" + std::to_string(rng().below(kWakings)));
        // The handle is emptied, or startSnoring() would take the newt for still snoring next
        // time.
        sounds().stopChannel(std::exchange(newt.snoring, {}), kSnoreFade);
    } else if (!newt.asleep) {
        mAwake &= ~newt.bit;
        // A newt in the middle of waking can't turn round yet; onAwake() finds the cleared bit and
        // sends it to sleep.
        if (newt.turning)
            return;
        newt.singing = false;
        newt.turning = true;
        sensors().disableSensor(newt.name);
        show(newt, "Usina");
    }
}

void Newts::disableAll() {
    for (const Newt& newt : mNewts)
        sensors().disableSensor(newt.name);
}

void Newts::enableAll() {
    // Turning newts are left out; onAwake() and onAsleep() enable them when they are done.
    for (const Newt& newt : mNewts)
        if (!newt.turning)
            sensors().enableSensor(newt.name);
}

void Newts::onTapped(Newt& newt) {
    sensors().disableSensor(newt.name);
    // A tap flips the wish: 6 with the soprano's bit 1 becomes 7, and a second tap makes it 6
    // again.
    mRequired ^= newt.bit;
    updateMlokStates();
    if (camera().spring.focusZoom < kSlowestZoomForNewts)
        camera().focusTo(kNewtsView);
}

void Newts::onAwake(Newt& newt) {
    if (!(mAwake & newt.bit)) {
        show(newt, "Usina");
        return;
    }
    newt.turning = false;
    newt.singing = true;
    sensors().enableSensor(newt.name);
    updateMlokStates();
    // This newt's own flag is set above, so the last of the three to wake starts the song.
    if (std::ranges::all_of(mNewts, [](const Newt& each) { return each.singing; }))
        startSong(newt);
    else
        show(newt, "Bdi");
}

void Newts::startSong(const Newt& completing) {
    SoundMloci& mixer = feature<Song>().makeMixer(*this);
    // A newt woken again into the song that goes on just joins it.
    if (mixer.playing())
        return;
    // Only the soprano's waking gives the song the newts' place on the left.
    mixer.play(completing.name == "MlokSopran" ? kNewtsPan : SoundTransform{});
    disableAll();
}

void Newts::onAsleep(Newt& newt) {
    newt.turning = false;
    newt.asleep = true;
    sensors().enableSensor(newt.name);
    show(newt, "Spi");
    updateMlokStates();
    startSnoring(newt);
}

void Newts::onFinale() {
    Song& song = feature<Song>();
    feature<OldWillow>().finaleBegins();
    fletna().setGlow(false);
    // With dancing set, a handle still held saves 0 and can't undo backToTop().
    song.setDancing(true);
    disableAll();
    feature<Handles>().backToTop();
    gnome().radost(Skritek::RADOST_TLESKA);
    camera().setZoomEnabled(false);
    // Disabling the gnome also keeps Handles::letGo() from turning zoom back on.
    if (!states().Mloci.cepickaPryc)
        gnome().setEnabled(false);
    camera().focusTo(kWholeScene);
    camera().setFocusAC(10);
}

void Newts::onDanceSong() {
    music().playMusic(kDanceSong);
    replaceMlokAnim("MlokSopran", "SopranUniverzal");
    replaceMlokAnim("MlokTenor", "TenorSong");
    replaceMlokAnim("MlokBass", "BassSong");
    gnome().isDancePerefered = true;
    feature<OldWillow>().enableHead();
}

void Newts::onDanceEnded() {
    // No newt is required now, so the singing ones fall asleep.
    mRequired = 0;
    updateMlokStates();
    if (gnome().visible())
        gnome().radost(Skritek::RADOST_TLESKA);
    atmoLoops().volumeAtmoLoop(kPondLoop, 1, kPondLoopReturn);
}

// Turns false as soon as the newt starts to fall asleep; Handles::letGo() asks this before
// enabling a voice.
bool Newts::singing(std::string_view name) const {
    return std::ranges::any_of(mNewts,
                               [name](const Newt& newt) { return newt.name == name && newt.singing; });
}

Newts::Newt& Newts::byName(std::string_view name) {
    for (Newt& newt : mNewts)
        if (newt.name == name)
            return newt;
    // The names are fixed in the constructor, so an unknown one throws instead of giving a null.
    throw std::out_of_range(std::string(name));
}

} // namespace q3::mloci
