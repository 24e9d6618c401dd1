/*
 * Takes the mandragora from the gnome into the pot and back, and lets him call the spirit with the
 * flute while it cooks. Two saved flags steer this: `vari` from the moment the tea maker takes the
 * mandragora, `salekVzal` from the moment it is returned. A wish that cannot be met at once is
 * kept in mWantsToGive or mListenWanted until one of the three public steps uses it up. After
 * that, labels carry the action on, each one setting the seat's or the tea maker's next clip.
 */
#include "scenes/termite/cajovnik/Kettle.h"

#include "assets/timeline/TimelineMovie.h"
#include "engine/audio/SoundChannel.h"
#include "game/gui/Fletna.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/cajovnik/Layout.h"
#include "scenes/termite/cajovnik/Parrots.h"
#include "scenes/termite/cajovnik/Seat.h"
#include "scenes/termite/cajovnik/Stage.h"
#include "scenes/termite/cajovnik/TeaMaker.h"
#include "scenes/termite/cajovnik/Views.h"
#include "state/States.h"

namespace q3::cajovnik {

namespace {

constexpr std::string_view kListenAction = "ListenKonvice";
constexpr int kFirstListenMs = 20000;
constexpr int kPlayMs = 14500;

constexpr std::string_view kSpiritTune = "Cajovnik/TpMndrgrFletnaDuch";
constexpr std::string_view kCallingTune = "Cajovnik/TpMndrgrFletnaVyvol";
constexpr double kTuneFadeSeconds = 1.5;

constexpr double kDuckSeconds = 3.5;
constexpr double kMusicWhileFluting = 0.02;
constexpr double kAtmosphereWhileFluting = 0.05;
constexpr double kBreedingFadeSeconds = 1.5;
constexpr double kMumblingWhileFluting = 0.3;
constexpr double kCallingAtmosphere = 0.2;
constexpr double kCallingAtmosphereSeconds = 24;
constexpr double kBurstAtmosphereSeconds = 6;
constexpr double kGoneMusicSeconds = 3;
constexpr double kHandBackMusicSeconds = 8;

/// Off while he uses the flute at the kettle.
constexpr std::array kClosedWhileFluting = {"Konvice",  "Polstar1", "Polstar2", "Dymka",
                                            "Cajovnik", "Papouch1", "Papouch2", "Plod"};

constexpr SpiritLook kSpiritLook{.spirit = {{508, 864}},
                                 .trail = {.at = {650, 92}, .scale = 0.5, .alpha = 0.9},
                                 .upScale = 2,
                                 .glow = Glow::Screen};

constexpr Point kKettleMarkerAt{930, 551};
constexpr double kKettleMarkerScale = 0.5;
constexpr double kKettleMarkerAlpha = 0.6;

bool cooking() {
    return states().Cajovnik.vari;
}

bool onSeat() {
    return gnome().positionId() == kSeat;
}

// A random factor from `least` up to 1, to vary the loudness: with 0.6 and a draw of 0.5 it gives
// 0.6 + 0.4 * 0.5 = 0.8.
double someOf(double least) {
    return least + (1 - least) * rng().next();
}

} // namespace

Kettle::Kettle(ScriptedScene& scene, Container& stage) : Feature(scene), mStage(stage), mSpirit(scene) {
    answerDrops();
    answerCooking();
    answerFlute();
    answerSpirit();
    onDispose([this] {
        // Clears mTune as it hands the channel over, so it is stopped only once. Only the tune
        // started last is held here.
        if (mTune)
            sounds().stopChannel(std::exchange(mTune, nullptr), kTuneFadeSeconds);
    });
}

bool Kettle::handOverAtLoopEnd() {
    // The wish is used up even when it is not granted: if he has left the seat by now it lapses,
    // and does not come up again at a later loop.
    if (!std::exchange(mWantsToGive, false) || !onSeat())
        return false;
    feature<Seat>().show(sSkretMandragoraDava);
    feature<TeaMaker>().jumpTo(CajLoop4);
    // The item is only hidden for now. It leaves the inventory at the label CajBereMandragoru,
    // when the tea maker takes it.
    if (const Ref<Item> item = inventory().getItem(Items::mandragora)) {
        item->setVisible(false);
        inventory().arrangeItems();
    }
    // Hotspots and gnome stay off through the hand-over, until the label CajVari brings them back.
    setHotspotsEnabled(kTentHotspots, false);
    gnome().setVisible(false);
    return true;
}

bool Kettle::listenOnArrival() {
    // Uses up the wish left by offerFlute when he had to walk to the seat; listenAfterStanding
    // does so when he had to get up. The result tells the caller whether a listening was ordered.
    if (!std::exchange(mListenWanted, false))
        return false;
    gnome().addOnWPAction(kSeat, kListenAction);
    return true;
}

bool Kettle::listenAfterStanding() {
    if (!std::exchange(mListenWanted, false))
        return false;
    scene().onWPAction(kSeat, kListenAction);
    return true;
}

void Kettle::answerDrops() {
    onDrop(Items::mandragora, {"Cajovnik", "Konvice", "P3"},
           [this](const Drop& drop) { return offerMandragora(drop); });
    onDrop(Items::fletna, {"Konvice", "Polstar1"}, [this](const Drop& drop) { return offerFlute(drop); });
}

bool Kettle::offerMandragora(const Drop& drop) {
    const bool cupBack = states().Cajovnik.salekVzal;
    // Away from the seat the mandragora is not handed over: he refuses if it has already been
    // cooked and returned, and otherwise just goes to sit down, so it must be offered again there.
    if (!onSeat()) {
        if (cupBack)
            gnome().ne();
        else
            gnome().onSensorPressed(kSeat);
    } else if (cupBack) {
        Seat& seat = feature<Seat>();
        // If he is already looking round, a repeated offer neither restarts the clip nor makes him
        // refuse again.
        if (!seat.shows(sSkretOhlednuti)) {
            seat.show(sSkretOhlednuti);
            gnome().ne();
        }
    } else if (drop.on("P3")) {
        // Dropped on P3, it waits for handOverAtLoopEnd; dropped on the tent or the kettle, it is
        // handed over straight away.
        mWantsToGive = true;
    } else {
        handOverNow(drop);
    }
    inventory().releaseItemDragged(drop.item);
    return true;
}

void Kettle::handOverNow(const Drop& drop) {
    feature<Seat>().show(sSkretMandragoraDava);
    feature<TeaMaker>().cajToAnim(CajLoop4);
    drop.item.setVisible(false);
}

/// Only while the mandragora cooks. He goes to the seat, or gets up from it, and listens once there.
bool Kettle::offerFlute(const Drop& /*drop*/) {
    if (!cooking())
        return false;
    if (!onSeat()) {
        // Forced, so that an order given just before or a walk under way cannot leave him with the flute
        // put away and nowhere to use it; and no tap may turn him aside once he is on his way. A forced
        // order is refused only in these two states.
        Skritek& him = gnome();
        if (isOneOf(him.walkType(), WalkType::NoAction, WalkType::Listening))
            return false;
        him.onSensorPressed(kSeat, Order::Forced);
        him.setEnabled(false);
    } else {
        // Seated, he must get up first, and the listening is ordered once he stands.
        feature<Seat>().show(sSkretVstava);
    }
    // Set only after every refusal above, so a refused flute leaves no wish behind and stays in
    // view.
    mListenWanted = true;
    fletna().setVisible(false);
    return true;
}

void Kettle::answerCooking() {
    onLabel("DavaMandragoru", [this](TimelineMovie& sender) {
        sender.stop();
        feature<TeaMaker>().jumpTo(CajMandragora1);
    });
    onLabel("CajBereMandragoru", [this] {
        feature<Seat>().show(kSkretBezMandragory);
        // From here on the flute is accepted at the kettle and the lid can be heard, even before
        // the label CajVari gives the gnome back.
        states().Cajovnik.vari = true;
        inventory().removeItem(Items::mandragora);
    });
    onLabel("CajVari", [this] {
        feature<TeaMaker>().jumpTo(CajVari);
        gnome().setEnabled(true);
        gnome().setVisible(true);
        setHotspotsEnabled(kTentHotspots, true);
        scene().ripples().addKruh(mStage, kKettleMarkerAt, kKettleMarker, kKettleMarkerScale,
                                  kKettleMarkerAlpha);
    });
    onLabel("sndPoklice", [] {
        if (cooking())
            sounds().playSoundVariation("Cajovnik/KonviceVar06v", 1, someOf(0.6));
    });
    onLabel("sndVar", [] {
        // Quieter once the mandragora has been returned: from 0.42 up to 0.7, against 0.6 up to 1
        // before.
        sounds().playSound("Cajovnik/KonviceVar02", (states().Cajovnik.salekVzal ? 0.7 : 1) * someOf(0.6));
    });
    onLabel("sndMandra", [] {
        if (!states().Cajovnik.salekVzal)
            sounds().playSoundVariation("Cajovnik/MandraSeVari01v", 3, someOf(0.6));
    });
    onLabel("CajVraciMandragoru", [this] {
        if (music().currentMusic())
            music().stopMusic(kHandBackMusicSeconds);
        feature<Seat>().show(sSkretMandragoraBere);
    });
    onLabel("MandragoraInv", [] {
        inventory().addItem(Items::mandragora, gnome().getPosition(inventory()));
        // Set as the mandragora comes back, not when the cup is added. From then on a new offer is
        // refused, the cup is hidden when placed, and the spirit's burst no longer leads to a
        // hand-back.
        states().Cajovnik.salekVzal = true;
    });
    onLabel("SalekInv", [] { inventory().addItem(Items::salek, gnome().getPosition(inventory())); });

    // The cup stands in the tent until he has it; the pot and the steam are still until it cooks.
    onPlaced("Salek", [](DisplayObject& cup) {
        if (states().Cajovnik.salekVzal)
            cup.setVisible(false);
    });
    onPlaced({"Konev", "Poklice"}, [](TimelineMovie& prop) {
        if (!cooking())
            prop.stop();
    });
    onPlaced("Kour", [](TimelineMovie& steam) {
        if (!cooking()) {
            steam.stop();
            steam.setVisible(false);
        }
    });
}

void Kettle::answerFlute() {
    onAction(kListenAction, [this] { listen(); });
    // The cicadas answer the same label everywhere but on the seat, so exactly one of the two
    // acts.
    onLabel("NaslouchaStart", [this] {
        if (!onSeat())
            return;
        if (cooking()) {
            mTune = sounds().playSound(kSpiritTune);
        } else {
            gnome().stopListening();
            gnome().addIdleAction("Nevim");
        }
    });
    onLabel("FletnaStart2", [this] {
        // Rises slowly from the 0.05 set by listen() to 0.2, under the calling tune.
        atmoLoops().volumeAtmoLoop(kAtmosphere, kCallingAtmosphere, kCallingAtmosphereSeconds);
        mTune = sounds().playSound(kCallingTune);
        scene().ripples().removeKruh(kKettleMarker);
    });
    onPlayComplete([this] { summon(); });
    onListenComplete([this](int waypoint) {
        if (waypoint == kSeat || onSeat())
            listenedWithoutPlaying();
    });
}

void Kettle::listen() {
    if (!cooking())
        return;
    fletna().setGlow(true);
    inventory().isHiddenRequired = true;
    StatesCajovnik& record = states().Cajovnik;
    Skritek& him = gnome();
    // The first time he listens for 20 seconds and then plays for 14.5; afterwards he plays
    // straight away. The flag is set as the listening starts, so breaking it off still counts.
    if (record.slyselDucha) {
        him.playFluete(kPlayMs, 0, kLeft);
    } else {
        him.listenFluete(0, kLeft, kFirstListenMs, kPlayMs);
        record.slyselDucha = true;
    }
    mMustSleep = true;
    camera().focusTo(kettleView());
    music().volumeMusic(kMusicWhileFluting, kDuckSeconds);
    atmoLoops().volumeAtmoLoop(kAtmosphere, kAtmosphereWhileFluting, kDuckSeconds);
    atmoLoops().stopAtmoLoop(kBreedingLoop, kBreedingFadeSeconds);
    assets().setSoundGroupVolume(kMumbling, kMumblingWhileFluting);
    him.setEnabled(false);
    scene().ripples().removeKruh(kKettleMarker);
    setHotspotsEnabled(kClosedWhileFluting, false);
}

void Kettle::summon() {
    // listen() aimed the camera here too but left the zoom alone; now it is switched off while the
    // spirit appears.
    camera().setZoomEnabled(false);
    camera().focusTo(kettleView());
    mSpirit.show(mStage, "Duch", kSpiritLook);
}

void Kettle::answerSpirit() {
    onLabel("DuchPrask", [this] {
        feature<Parrots>().spiritBurst();
        mMustSleep = false;
        // Until the mandragora has been returned, the burst makes the tea maker give it back; on
        // later calls he goes to CajLoop4 instead.
        feature<TeaMaker>().queue(states().Cajovnik.salekVzal ? CajLoop4 : CajMandragoraVraci);
        atmoLoops().volumeAtmoLoop(kAtmosphere, 1, kBurstAtmosphereSeconds);
    });
    onLabel("DuchComplete", [this] { spiritGone(); });
}

void Kettle::spiritGone() {
    // Gives back what listen() turned down or hid: the music, the mumbling and the inventory. The
    // atmosphere was already sent back to full at the burst.
    music().volumeMusic(1, kGoneMusicSeconds);
    assets().setSoundGroupVolume(kMumbling, 1);
    mSpirit.remove();
    feature<Seat>().arrive();
    sensors().enableSensor("Papouch1");
    sensors().enableSensor("Papouch2");
    inventory().show(Motion::Animated, Showing::Forced);
    camera().focusTo(tentView());
}

void Kettle::listenedWithoutPlaying() {
    Seat& seat = feature<Seat>();
    // On the seat he is drawn by the seat's clip, so that is shown and he himself turns
    // transparent. Alpha is used rather than visibility, and Fruit::fall reads it to tell whether
    // he is seated.
    seat.clip().setVisible(true);
    seat.show(sSkretSeda);
    Skritek& him = gnome();
    him.setAlpha(0);
    him.stopAll();
    him.noIdle = true;
    him.setEnabled(false);
    mMustSleep = false;
}

} // namespace q3::cajovnik
